/*
 * Sends key events to PlayWindowKeys::Take and checks which ones the window keeps for itself and
 * which it leaves to the game's key table. Take returns true for a kept event, and the two
 * callbacks count full-screen switches and screenshots. The game's pause and restart requests show
 * whether a key got through to the game. Order matters for Alt, whose meaning is settled by what
 * follows its press.
 */
#include "frontend/play_window_keys.h"

#include <gtest/gtest.h>

#include "frontend/frontend_fixture.h"
#include "game/game.h"
#include "support/test_support.h"

namespace {

class PlayWindowKeysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureApplication();
    keys.toggleFullScreen = [this] { ++toggles; };
    keys.screenshot = [this] { ++shots; };
    // Serves as a detector: a key other than S that reaches the key table ends the pause, so a
    // value still at 1 shows that nothing got through.
    game->s.PauseRequested = 1;  // a pause in progress
  }
  bool Send(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
            bool repeat = false) {
    const QKeyEvent event(type, key, modifiers, QString(), repeat);
    return keys.Take(*game, event);
  }
  // Press and release must get the same answer, or one side would see half a keystroke.
  bool Click(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const bool pressTaken = Send(QEvent::KeyPress, key, modifiers);
    const bool releaseTaken = Send(QEvent::KeyRelease, key, modifiers);
    EXPECT_EQ(pressTaken, releaseTaken);
    return pressTaken;
  }

  TestGame game;
  PlayWindowKeys keys;
  int toggles = 0;
  int shots = 0;
};

TEST_F(PlayWindowKeysTest, F11AndF12AreTakenAndLeaveThePauseAlone) {
  EXPECT_TRUE(Click(Qt::Key_F11));
  EXPECT_TRUE(Click(Qt::Key_F12));
  EXPECT_EQ(toggles, 1);
  EXPECT_EQ(shots, 1);
  EXPECT_EQ(game->s.PauseRequested, 1);
  // Held down, the key repeats its press; that switches nothing again.
  Send(QEvent::KeyPress, Qt::Key_F11);
  // The last argument marks this press as an auto-repeat, so toggles goes from 1 to 2 and not to
  // 3.
  Send(QEvent::KeyPress, Qt::Key_F11, Qt::NoModifier, true);
  Send(QEvent::KeyRelease, Qt::Key_F11);
  EXPECT_EQ(toggles, 2);
}

TEST_F(PlayWindowKeysTest, AltEnterSwitchesWithoutRestartingOrEndingThePause) {
  // The Alt press is taken without being acted on, since an Enter may still follow and make it a
  // chord.
  EXPECT_TRUE(Send(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier));
  EXPECT_TRUE(Click(Qt::Key_Return, Qt::AltModifier));
  // The chord has used this Alt, so its release is swallowed and the pause below stays at 1.
  EXPECT_TRUE(Send(QEvent::KeyRelease, Qt::Key_Alt));
  EXPECT_EQ(toggles, 1);
  EXPECT_EQ(game->s.RestartRequested, 0);
  EXPECT_EQ(game->s.PauseRequested, 1);
  // The keypad's Enter as well.
  EXPECT_TRUE(Click(Qt::Key_Enter, Qt::AltModifier | Qt::KeypadModifier));
  EXPECT_EQ(toggles, 2);
}

TEST_F(PlayWindowKeysTest, EnterAloneAndOtherKeysGoToTheKeyTable) {
  // Without Alt, Return is no chord. The answer false leaves the event to the caller.
  EXPECT_FALSE(Click(Qt::Key_Return));
  EXPECT_FALSE(Click(Qt::Key_S));
  EXPECT_FALSE(Click(Qt::Key_F10));
  EXPECT_EQ(toggles, 0);
  EXPECT_EQ(shots, 0);
}

TEST_F(PlayWindowKeysTest, AnAltUsedByNoChordReachesTheKeyTableAtItsRelease) {
  EXPECT_TRUE(Send(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier));
  EXPECT_EQ(game->s.PauseRequested, 1);
  // Here Take itself passes the held-back Alt to the game, and still answers true so that the
  // caller does not deliver it a second time.
  EXPECT_TRUE(Send(QEvent::KeyRelease, Qt::Key_Alt));
  // As any key but S does, the Alt key ends the pause once handed on.
  EXPECT_EQ(game->s.PauseRequested, 0);
}

}  // namespace
