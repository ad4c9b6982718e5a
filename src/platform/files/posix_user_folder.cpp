/*
 * Finds where the program and the player's data live, from /proc and the environment; failures
 * come back as an empty string or false.
 */
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "ports/user_folder.h"

std::string FindProgramDir() {
  std::error_code error;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  // On error the result is empty, so a caller must test for that before using it.
  return error ? std::string() : exe.parent_path().string();
}

std::string UserDataDir() {
  // Relative values of XDG_DATA_HOME are invalid and ignored.
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && dataHome[0] == '/') return std::string(dataHome) + "/tessara";
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') return std::string(home) + "/.local/share/tessara";
  return "";
}

bool EnterFolder(const std::string& dir) {
  return !dir.empty() && ::chdir(dir.c_str()) == 0;
}

uint32_t ProcessId() {
  return static_cast<uint32_t>(::getpid());
}
