#pragma once

#include <string>

#include "ports/page_opener.h"

// Starts "xdg-open PATH" as a detached process, with an argument list and
// no shell. Fails when the opener cannot be started.
class DesktopOpener : public PageOpener {
 public:
  bool OpenPage(const std::string& path) override;
};
