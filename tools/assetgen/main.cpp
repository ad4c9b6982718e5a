// Writes the game's palette and pictures into the game folder, or review pictures of them.
#include <cstdio>
#include <exception>
#include <string>

#include "asset_writer.h"
#include "contact_sheet.h"
#include "desktop_icons.h"

namespace {

// Exit code 2 marks a wrong command line, as opposed to 1 for a run that failed.
int Usage() {
  std::fprintf(stderr,
               "usage: tessara_assetgen GAME_FOLDER\n"
               "       tessara_assetgen --contact-sheet FILE.png\n"
               "       tessara_assetgen --icons FOLDER\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    // rfind with position 0 tests only the start of the string, so a lone option such as --icons
    // falls through to the usage text instead of being taken as a folder name.
    if (argc == 2 && std::string(argv[1]).rfind("--", 0) != 0) {
      WriteGameAssets(argv[1]);
      return 0;
    }
    if (argc == 3 && std::string(argv[1]) == "--contact-sheet") {
      WriteContactSheets(argv[2]);
      return 0;
    }
    if (argc == 3 && std::string(argv[1]) == "--icons") {
      WriteDesktopIcons(argv[2]);
      return 0;
    }
    return Usage();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "tessara_assetgen: %s\n", e.what());
    return 1;
  }
}
