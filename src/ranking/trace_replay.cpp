#include "ranking/trace_replay.h"

#include <openssl/sha.h>

#include <memory>
#include <vector>

#include "game/game.h"
#include "play/driver.h"
#include "ports/frame_observer.h"
#include "ranking/keyed_hash.h"
#include "records/kept_replay_keys.h"
#include "records/trace_file.h"
#include "replay_host/headless_host.h"
#include "world/stage_script.h"

namespace {

using Clock = std::chrono::steady_clock;

// Thrown out of the play when its budget is spent; the game it ran in is
// thrown away with it.
struct BudgetSpent {
  ReplayEnd end;
};

// Watches the play: counts its frames, ends it at the frame budget, notes the
// switches a ranked play must not use and keeps the inputs of each frame read.
class ReplayWatch : public FrameObserver {
 public:
  explicit ReplayWatch(const ReplayBudget& budget)
      : budget_(budget), deadline_(Clock::now() + budget.time) {}

  void PassStarted(Game& g) override { Note(g); }
  void FramePresented(Game& g) override {
    Note(g);
    const int32_t frame = g.trace.TraceFrame;
    if (frame >= 1 && frame <= kTraceFrames) {
      inputs.insert(inputs.end(), {g.trace.TraceMoveX[frame], g.trace.TraceMoveY[frame],
                                   g.trace.TraceFire[frame]});
    }
    if (++frames >= budget_.frames) g.s.StopPlay = true;
    Check();
  }
  // Between frames as well: a paused play presents none.
  void Check() const {
    if (budget_.cancel && budget_.cancel->load()) throw BudgetSpent{ReplayEnd::Cancelled};
    if (Clock::now() > deadline_) throw BudgetSpent{ReplayEnd::OutOfTime};
  }

  int32_t frames = 0;
  bool invincible = false;
  bool easySetting = false;
  std::vector<uint8_t> inputs;

 private:
  void Note(const Game& g) {
    invincible = invincible || g.s.Invincible != 0;
    easySetting = easySetting || g.s.PracticeMode != 0;
  }

  const ReplayBudget& budget_;
  Clock::time_point deadline_;
};

// A host whose message boxes go nowhere: the service has no one to show them to.
class QuietHost : public HeadlessHost {
 public:
  QuietHost() : HeadlessHost(true) {}
  void MessageBox(const std::string&, const std::string&) override {}
};

std::string Sha256Hex(const std::vector<uint8_t>& bytes) {
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256(bytes.data(), bytes.size(), digest);
  return HexText(digest, sizeof digest);
}

}  // namespace

ReplayOutcome ReplayTraceHeadless(const TraceBytes& trace, const ReplayBudget& budget) {
  auto game = std::make_unique<Game>();
  QuietHost host;
  HeadlessLauncher launcher;
  launcher.SetChecked(LauncherControl::RadioButton4, true);
  ReplayWatch watch(budget);
  host.onPump = [&watch] { watch.Check(); };
  Game& g = *game;
  g.host = &host;
  g.launcher = &launcher;
  g.observer = &watch;
  g.s.StartupDone = 1;
  g.trace.TraceBuffer = trace;
  // An upload is always a whole file, so a valid replay block makes the replay exact.
  UnpackTraceFile(g.trace, g.replay.channels, true);
  // What the block says of its pass counts as well as what the replay shows.
  const std::optional<PassLog>& block = g.replay.channels;
  const bool blockInvincible = block && PassUsedInvincibility(*block);
  const bool blockEasy = block && PassInEasySetting(*block);
  g.s.ReplayMode = 1;
  ReplayOutcome outcome;
  try {
    LoadStageScript(g.world, g);
    Button4Click(g);
    outcome.end = ReplayEnd::Finished;
  } catch (const ProcessEnded&) {
    // The data files are read before the first frame; an end after it is the trace's own.
    outcome.end = watch.frames > 0 ? ReplayEnd::ExitedGame : ReplayEnd::MissingData;
  } catch (const BudgetSpent& spent) {
    outcome.end = spent.end;
  }
  outcome.score = g.world.Score;
  outcome.frames = watch.frames;
  outcome.invincible = watch.invincible || blockInvincible;
  outcome.easySetting = watch.easySetting || blockEasy;
  outcome.inputDigest = Sha256Hex(watch.inputs);
  return outcome;
}
