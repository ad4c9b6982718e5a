/*
 * Runs whole plays from a real launcher window and checks the window and the game during and after
 * them. A play test hands its callback to DuringPlay, clicks the start button and then judges the
 * locals that the callback filled in. The scheduled code must also bring the play to its end,
 * through StopPlay, a close request, Escape or a finished pass, or the click would not return. The
 * state in f.game->s is shared by the test and the running play. Other tests cover the window's
 * keys and the code box outside a play.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QWindow>

#include "frontend/frontend_fixture.h"
#include "frontend/play_view.h"
#include "frontend/qtest.h"
#include "records/proof.h"

namespace {

// The start button's click returns only when the play is over, so whatever
// happens during the play is scheduled before the click.
struct DuringPlay {
  // The defaults are the opposite of what a play should show, so a callback that never ran fails
  // the checks.
  bool fullScreen = false;
  bool frameless = false;
  bool panelHidden = false;
  bool cursorHidden = false;
  int playRunning = 0;
};

// Must run inside the play: the launcher undoes all of this before the click returns, so the
// values are copied out for later checks.
DuringPlay LookAtThePlay(LauncherFixture& f) {
  DuringPlay seen;
  seen.fullScreen = f.launcher->isFullScreen();
  seen.frameless = f.launcher->windowFlags().testFlag(Qt::FramelessWindowHint);
  seen.panelHidden = !f.launcher->findChild<QWidget*>("LauncherPanel")->isVisible();
  // overrideCursor() is null when no override is set, so it is tested before the shape is read.
  seen.cursorHidden = QGuiApplication::overrideCursor() != nullptr &&
                      QGuiApplication::overrideCursor()->shape() == Qt::BlankCursor;
  seen.playRunning = f.game->s.PlayRunning;
  return seen;
}

TEST(LauncherPlay, APlayRunsFullScreenAndTheLauncherComesBackAfterIt) {
  LauncherFixture f;
  f.StartUp();
  const QRect before = f.launcher->geometry();
  DuringPlay seen;
  f.DuringPlay([&] {
    seen = LookAtThePlay(f);
    f.game->s.StopPlay = true;
  });
  f.Button("StartButton")->click();

  EXPECT_TRUE(seen.fullScreen);
  EXPECT_TRUE(seen.frameless);
  EXPECT_TRUE(seen.panelHidden);
  EXPECT_TRUE(seen.cursorHidden);
  EXPECT_EQ(seen.playRunning, 1);
  EXPECT_EQ(f.game->s.PlayRunning, 0);
  EXPECT_FALSE(f.launcher->isFullScreen());
  EXPECT_FALSE(f.launcher->windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_EQ(f.launcher->geometry(), before);
  EXPECT_TRUE(f.launcher->findChild<QWidget*>("LauncherPanel")->isVisible());
  EXPECT_TRUE(f.Button("StartButton")->isVisible());
  // Null means that no override is left on the application's cursor stack; one left over would
  // keep the cursor hidden.
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  // Only the leading words are compared, which leaves what follows them free to differ between
  // runs.
  EXPECT_TRUE(f.launcher->findChild<QLabel*>("DrawRateLabel")
                  ->text()
                  .startsWith(QStringLiteral("描写速度 ")));
}

TEST(LauncherPlay, ASecondClickDuringAPlayStartsNothing) {
  LauncherFixture f;
  f.StartUp();
  bool innerClickReturned = false;
  int runningAfterInnerClick = 0;
  f.DuringPlay([&] {
    // Called directly, as the panel is hidden during a play. Had this started a play of its own,
    // it would wait for a StopPlay that is set only after it returns.
    f.launcher->StartButtonClicked();
    innerClickReturned = true;
    // Still 1 if the refused call left the outer play's state alone.
    runningAfterInnerClick = f.game->s.PlayRunning;
    f.game->s.StopPlay = true;
  });
  f.Button("StartButton")->click();
  EXPECT_TRUE(innerClickReturned);
  EXPECT_EQ(runningAfterInnerClick, 1);
  EXPECT_EQ(f.game->s.PlayRunning, 0);
}

TEST(LauncherPlay, ClosingTheWindowDuringAPlayEndsThePlayAndThenCloses) {
  LauncherFixture f;
  f.StartUp();
  bool visibleAfterCloseRequest = false;
  f.DuringPlay([&] {
    f.launcher->close();
    // close() has returned but the window must still be up: the request only ends the play, and
    // the window goes once the play has unwound.
    visibleAfterCloseRequest = f.launcher->isVisible();
  });
  f.Button("StartButton")->click();
  EXPECT_TRUE(visibleAfterCloseRequest);
  EXPECT_EQ(f.game->s.PlayRunning, 0);
  // The callback never sets this, so it comes from the close request.
  EXPECT_TRUE(f.game->s.StopPlay);
  EXPECT_FALSE(f.launcher->isVisible());
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// The pause has a wait of its own inside the play, so the close request has to end both. The work
// is in two steps because the key only asks for the pause, and the close must not come before the
// wait has begun.
TEST(LauncherPlay, ClosingTheWindowDuringAPauseEndsThePlayToo) {
  LauncherFixture f;
  f.StartUp();
  int pausedBeforeClose = 0;
  f.DuringPlay([&] { QTest::keyClick(f.launcher->windowHandle(), Qt::Key_S); });
  // Inside the pause wait: the first S asks for the pause and the wait clears PauseEnd.
  f.RunWhen([&] { return f.game->s.PauseRequested == 1 && f.game->s.PauseEnd == 0; },
            [&] {
              pausedBeforeClose = f.game->s.PauseRequested;
              f.launcher->close();
            });
  f.Button("StartButton")->click();
  EXPECT_EQ(pausedBeforeClose, 1);
  EXPECT_EQ(f.game->s.PlayRunning, 0);
  EXPECT_FALSE(f.launcher->isVisible());
}

TEST(LauncherPlay, ThePlayViewCoversTheWindowOnlyDuringThePlay) {
  LauncherFixture f;
  f.StartUp();
  bool viewShown = false;
  bool viewCoversWindow = false;
  f.DuringPlay([&] {
    viewShown = f.launcher->Screen().isVisible();
    // geometry() is relative to the parent while rect() starts at 0,0, so they are equal only if
    // the view sits at the window's origin and has its full size.
    viewCoversWindow = f.launcher->Screen().geometry() == f.launcher->rect();
    f.game->s.StopPlay = true;
  });
  f.Button("StartButton")->click();
  EXPECT_TRUE(viewShown);
  EXPECT_TRUE(viewCoversWindow);
  EXPECT_FALSE(f.launcher->Screen().isVisible());
}

}  // namespace

namespace {

// A pass that ends with a record: the result screen ended by fire.
TEST(LauncherPlay, TheNameEntryOpensOverTheLauncherOfItsNormalSize) {
  LauncherFixture f;
  f.StartUp();
  const QRect bounds = f.launcher->geometry();
  f.DuringPlay([&] {
    // Above the fifth place score of 20 that launcher_startup_test.cpp finds in a first run's
    // table, so the pass earns an entry.
    f.game->world.Score = 999;
    f.game->world.Phase = 5;
    f.game->s.HeldFire = 1;
  });
  // Starting values are the opposite of those expected, as in DuringPlay.
  bool shown = false, fullScreen = true, frameless = true;
  QSize size;
  // Registered before the click, since the window opens and is closed again before click()
  // returns.
  f.WhenShown(f.recordWindow.get(), [&] {
    shown = true;
    fullScreen = f.launcher->isFullScreen();
    frameless = f.launcher->windowFlags().testFlag(Qt::FramelessWindowHint);
    size = f.launcher->size();
    f.recordWindow->close();
  });
  f.Button("StartButton")->click();
  ASSERT_TRUE(shown);
  EXPECT_FALSE(fullScreen);
  EXPECT_FALSE(frameless);
  EXPECT_EQ(size, bounds.size());
}

TEST(LauncherPlay, EscapeEndsThePlayWithoutARecord) {
  LauncherFixture f;
  f.StartUp();
  int runningBefore = 0;
  f.DuringPlay([&] {
    runningBefore = f.game->s.PlayRunning;
    f.game->world.Score = 999;
    QTest::keyClick(f.launcher->windowHandle(), Qt::Key_Escape);
  });
  f.Button("StartButton")->click();
  EXPECT_EQ(runningBefore, 1);
  EXPECT_EQ(f.game->s.PlayRunning, 0);
  // The 999 set during the play would have earned a record as in the test above; Escape drops it.
  EXPECT_EQ(f.game->world.Score, 0);
  EXPECT_FALSE(f.recordWindow->isVisible());
  EXPECT_TRUE(f.launcher->isVisible());
  EXPECT_FALSE(f.launcher->isFullScreen());
}

TEST(LauncherPlay, KeysOfTheWindowReachTheGameBeforeTheFocusedControl) {
  LauncherFixture f;
  f.StartUp();
  // Keys sent to the QWindow take Qt's normal route towards the focused widget. Qt's buttons use
  // the arrow keys to move between controls, so a set HeldLeft shows that the game was served
  // first.
  QWindow* window = f.launcher->windowHandle();
  QTest::keyPress(window, Qt::Key_Left);
  EXPECT_EQ(f.game->s.HeldLeft, 1);
  QTest::keyRelease(window, Qt::Key_Left);
  EXPECT_EQ(f.game->s.HeldLeft, 0);
  QTest::keyClick(window, Qt::Key_J);
  // The key must keep the check box and the game's own flag in step.
  EXPECT_TRUE(f.launcher->IsChecked(LauncherControl::CheckBox1));
  EXPECT_EQ(f.game->s.JoystickEnabled, 1);
}

TEST(LauncherPlay, ShiftCtrlSShowsTheCodeBoxWhichTurnsAScoreIntoItsLetters) {
  LauncherFixture f;
  f.StartUp();
  auto* codeBox = f.launcher->findChild<QLineEdit*>("CodeBox");
  EXPECT_FALSE(codeBox->isVisible());
  EXPECT_EQ(codeBox->text(), QStringLiteral("見たらだめ～っ！"));
  QTest::keyClick(f.launcher->windowHandle(), Qt::Key_S, Qt::ShiftModifier | Qt::ControlModifier);
  EXPECT_TRUE(codeBox->isVisible());
  EXPECT_EQ(codeBox->geometry(), QRect(108, 128, 127, 20));
  codeBox->setText(QStringLiteral("150"));
  QTest::keyClick(codeBox, Qt::Key_Return);
  // Compared with MakeProofLetters itself, so this checks that the box uses it and not which
  // letters it makes.
  EXPECT_EQ(codeBox->text().toStdString(), MakeProofLetters(150));
}

}  // namespace

namespace {

TEST(LauncherPlay, EnterOnTheFocusedStartButtonStartsAPlay) {
  LauncherFixture f;
  f.StartUp();
  bool played = false;
  f.DuringPlay([&] {
    played = true;
    f.game->s.StopPlay = true;
  });
  // Outside a dialog a QPushButton does not react to Return unless it is made a default button.
  // This call too returns only after the play.
  QTest::keyClick(f.Button("StartButton"), Qt::Key_Return);
  EXPECT_TRUE(played);
}

TEST(LauncherPlay, TheCodeBoxCalledDuringAPlayWaitsBehindItForTheLauncher) {
  LauncherFixture f;
  f.StartUp();
  auto* codeBox = f.launcher->findChild<QLineEdit*>("CodeBox");
  bool shown = false, coveredByPlay = false, focused = true;
  f.DuringPlay([&] {
    QTest::keyClick(f.launcher->windowHandle(), Qt::Key_S, Qt::ShiftModifier | Qt::ControlModifier);
    shown = codeBox->isVisible();
    // childAt() gives the topmost visible child at a point, so any other answer means that
    // something lies over the box.
    coveredByPlay = f.launcher->childAt(codeBox->geometry().center()) != codeBox;
    focused = f.launcher->focusWidget() == codeBox;
    f.game->s.PauseRequested = 0;  // the chord's S asks for a pause as well
    f.game->s.StopPlay = true;
  });
  f.Button("StartButton")->click();
  EXPECT_TRUE(shown);
  EXPECT_TRUE(coveredByPlay);
  EXPECT_FALSE(focused);
  // The focus withheld during the play has been handed over once it ended.
  EXPECT_EQ(f.launcher->focusWidget(), codeBox);
  EXPECT_EQ(f.launcher->childAt(codeBox->geometry().center()), codeBox);
}

}  // namespace
