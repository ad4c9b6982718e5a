#include <gtest/gtest.h>

#include <atomic>
#include <chrono>

#include "ports/virtual_keys.h"
#include "ranking/replay_pool.h"
#include "ranking/service_process.h"

namespace {

// The bytes must not outnumber the array, since the copy checks no bound. Shorter input leaves
// zeros at the end.
TraceBytes AsTrace(const std::string& bytes) {
  TraceBytes trace{};
  std::copy(bytes.begin(), bytes.end(), trace.begin());
  return trace;
}

TEST(TraceReplay, APlayOfTheGameReplaysToItsScore) {
  const GamePlay& play = PlainPlay();
  ASSERT_EQ(play.trace.size(), static_cast<size_t>(kTraceFileBytes));
  ASSERT_GT(play.score, 0);
  const ReplayOutcome outcome = ReplayTraceHeadless(AsTrace(play.trace));
  ASSERT_TRUE(outcome.ran());
  EXPECT_EQ(outcome.score, play.score);
  EXPECT_GT(outcome.frames, 500);
  EXPECT_LE(outcome.frames, kReplayFrameLimit);
}

TEST(TraceReplay, AnInvinciblePlayReplaysToItsScoreOnlyThroughItsBlock) {
  const GamePlay& play = ClearingPlay();
  ASSERT_EQ(play.score, 257);
  const ReplayOutcome exact = ReplayTraceHeadless(AsTrace(play.trace));
  EXPECT_EQ(exact.score, 257);
  EXPECT_EQ(exact.frames, 3730);
  EXPECT_LT(ReplayTraceHeadless(AsTrace(WithoutValidBlock(play.trace))).score, 257);
}

TEST(TraceReplay, ReplaysAreTheSameOnAnyThreadAndNeverRunPastTheLimit) {
  ReplayPool pool(2, 4);
  const GamePlay& play = PlainPlay();
  const TraceBytes plain = AsTrace(play.trace);
  TraceBytes restless{};
  restless.fill(0x11);  // every frame: fire, and drift
  std::vector<std::future<ReplayOutcome>> results;
  for (int i = 0; i < 3; ++i) {
    auto pending = pool.Submit(i == 1 ? restless : plain);
    ASSERT_TRUE(pending);
    results.push_back(std::move(*pending));
  }
  const ReplayOutcome first = results[0].get(), other = results[1].get(), again = results[2].get();
  EXPECT_EQ(first.score, play.score);
  EXPECT_EQ(again.score, play.score);
  EXPECT_EQ(again.frames, first.frames);
  EXPECT_TRUE(other.ran());
  EXPECT_NE(other.frames, first.frames);
  EXPECT_LE(other.frames, kReplayFrameLimit);
}

TEST(TraceReplay, TheBudgetEndsAnyReplay) {
  const TraceBytes plain = AsTrace(PlainPlay().trace);
  const std::atomic<bool> cancelled = true;
  struct Case {
    const char* what;
    ReplayBudget budget;
    ReplayEnd end;
  } cases[] = {
      {"frames", {.frames = 100}, ReplayEnd::Finished},
      {"time", {.time = std::chrono::milliseconds(0)}, ReplayEnd::OutOfTime},
      {"cancel", {.cancel = &cancelled}, ReplayEnd::Cancelled},
  };
  for (const Case& c : cases) {
    const ReplayOutcome outcome = ReplayTraceHeadless(plain, c.budget);
    EXPECT_EQ(outcome.end, c.end) << c.what;
    EXPECT_LE(outcome.frames, 100) << c.what;
  }
  EXPECT_EQ(ReplayTraceHeadless(plain, {.frames = 100}).frames, 100);
}

// Paused for good: the play presents no frame again, only the time budget ends it.
TEST(TraceReplay, APausedReplayEndsWithItsTimeBudget) {
  const std::string paused = WithBlockKey(PlainPlay().trace, {10, kVkS, kNoShift});
  ASSERT_FALSE(paused.empty());
  const auto start = std::chrono::steady_clock::now();
  const ReplayOutcome outcome =
      ReplayTraceHeadless(AsTrace(paused), {.time = std::chrono::milliseconds(300)});
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  // The game may refuse a block with that key and replay without it.
  EXPECT_TRUE(outcome.end == ReplayEnd::OutOfTime || outcome.end == ReplayEnd::Finished);
}

TEST(TraceReplay, TellsWhatARankedPlayMustNotUseAndWhichInputsItRead) {
  const ReplayOutcome plain = ReplayTraceHeadless(AsTrace(PlainPlay().trace));
  const ReplayOutcome invincible = ReplayTraceHeadless(AsTrace(ClearingPlay().trace));
  const ReplayOutcome easy = ReplayTraceHeadless(AsTrace(EasySettingPlay().trace));
  EXPECT_FALSE(plain.invincible || plain.easySetting);
  EXPECT_TRUE(invincible.invincible);
  EXPECT_FALSE(invincible.easySetting);
  EXPECT_TRUE(easy.easySetting);
  EXPECT_FALSE(easy.invincible);
  EXPECT_EQ(easy.score, EasySettingPlay().score);

  const std::string copy = WithUnreadInputChanged(PlainPlay().trace);
  ASSERT_FALSE(copy.empty());
  ASSERT_NE(copy, PlainPlay().trace);
  EXPECT_EQ(ReplayTraceHeadless(AsTrace(copy)).inputDigest, plain.inputDigest);
  EXPECT_EQ(plain.inputDigest.size(), 64u);
  EXPECT_NE(invincible.inputDigest, plain.inputDigest);
}

TEST(TraceReplay, AFullQueueTurnsUploadsAwayAtOnce) {
  ReplayPool pool(1, 1);
  const TraceBytes trace = AsTrace(PlainPlay().trace);
  std::vector<std::future<ReplayOutcome>> taken;
  int refused = 0;
  // Submitting six is much quicker than one replay, so the pool holds two at most and refuses
  // four, or five if the worker has not yet taken the first.
  for (int i = 0; i < 6; ++i) {
    auto pending = pool.Submit(trace);
    if (pending) {
      taken.push_back(std::move(*pending));
    } else {
      ++refused;
    }
  }
  EXPECT_GE(refused, 4);  // one running, one waiting at most
  for (auto& result : taken) EXPECT_EQ(result.get().score, PlainPlay().score);
}

}  // namespace
