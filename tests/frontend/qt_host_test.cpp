/*
 * Exercises QtHost on a real Qt application: its cursor display count, its blocking wait and its
 * event pump. The cursor is judged by Qt's application-wide override cursor, so the first test
 * brings the count back to zero before it ends.
 */
#include "frontend/qt_host.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QTimer>

#include "frontend/frontend_fixture.h"
#include "frontend/qt_application.h"

namespace {

TEST(QtHost, HidesTheCursorWhileTheDisplayCountIsBelowZero) {
  EnsureApplication();
  QtHost host;
  // Each false takes one off the count and each true adds one: 0, -1, -2, -1, 0. The cursor
  // therefore returns only with the second true.
  EXPECT_EQ(host.ShowCursor(false), -1);
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BlankCursor);
  EXPECT_EQ(host.ShowCursor(false), -2);
  EXPECT_EQ(host.ShowCursor(true), -1);
  EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(host.ShowCursor(true), 0);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(QtHost, WaitingBlocksUntilItsTimeWhenNothingHappens) {
  EnsureApplication();
  QtHost host;
  // Handles events left from start-up first, since they could end a wait early.
  host.ProcessMessages();
  // A busy wait would come back thousands of times in this span.
  int returns = 0;
  const uint32_t start = host.GetTickCount();
  // The unsigned difference stays right even if the tick count wraps around during the loop.
  while (host.GetTickCount() - start < 60) {
    host.WaitForEvents(20);
    ++returns;
  }
  // Three waits of 20 ms fill the 60 ms; the limit of 10 leaves room for a few stray events.
  EXPECT_LE(returns, 10);
}

TEST(QtHost, PumpingRunsPendingEventsAndThenTheAfterPumpHook) {
  EnsureApplication();
  QtHost host;
  std::vector<int> order;
  // A zero timer fires in the next pass through the event loop, so it stands for an event already
  // pending when the pump starts.
  QTimer::singleShot(0, [&] { order.push_back(1); });
  host.afterPump = [&] { order.push_back(2); };
  host.ProcessMessages();
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

}  // namespace
