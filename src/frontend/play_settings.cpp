/*
 * Turns the ini entries for the play's window into PlaySettings and writes the window's part of
 * them back. Each entry that cannot be used falls back to a default and adds to the caller's
 * warning text, so reading never fails.
 */
#include "frontend/play_settings.h"

#include <algorithm>

#include "display/display.h"
#include "platform/number_text.h"

namespace {

// Appends, so several unusable entries are reported together.
void Warn(std::string& warnings, const std::string& key, const std::string& value,
          const std::string& fallback) {
  warnings += IniWarning(key, value, fallback);
}

// Twice the picture when that fits on the screen, else the picture itself.
void DefaultWindowSize(int screenWidth, int screenHeight, PlaySettings& settings) {
  // Both directions must fit: with a 640x480 picture, a 1920x1080 screen gives 1280x960, while
  // 1280x720 is too low for 960 rows and gives 640x480.
  const int times = screenWidth >= 2 * kScreenWidth && screenHeight >= 2 * kScreenHeight ? 2 : 1;
  settings.WindowWidth = kScreenWidth * times;
  settings.WindowHeight = kScreenHeight * times;
}

void ReadWindowSize(const IniValues& values, int screenWidth, int screenHeight,
                    PlaySettings& settings, std::string& warnings) {
  // Set first, so every return below except the one for a usable size leaves the default in place.
  DefaultWindowSize(screenWidth, screenHeight, settings);
  const std::string width = IniValue(values, "WindowWidth", "");
  const std::string height = IniValue(values, "WindowHeight", "");
  // Neither entry present is normal and brings no warning; only one of them present fails the
  // check below and does.
  if (width.empty() && height.empty()) return;
  int w = 0, h = 0;
  if (ParseWholeNumber(width, w) && ParseWholeNumber(height, h) && w > 0 && h > 0 &&
      w <= screenWidth && h <= screenHeight) {
    settings.WindowWidth = w;
    settings.WindowHeight = h;
    return;
  }
  // IniWarning takes one key, so the height is folded into the value to report the pair as one.
  Warn(warnings, "WindowWidth", width + ", WindowHeight=" + height,
       "the window is " + std::to_string(settings.WindowWidth) + "x" +
           std::to_string(settings.WindowHeight));
}

}  // namespace

PlaySettings ReadPlaySettings(const IniValues& values, int screenWidth, int screenHeight,
                              std::string& warnings) {
  PlaySettings settings;
  const std::string fullScreen = IniValue(values, "FullScreen", "1");
  if (fullScreen == "0") {
    settings.FullScreen = false;
  } else if (fullScreen != "1") {
    Warn(warnings, "FullScreen", fullScreen, "the play is full screen");
  }
  const std::string scale = IniValue(values, "Scale", "aspect");
  if (const auto mode = ParseScaleMode(scale)) {
    settings.Scale = *mode;
  } else {
    Warn(warnings, "Scale", scale, "scaling with Scale=aspect");
  }
  ReadWindowSize(values, screenWidth, screenHeight, settings, warnings);
  return settings;
}

// Scale is left out, as only the full-screen state and the window size are stored here.
bool SavePlayWindow(const std::string& fileName, const PlaySettings& settings) {
  return WriteIniValues(fileName, {{"FullScreen", settings.FullScreen ? "1" : "0"},
                                   {"WindowWidth", std::to_string(settings.WindowWidth)},
                                   {"WindowHeight", std::to_string(settings.WindowHeight)}});
}
