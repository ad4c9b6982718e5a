#include "records/user_file.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <random>
#include <system_error>

#include "ports/file_io.h"
#include "records/records_state.h"

namespace fs = std::filesystem;

bool EnterProgramDir(RecordsState& records, const std::string& dir) {
  records.ProgramDir = dir;
  return EnterFolder(dir);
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
                       ProcessId()};
    std::mt19937 mix(seed);
    return HexWords(mix);
  }
}

}  // namespace

void LoadUserFile(RecordsState& records) {
  records.SystemDir = UserDataDir();
  std::error_code error;
  if (!records.SystemDir.empty()) fs::create_directories(records.SystemDir, error);
  const std::string path = records.SystemDir + "/" + kUserFileName;

  std::array<uint8_t, kUserFileBytes> bytes{};
  // A link in the file's place is never read: what it points to would go
  // into the ranking page.
  if (!records.SystemDir.empty() && IsPlainFile(path)) {
    // An unreadable file leaves the identifier empty for this run.
    ReadFileInto(path, bytes.data(), bytes.size());
    const auto end = std::find(bytes.begin(), bytes.end(), 0);
    records.UserId.assign(bytes.begin(), end);
    return;
  }
  records.UserId = MakeUserId();
  std::copy(records.UserId.begin(), records.UserId.end(), bytes.begin());
  if (!records.SystemDir.empty()) {
    WriteFileFrom(path, bytes.data(), bytes.size());
  }
}
