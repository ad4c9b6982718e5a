// tessara_autopilot GAME_DIR KEYS_FILE: plays one pass as `tessara --headless`
// does and writes the keys it pressed; prints the phases, the score and the frames.
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>

#include "autopilot.h"
#include "game/game.h"
#include "play/driver.h"
#include "ports/frame_observer.h"
#include "replay_host/headless_host.h"
#include "world/stage_script.h"

namespace {

// Prints each phase change with its frame and score.
struct PhaseLog : FrameObserver {
  void PassStarted(Game&) override {}
  void FramePresented(Game& g) override {
    if (g.world.Phase == phase) return;
    phase = g.world.Phase;
    std::printf("frame %d phase %d score %d\n", g.s.FrameNo, phase, g.world.Score);
  }
  int phase = 0;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: tessara_autopilot GAME_DIR KEYS_FILE\n");
    return 2;
  }
  std::ofstream script(argv[2]);
  if (!script || chdir(argv[1]) != 0) {
    std::fprintf(stderr, "tessara_autopilot: cannot use %s or %s\n", argv[1], argv[2]);
    return 2;
  }
  script << "# Clears the stage with invincibility on (Shift+Ctrl+M); made by tessara_autopilot.\n";
  auto game = std::make_unique<Game>();
  HeadlessHost host;
  HeadlessLauncher launcher;
  launcher.SetChecked(LauncherControl::RadioButton4, true);
  PhaseLog log;
  game->host = &host;
  game->launcher = &launcher;
  game->observer = &log;
  game->s.StartupDone = 1;
  Autopilot pilot(*game, script);
  host.onPump = [&] { pilot.Pump(); };
  try {
    LoadStageScript(game->world, *game);
    Button4Click(*game);
  } catch (const ProcessEnded& ended) {
    return ended.exitCode;
  }
  std::printf("frames %d score %d\n", game->s.FrameNo, game->world.Score);
  return 0;
}
