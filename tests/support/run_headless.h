#pragma once

#include <unistd.h>

#include <string>
#include <vector>

#include "headless/headless_runner.h"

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
