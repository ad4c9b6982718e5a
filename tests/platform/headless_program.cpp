/*
 * Runs the built program through a shell, collects its output and exit status, and makes copies of
 * the game folder that lack a chosen file.
 */
#include "headless_program.h"

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>

#include "support/test_support.h"

namespace fs = std::filesystem;

RunResult RunHeadlessProgram(const std::string& folder, const std::string& options,
                             const std::string& prefix) {
  // popen reads standard output only, so 2>&1 sends the program's errors down the same pipe.
  const std::string command =
      prefix + " " + GameFile("tessara") + " --headless --data " + folder + " " + options + " 2>&1";
  RunResult result;
  std::FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return result;
  char buffer[4096];
  while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) result.output.append(buffer, n);
  const int wait = pclose(pipe);
  result.exited = WIFEXITED(wait);
  // WEXITSTATUS means something only after a normal exit; otherwise status is -1.
  result.status = result.exited ? WEXITSTATUS(wait) : -1;
  return result;
}

std::string FolderWithout(const std::string& missing) {
  const std::string folder = MakeTempDir();
  for (const auto& entry : fs::directory_iterator(TESSARA_GAME_DIR)) {
    const std::string name = entry.path().filename();
    if (name == missing || name == "tessara" || !entry.is_regular_file()) continue;
    fs::copy_file(entry.path(), fs::path(folder) / name);
  }
  return folder;
}
