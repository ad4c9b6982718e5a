// tessara_soak: plays of the whole stage, one after another in this process,
// each from a random trace with invincibility on, the way
// `tessara --headless --trace T --keys K` plays one. Prints the frames per
// second and the memory after each tenth play; fails when a play ends the
// game or the heap in use grows from play to play.
//   tessara_soak GAME_FOLDER PLAYS [TRACE_FOLDER]
// With TRACE_FOLDER it only writes the PLAYS traces and the key script there,
// for plays in fresh processes.
#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "frontend_common/headless_options.h"
#include "game/game.h"
#include "headless/headless_play_input.h"
#include "play/driver.h"
#include "play/trace_save.h"
#include "ports/frame_observer.h"
#include "records/trace_file.h"
#include "replay_host/headless_host.h"
#include "world/stage_script.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TESSARA_SOAK_ASAN 1
#include <sanitizer/allocator_interface.h>
#endif
#endif

namespace {

// Heap a play may leave behind for good before the soak counts it as growth.
constexpr long kGrowthLimitKb = 64;
// Plays before the baseline: the allocator and the libraries settle first.
constexpr int kWarmUpPlays = 10;

class FrameCounter : public FrameObserver {
 public:
  void PassStarted(Game&) override {}
  void FramePresented(Game&) override { ++frames; }
  long frames = 0;
};

long ResidentKb() {
  long pages = 0, resident = 0;
  std::ifstream statm("/proc/self/statm");
  statm >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Bytes of heap in use: the allocator's own count, exact where the resident
// size is not (the sanitizer keeps freed blocks for a while).
long HeapInUseKb() {
#ifdef TESSARA_SOAK_ASAN
  return static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024);
#else
  const struct mallinfo2 info = mallinfo2();
  return static_cast<long>((info.uordblks + info.hblkhd) / 1024);
#endif
}

long PeakResidentKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  }
  return 0;
}

// Each channel holds its input for a random 5 to 60 frames, then changes.
void WriteRandomTrace(const std::string& path, unsigned seed) {
  auto game = std::make_unique<Game>();
  std::mt19937 random(seed);
  const auto fill = [&](std::array<uint8_t, kTraceFrames + 1>& channel,
                        std::initializer_list<uint8_t> choices) {
    for (int frame = 1; frame <= kTraceFrames;) {
      const uint8_t value = *(choices.begin() + random() % choices.size());
      for (int n = 5 + static_cast<int>(random() % 56); n > 0 && frame <= kTraceFrames; --n) {
        channel[frame++] = value;
      }
    }
  };
  fill(game->trace.TraceMoveX, {0, 4, 6});
  fill(game->trace.TraceMoveY, {0, 8, 2});
  fill(game->trace.TraceFire, {0, 1, 1});
  if (!SaveTraceFile(*game, path)) {
    std::fprintf(stderr, "tessara_soak: cannot write %s\n", path.c_str());
    std::exit(2);
  }
}

void WriteInvincibleKeys(const std::string& path) {
  std::ofstream keys(path);
  keys << "# invincibility on (Shift+Ctrl+M) before the stage begins\n"
          "-45 down m shift ctrl\n-44 up m\n";
}

// One play as the command line runs it; false when the game ended itself.
bool Play(const HeadlessOptions& options, FrameCounter& counter, int32_t& phase) {
  auto game = std::make_unique<Game>();
  HeadlessHost host;
  HeadlessLauncher launcher;
  launcher.SetChecked(LauncherControl::RadioButton4, true);
  game->host = &host;
  game->launcher = &launcher;
  game->observer = &counter;
  game->s.StartupDone = 1;
  HeadlessPlayInput input;
  std::string error;
  if (!input.Prepare(*game, host, launcher, options, error)) {
    std::fprintf(stderr, "tessara_soak: %s\n", error.c_str());
    return false;
  }
  try {
    LoadStageScript(game->world, *game);
    Button4Click(*game);
  } catch (const ProcessEnded&) {
    return false;
  }
  phase = game->world.Phase;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: tessara_soak GAME_FOLDER PLAYS [TRACE_FOLDER]\n");
    return 2;
  }
  const std::string folder = argv[1];
  const int plays = std::atoi(argv[2]);
  if (argc > 3) {
    const std::string out = argv[3];
    for (int i = 1; i <= plays; ++i) WriteRandomTrace(out + "/" + std::to_string(i) + ".tr", i);
    WriteInvincibleKeys(out + "/invincible.keys");
    return 0;
  }
  char scratch[] = "/tmp/tessara_soak_XXXXXX";
  if (!mkdtemp(scratch) || chdir(folder.c_str()) != 0) return 2;
  HeadlessOptions options;
  options.traceFile = std::string(scratch) + "/play.tr";
  options.keysFile = std::string(scratch) + "/invincible.keys";
  WriteInvincibleKeys(options.keysFile);

  FrameCounter counter;
  long baselineKb = 0;
  int endings = 0;
  double seconds = 0;
  for (int i = 1; i <= plays; ++i) {
    WriteRandomTrace(options.traceFile, i);
    int32_t phase = 0;
    const auto start = std::chrono::steady_clock::now();
    if (!Play(options, counter, phase)) {
      std::fprintf(stderr, "tessara_soak: play %d ended the game\n", i);
      return 1;
    }
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    endings += phase == 5;
    if (i == kWarmUpPlays) baselineKb = HeapInUseKb();
    if (i % 10 == 0) {
      std::printf("play %d: heap in use %ld kB, resident %ld kB\n", i, HeapInUseKb(), ResidentKb());
    }
  }
  const long grownKb = plays > kWarmUpPlays ? HeapInUseKb() - baselineKb : 0;
  std::printf("plays=%d endings=%d frames=%ld seconds=%.1f fps=%.0f peak_kb=%ld grown_kb=%ld\n",
              plays, endings, counter.frames, seconds, counter.frames / seconds, PeakResidentKb(),
              grownKb);
  std::remove(options.traceFile.c_str());
  std::remove(options.keysFile.c_str());
  rmdir(scratch);
  if (grownKb > kGrowthLimitKb) {
    std::fprintf(stderr, "tessara_soak: the heap grew by %ld kB from play %d to play %d\n", grownKb,
                 kWarmUpPlays, plays);
    return 1;
  }
  return 0;
}
