#include <gtest/gtest.h>

#include "platform/progress_bar.h"

namespace {

struct PaceCase {
  long done, total;
  double seconds, framesPerSecond, secondsLeft;
};

// The pace the export's bar and dialog show: frames a second so far, and the
// rest of the frames at that rate; nothing to tell before a frame is done.
TEST(ProgressPace, IsTheRateSoFarAndTheRestAtThatRate) {
  const PaceCase cases[] = {
      {0, 100, 0.0, 0, 0},    {0, 100, 2.0, 0, 0},    {10, 100, 0.0, 0, 0},
      {50, 100, 2.0, 25, 2},  {100, 100, 4.0, 25, 0}, {1, 3730, 0.5, 2, 1864.5},
      {120, 100, 2.0, 60, 0},  // a total passed by: no time left, never less
  };
  for (const PaceCase& c : cases) {
    const ProgressPace pace = PaceOf(c.done, c.total, c.seconds);
    EXPECT_DOUBLE_EQ(pace.framesPerSecond, c.framesPerSecond) << c.done << "/" << c.total;
    EXPECT_DOUBLE_EQ(pace.secondsLeft, c.secondsLeft) << c.done << "/" << c.total;
  }
}

}  // namespace
