#pragma once

#include <string>

// Hands a written page to the desktop, so the player's browser shows it.
class PageOpener {
 public:
  virtual ~PageOpener() = default;
  // False when the page could not be handed over.
  virtual bool OpenPage(const std::string& path) = 0;
};

// Starts "xdg-open PATH" as a detached process, with an argument list and
// no shell. Fails when the opener cannot be started.
class DesktopOpener : public PageOpener {
 public:
  bool OpenPage(const std::string& path) override;
};
