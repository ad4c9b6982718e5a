#include "platform/game_place.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "game/game.h"
#include "ports/file_io.h"
#include "world/stage_script.h"

namespace fs = std::filesystem;

bool IsWritableFolder(const std::string& dir) {
  std::error_code error;
  return !dir.empty() && fs::is_directory(dir, error) && ::access(dir.c_str(), W_OK | X_OK) == 0;
}

namespace {

bool HoldsGameData(const fs::path& dir) {
  std::error_code error;
  return fs::is_regular_file(dir / kStageScriptFile, error);
}

}  // namespace

std::string FindDataDir(const std::string& programDir) {
  if (HoldsGameData(programDir)) return programDir;
  std::error_code error;
  const fs::path installed =
      fs::weakly_canonical(fs::path(programDir) / kInstalledDataSuffix, error);
  if (!error && HoldsGameData(installed)) return installed.string();
  return programDir;
}

GamePlace FindGamePlace(const std::string& programDir, const std::string& userDir,
                        const std::function<bool(const std::string&)>& writable) {
  GamePlace place;
  place.dataDir = FindDataDir(programDir);
  if (place.dataDir == programDir && writable(programDir)) {
    place.workDir = programDir;
    return place;
  }
  std::error_code error;
  if (!userDir.empty()) fs::create_directories(userDir, error);
  if (!userDir.empty() && writable(userDir)) place.workDir = userDir;
  return place;
}

namespace {

// With no writable place the run works in a folder that no longer exists:
// nothing can be made in it, whoever runs the game (root too), so every save
// fails as the player was told it would, and nothing lands in the data folder.
bool EnterVanishedFolder() {
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp && tmp[0] == '/' ? tmp : "/tmp") + "/tessara-XXXXXX";
  if (::mkdtemp(pattern.data()) == nullptr) return false;
  const bool entered = ::chdir(pattern.c_str()) == 0;
  ::rmdir(pattern.c_str());
  return entered;
}

}  // namespace

bool EnterGamePlace(Game& g, const GamePlace& place) {
  g.records.ProgramDir = place.workDir;
  if (place.workDir.empty()) {
    g.records.DataDir = place.dataDir;
    return EnterVanishedFolder() || ::chdir(place.dataDir.c_str()) == 0;
  }
  g.records.DataDir = place.dataDir == place.workDir ? std::string() : place.dataDir;
  if (::chdir(place.workDir.c_str()) != 0) return false;
  // What a writer killed mid-write left behind goes before anything is read.
  RemoveStrayTemporaries(".");
  return true;
}
