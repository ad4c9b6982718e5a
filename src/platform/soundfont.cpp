/*
 * Tries each candidate path in order by reading one byte from it, so an unreadable setting falls
 * through to the next place.
 */
#include "platform/soundfont.h"

#include <cstdlib>

#include "ports/file_io.h"

std::string FirstReadableFile(const std::vector<std::string>& candidates) {
  uint8_t probe = 0;
  for (const std::string& path : candidates)
    if (!path.empty() && ReadFileInto(path, &probe, 1) >= 0) return path;
  return {};
}

std::string FindSoundfont(const std::string& setting) {
  // getenv gives null for an unset variable, which must not become a std::string.
  const char* environment = std::getenv("TESSARA_SOUNDFONT");
  return FirstReadableFile(
      {setting, environment != nullptr ? environment : "", "/usr/share/sounds/sf2/default-GM.sf2",
       "/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/sounds/sf2/TimGM6mb.sf2"});
}
