#pragma once

#include <string>

// Hands a written page to the desktop, so the player's browser shows it.
class PageOpener {
 public:
  virtual ~PageOpener() = default;
  // False when the page could not be handed over.
  virtual bool OpenPage(const std::string& path) = 0;
};
