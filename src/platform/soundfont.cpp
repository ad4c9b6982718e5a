#include "platform/soundfont.h"

#include <cstdlib>
#include <fstream>

std::string FirstReadableFile(const std::vector<std::string>& candidates) {
  for (const std::string& path : candidates)
    if (!path.empty() && std::ifstream(path, std::ios::binary).good()) return path;
  return {};
}

std::string FindSoundfont(const std::string& setting) {
  const char* environment = std::getenv("TESSARA_SOUNDFONT");
  return FirstReadableFile(
      {setting, environment != nullptr ? environment : "", "/usr/share/sounds/sf2/default-GM.sf2",
       "/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/sounds/sf2/TimGM6mb.sf2"});
}
