#include <gtest/gtest.h>

#include "ranking/replay_pool.h"
#include "ranking/service_process.h"

namespace {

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

TEST(TraceReplay, AFullQueueTurnsUploadsAwayAtOnce) {
  ReplayPool pool(1, 1);
  const TraceBytes trace = AsTrace(PlainPlay().trace);
  std::vector<std::future<ReplayOutcome>> taken;
  int refused = 0;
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
