#pragma once

#include <string>

#include "frontend/picture_scaler.h"
#include "records/ini_file.h"

// How a play is shown, kept in "tessara.ini":
//   FullScreen=1 (the default) or 0 for a window;
//   WindowWidth=, WindowHeight= the window's size in pixels;
//   Scale=aspect (the default), integer or sharp.
// A value that cannot be used falls back to its default with a warning line:
// an unknown Scale to aspect, a FullScreen other than 0 or 1 to full screen,
// a window size that is not a number, is zero or does not fit on the screen
// to twice the picture when that fits, else the picture's own size.
struct PlaySettings {
  bool FullScreen = true;
  int WindowWidth = 0;
  int WindowHeight = 0;
  ScaleMode Scale = ScaleMode::Aspect;
};

constexpr const char* kPlaySettingsFile = "tessara.ini";

// The settings from the file's values for a screen of the given size; each
// warning goes in `warnings`, one line each.
PlaySettings ReadPlaySettings(const IniValues& values, int screenWidth, int screenHeight,
                              std::string& warnings);

// Stores the window choice and size, keeping the rest of the file.
bool SavePlayWindow(const std::string& fileName, const PlaySettings& settings);
