/*
 * Runs the built game through a shell and prepares game folders that lack a chosen file.
 */
#include "support/headless_program.h"

#include <filesystem>

#include "support/test_support.h"

namespace fs = std::filesystem;

RunResult RunHeadlessProgram(const std::string& folder, const std::string& options,
                             const std::string& prefix) {
  // The shell splits options into separate arguments, and 2>&1 sends errors down the one pipe
  // RunCommand reads.
  const std::string command =
      prefix + " " + GameFile("tessara") + " --headless --data " + folder + " " + options + " 2>&1";
  const CommandResult ran = RunCommand(command);
  return {ran.exited, ran.status, ran.out};
}

std::string FolderWithout(const std::string& missing) {
  const std::string folder = MakeTempDir();
  for (const auto& entry : fs::directory_iterator(TESSARA_GAME_DIR)) {
    const std::string name = entry.path().filename();
    // The program is left out because RunHeadlessProgram starts it from the build folder.
    if (name == missing || name == "tessara" || !entry.is_regular_file() || WrittenByTheGame(name))
      continue;
    fs::copy_file(entry.path(), fs::path(folder) / name);
  }
  return folder;
}
