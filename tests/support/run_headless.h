#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "headless/headless_runner.h"
#include "support/written_files.h"

// Runs `tessara --headless` in this process with `dataDir` as the game folder;
// the working folder is restored afterwards.
inline int RunTessaraIn(const std::string& dataDir, std::vector<std::string> args) {
  char old[4096];
  if (!getcwd(old, sizeof old)) return -1;
  args.insert(args.begin(), {"tessara", "--headless", "--data", dataDir});
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  const int status = RunHeadless(static_cast<int>(argv.size()), argv.data());
  return chdir(old) == 0 ? status : -1;
}

// The same with the built game folder.
inline int RunTessara(std::vector<std::string> args) {
  return RunTessaraIn(TESSARA_GAME_DIR, std::move(args));
}

// A game folder made at `folder`: links to the built game's shipped files,
// and its own tessara.ini holding `ini`.
inline std::string LinkedGameFolder(const std::string& folder, const std::string& ini) {
  namespace fs = std::filesystem;
  fs::create_directories(folder);
  for (const auto& entry : fs::directory_iterator(TESSARA_GAME_DIR)) {
    const std::string name = entry.path().filename().string();
    std::error_code exists;
    if (name != "tessara.ini" && entry.path().extension() != ".dat" && !WrittenByTheGame(name))
      fs::create_symlink(entry.path(), folder + "/" + name, exists);
  }
  std::ofstream(folder + "/tessara.ini") << ini;
  return folder;
}
