#include "ranking/trace_replay.h"

#include <memory>

#include "game/game.h"
#include "play/driver.h"
#include "ports/frame_observer.h"
#include "records/trace_file.h"
#include "replay_host/headless_host.h"
#include "world/stage_script.h"

namespace {

// Counts the frames and ends the play at the limit, whatever the trace does.
class FrameCounter : public FrameObserver {
 public:
  void PassStarted(Game&) override {}
  void FramePresented(Game& g) override {
    if (++frames >= kReplayFrameLimit) g.s.StopPlay = true;
  }
  int32_t frames = 0;
};

// A host whose message boxes go nowhere: the service has no one to show them to.
class QuietHost : public HeadlessHost {
 public:
  QuietHost() : HeadlessHost(true) {}
  void MessageBox(const std::string&, const std::string&) override {}
};

}  // namespace

ReplayOutcome ReplayTraceHeadless(const TraceBytes& trace) {
  auto game = std::make_unique<Game>();
  QuietHost host;
  HeadlessLauncher launcher;
  launcher.SetChecked(LauncherControl::RadioButton4, true);
  FrameCounter counter;
  Game& g = *game;
  g.host = &host;
  g.launcher = &launcher;
  g.observer = &counter;
  g.s.StartupDone = 1;
  g.trace.TraceBuffer = trace;
  // An upload is always a whole file, so a valid replay block makes the replay exact.
  UnpackTraceFile(g.trace, g.replay.channels, true);
  g.s.ReplayMode = 1;
  ReplayOutcome outcome;
  try {
    LoadStageScript(g.world, g);
    Button4Click(g);
  } catch (const ProcessEnded&) {
    return outcome;
  }
  outcome.ran = true;
  outcome.score = g.world.Score;
  outcome.frames = counter.frames;
  return outcome;
}
