#include "play/play_snapshot.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "display/frame_output.h"
#include "play/driver.h"
#include "play/replay_log.h"
#include "ports/frame_observer.h"
#include "support/test_support.h"

namespace {

struct FrameState {
  int32_t frameNo;
  uint32_t state;
  uint64_t picture;
  bool operator==(const FrameState&) const = default;
};

// Flies right with fire held, keeps one frame, and after a stretch of frames
// puts it back once, so the frames after it are seen twice.
struct RestoreProbe : FrameObserver {
  int32_t keepAt = 0;
  int32_t restoreAt = 0;
  long limit = 0;
  std::optional<PlaySnapshot> kept;
  bool restored = false;
  std::vector<FrameState> first, again;

  void PassStarted(Game& g) override {
    g.s.Invincible = 1;  // one pass, however the flight goes
    g.s.HeldRight = 1;
    g.s.HeldFire = 1;
  }
  void FramePresented(Game& g) override {
    const FrameState now{g.s.FrameNo, StateHash(g), FrameHash(g.display)};
    if (g.s.FrameNo >= keepAt) (restored ? again : first).push_back(now);
    if (g.s.FrameNo == keepAt && !kept) kept = PlaySnapshot::Take(g);
    if (g.s.FrameNo == restoreAt && !restored) {
      kept->Restore(g);
      restored = true;
      again.push_back({g.s.FrameNo, StateHash(g), FrameHash(g.display)});
    }
    if (--limit <= 0) g.s.StopPlay = true;
  }
};

// A play kept at one frame and put back at a later one; the probe holds what was seen.
RestoreProbe RestoredRun(int32_t keepAt, int32_t restoreAt, long frames) {
  TestGame game;
  RestoreProbe probe;
  probe.keepAt = keepAt;
  probe.restoreAt = restoreAt;
  probe.limit = frames;
  game->observer = &probe;
  game->s.StartupDone = 1;
  game.launcher.SetChecked(LauncherControl::RadioButton4, true);
  Button4Click(*game);
  return probe;
}

TEST(PlaySnapshot, ARestoredFrameRunsOnThroughTheSameStatesAndPictures) {
  // In the opening (a clip that grows over a kept picture), among the first
  // enemies, and in the busy middle of the stage.
  const std::pair<int32_t, int32_t> spans[] = {{-30, -10}, {300, 420}, {1100, 1400}};
  for (const auto& [keepAt, restoreAt] : spans) {
    const RestoreProbe probe =
        RestoredRun(keepAt, restoreAt, (restoreAt + 50) + (restoreAt - keepAt));
    ASSERT_TRUE(probe.restored) << keepAt;
    ASSERT_EQ(probe.again.size(), static_cast<size_t>(restoreAt - keepAt + 1)) << keepAt;
    ASSERT_GE(probe.first.size(), probe.again.size());
    const std::vector<FrameState> firstSeen(probe.first.begin(),
                                            probe.first.begin() + probe.again.size());
    EXPECT_EQ(probe.again, firstSeen) << "kept at " << keepAt;
  }
}

TEST(PlaySnapshot, TheFlatScreenAndEmptyTablesPackSmall) {
  const RestoreProbe probe = RestoredRun(600, 601, 700);
  ASSERT_TRUE(probe.kept);
  EXPECT_EQ(probe.kept->FrameNo(), 600);
  // The raw parts are over 400 kB; the kept frame is a small part of that.
  EXPECT_LT(probe.kept->Bytes(), 100'000u);
}

}  // namespace
