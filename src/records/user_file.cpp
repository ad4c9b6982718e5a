#include "records/user_file.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <random>
#include <system_error>

#include "game/game.h"
#include "ports/file_io.h"

namespace fs = std::filesystem;

std::string FindProgramDir() {
  std::error_code error;
  const fs::path exe = fs::read_symlink("/proc/self/exe", error);
  return error ? std::string() : exe.parent_path().string();
}

bool EnterProgramDir(Game& g, const std::string& dir) {
  g.records.ProgramDir = dir;
  return !dir.empty() && ::chdir(dir.c_str()) == 0;
}

std::string UserDataDir() {
  // Relative values of XDG_DATA_HOME are invalid and ignored.
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && dataHome[0] == '/') return std::string(dataHome) + "/tessara";
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') return std::string(home) + "/.local/share/tessara";
  return "";
}

namespace {

// Four 32-bit draws of `source` as 32 hexadecimal digits.
template <typename Source>
std::string HexWords(Source& source) {
  std::string id;
  for (int i = 0; i < 4; ++i) {
    char part[9];
    std::snprintf(part, sizeof part, "%08x", static_cast<unsigned>(source()));
    id += part;
  }
  return id;
}

// A random identifier from the system's entropy. It names the installation
// and nothing about the player or the machine. The game's own random sequence
// is not touched.
std::string MakeUserId() {
  try {
    std::random_device device;
    return HexWords(device);
  } catch (const std::exception&) {
    // No entropy source: the clock and the process still tell runs apart.
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    std::seed_seq seed{static_cast<uint32_t>(ticks), static_cast<uint32_t>(ticks >> 32),
                       static_cast<uint32_t>(::getpid())};
    std::mt19937 mix(seed);
    return HexWords(mix);
  }
}

}  // namespace

void LoadUserFile(Game& g) {
  g.records.SystemDir = UserDataDir();
  std::error_code error;
  if (!g.records.SystemDir.empty()) fs::create_directories(g.records.SystemDir, error);
  const std::string path = g.records.SystemDir + "/" + kUserFileName;

  std::array<uint8_t, kUserFileBytes> bytes{};
  // A link in the file's place is never read: what it points to would go
  // into the ranking page.
  if (!g.records.SystemDir.empty() && IsPlainFile(path)) {
    // An unreadable file leaves the identifier empty for this run.
    ReadFileInto(path, bytes.data(), bytes.size());
    const auto end = std::find(bytes.begin(), bytes.end(), 0);
    g.records.UserId.assign(bytes.begin(), end);
    return;
  }
  g.records.UserId = MakeUserId();
  std::copy(g.records.UserId.begin(), g.records.UserId.end(), bytes.begin());
  if (!g.records.SystemDir.empty()) {
    WriteFileFrom(path, bytes.data(), bytes.size());
  }
}
