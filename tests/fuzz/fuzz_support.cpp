#include "fuzz_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "display/pixel_kernels.h"
#include "play/driver.h"
#include "support/written_files.h"

namespace fs = std::filesystem;

namespace {

// Plain storage, still valid when the exit handler runs. The folder lives in
// memory where there is a memory file system: every input rewrites a file, and
// a disk file system makes each rewrite wait for the disk.
char gFolder[] = "/dev/shm/tessara_fuzz_XXXXXX";

}  // namespace

const std::string& EnterFuzzFolder() {
  static const std::string folder = [] {
    char* pattern = gFolder;
    if (!mkdtemp(pattern)) {
      std::snprintf(gFolder, sizeof gFolder, "/tmp/tessara_fuzz_XXXXXX");
      if (!mkdtemp(pattern)) std::abort();
    }
    // Copies, not links: the game writes some of these files. What other
    // runs wrote into the build's folder stays behind, as in every test folder.
    for (const auto& entry : fs::directory_iterator(TESSARA_GAME_DIR)) {
      if (entry.is_regular_file() && !WrittenByTheGame(entry.path().filename()))
        fs::copy_file(entry.path(), fs::path(pattern) / entry.path().filename());
    }
    if (chdir(pattern) != 0) std::abort();
    // The widest kernels keep their tables in stack arrays, and under the
    // address sanitizer every access to them is checked: a frame costs many
    // times what it does on the SSE2 path. The kernels do not branch on the
    // data (the unit tests hold every path to the same pixels), so the
    // fuzzer loses nothing by the cheaper one.
    UsePixelPath(PixelPath::Sse2);
    std::atexit([] { fs::remove_all(gFolder); });
    return std::string(pattern);
  }();
  return folder;
}

void WriteFuzzFile(const std::string& name, const uint8_t* data, size_t size) {
  const fs::path target = fs::path(EnterFuzzFolder()) / name;
  fs::create_directories(target.parent_path());
  std::FILE* file = std::fopen(target.c_str(), "wb");
  if (!file) std::abort();
  if (size > 0 && std::fwrite(data, 1, size, file) != size) std::abort();
  std::fclose(file);
}

bool PlayFrames(FuzzGame& game, long frames) {
  FrameLimit limit(frames);
  game->observer = &limit;
  game->s.StartupDone = 1;
  game.launcher.SetChecked(LauncherControl::RadioButton4, true);
  const bool survived = SurvivesFatalEnd(game, [&] { Button4Click(*game); });
  game->observer = nullptr;
  return survived;
}
