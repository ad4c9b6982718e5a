#pragma once

// The window mode's start: quiet on standard error unless asked (--verbose),
// one line and status 1 when there is no display, one Japanese message for a
// second copy on the same folder.

// Installs the message filter for Qt and the sound libraries.
void QuietStart(bool verbose);

// False when the window cannot open for want of a display: a desktop platform
// (X11 or Wayland, Qt's default) with neither DISPLAY nor WAYLAND_DISPLAY set.
bool DisplayExpected();

inline constexpr const char* kNoDisplayLine =
    "tessara: no display to open the window on (DISPLAY and WAYLAND_DISPLAY are not set); "
    "'tessara --headless' plays without one\n";

inline constexpr const char* kNoWindowSystemLine =
    "tessara: the display cannot be opened; 'tessara --headless' plays without one\n";

// From here on a fatal message is the program's own, not the display's.
void WindowSystemUp();

// Shows that another copy already runs on this folder.
void ShowAlreadyRunning();
