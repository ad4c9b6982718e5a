/*
 * Drives the launcher window through trace replays and training plays and checks the overlay text,
 * the shown pixels and the game state. A call that starts a play, such as a button click, an
 * action's trigger or ReplayTraceFile, returns only when the play is over. So each test first
 * hands its mid-play actions to the fixture and starts the play afterwards. The actions store what
 * they see in locals captured by reference, and they bring the play to its end through the game
 * state, usually with StopPlay. The expectations after the start call then read those locals.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QRegularExpression>
#include <QTimer>
#include <QWindow>
#include <filesystem>
#include <fstream>
#include <map>

#include "frontend/frontend_fixture.h"
#include "frontend/play_view.h"
#include "frontend/qtest.h"
#include "play/training.h"
#include "support/headless_program.h"

namespace {

namespace fs = std::filesystem;

// Every file of a folder and its bytes.
std::map<std::string, std::string> FolderContents(const std::string& folder) {
  // Keyed by path, so comparing two of these maps shows an added, a removed and a rewritten file
  // alike. Empty folders leave no trace in it.
  std::map<std::string, std::string> contents;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    contents[entry.path().string()] = std::string(std::istreambuf_iterator<char>(in), {});
  }
  return contents;
}

// The frame number the overlay shows, or INT32_MIN without one.
int32_t OverlayFrame(LauncherFixture& f) {
  // The optional minus matters because a play's frame numbers can start below zero: "フレーム -12"
  // gives -12, not 12.
  static const QRegularExpression frame(QStringLiteral("フレーム (-?\\d+)"));
  const QRegularExpressionMatch match = frame.match(f.launcher->Screen().overlayText());
  return match.hasMatch() ? match.captured(1).toInt() : INT32_MIN;
}

// The window's view with its overlay, for a look at it: review/overlay.png in the build folder.
void SaveForReview(PlayView& view) {
  const fs::path folder = fs::path(TESSARA_GAME_DIR).parent_path() / "review";
  fs::create_directories(folder);
  view.grab().save(QString::fromStdString((folder / "overlay.png").string()));
}

// One of the training button's choices.
void TrainFrom(LauncherFixture& f, const char* action) {
  // The name must be an existing action's object name, since findChild gives null for an unknown
  // one.
  f.launcher->findChild<QAction*>(action)->trigger();
}

void Click(LauncherFixture& f, Qt::Key key) {
  // The key goes to the native window, not straight to a widget, so it takes the window's own way
  // to whatever handles it. The window must already exist, which StartUp sees to.
  QTest::keyClick(f.launcher->windowHandle(), key);
}

// The first place's trace: the clearing run's inputs, recorded headless.
class TrainingWindowTest : public ::testing::Test {
 protected:
  // A failed recording ends SetUp with a fatal failure, and gtest then skips the test body, so no
  // test replays a missing trace.
  void SetUp() override {
    const RunResult run = RunHeadlessProgram(
        f.folder, "--keys " + std::string(TESSARA_SOURCE_DIR) +
                      "/tests/data/clear_stage.keys --save-trace " + f.Path("tr.dat"));
    ASSERT_TRUE(run.exited && run.status == 0) << run.output;
    f.StartUp();
  }

  // `steps` run one after another, each `ms` after the one before, inside the play.
  void Steps(int ms, std::vector<std::function<void()>> steps) {
    // The callback outlives this call, so it holds copies of its own. The index sits behind a
    // shared pointer because a lambda's captured copies are const inside it.
    auto at = std::make_shared<size_t>(0);
    auto* timer = new QTimer(f.launcher.get());
    QObject::connect(timer, &QTimer::timeout, timer, [timer, at, steps] {
      // The index moves on before the step runs, so a timeout that arrives during a step would
      // start the next one, not repeat this one. `steps` must not be empty.
      steps[(*at)++]();
      if (*at == steps.size()) timer->stop();
    });
    // The timer starts only once the play runs, so start-up time doesn't eat into the first
    // interval.
    f.DuringPlay([timer, ms] { timer->start(ms); });
  }

  LauncherFixture f;
};

TEST_F(TrainingWindowTest, TheReplayPausesStepsSpeedsUpAndSeeksAsTheOverlaySays) {
  int32_t paused = 0, stillPaused = 0, stepped = 0, seeked = 0, resumed = 0;
  QString speedShown;
  // Each step reads the result of the key pressed in the step before; the 150 ms between them give
  // the play time to act on it and redraw the overlay.
  Steps(150, {
                 [&] { Click(f, Qt::Key_Space); },
                 [&] { paused = OverlayFrame(f); },
                 [&] {
                   // A whole interval has passed since `paused` was read, so an equal number means
                   // the pause holds.
                   stillPaused = OverlayFrame(f);
                   Click(f, Qt::Key_Period);
                 },
                 [&] {
                   stepped = OverlayFrame(f);
                   Click(f, Qt::Key_Right);
                 },
                 [&] {
                   seeked = OverlayFrame(f);
                   Click(f, Qt::Key_3);
                 },
                 [&] {
                   speedShown = f.launcher->Screen().overlayText();
                   SaveForReview(f.launcher->Screen());
                   Click(f, Qt::Key_Space);
                 },
                 [&] {
                   resumed = OverlayFrame(f);
                   f.game->s.StopPlay = true;
                 },
             });
  f.Button("ReplayButton")->click();
  // Without an overlay OverlayFrame gives INT32_MIN, which stops the test here before the
  // comparisons below could agree by accident.
  ASSERT_GT(paused, -50);
  EXPECT_EQ(stillPaused, paused);
  EXPECT_EQ(stepped, paused + 1);
  // Integer division makes this 111 frames: paused at 10, the step shows 11 and the seek must land
  // on 122.
  EXPECT_EQ(seeked, stepped + 5000 / 45);
  EXPECT_TRUE(speedShown.contains(QStringLiteral("×4"))) << speedShown.toStdString();
  // Only the direction is checked, as the number of frames that pass in one interval depends on
  // the machine.
  EXPECT_GT(resumed, seeked);
  EXPECT_EQ(f.game->training, nullptr);
  EXPECT_TRUE(f.launcher->Screen().overlayText().isEmpty());
}

TEST_F(TrainingWindowTest, TheOverlayIsNeverPartOfTheShownFrame) {
  std::vector<uint8_t> withOverlay, without;
  QString shownText;
  Steps(150, {
                 [&] { Click(f, Qt::Key_Space); },
                 [&] {
                   // The replay is paused by now, so both pixel copies are of the same frame and
                   // only the overlay differs between them.
                   PlayView& view = f.launcher->Screen();
                   shownText = view.overlayText();
                   withOverlay.assign(view.ShownPixels().begin(), view.ShownPixels().end());
                   const QImage grabbed = view.grab().toImage();
                   // Brought to the grabbed image's format first, so that the comparison is about
                   // the contents and not the pixel layout.
                   const QImage picture = view.Picture().convertToFormat(grabbed.format());
                   // On the window the overlay covers part of the picture ...
                   EXPECT_NE(grabbed.copy(view.PictureRect()), picture);
                   view.SetOverlayText({});
                   without.assign(view.ShownPixels().begin(), view.ShownPixels().end());
                   f.game->s.StopPlay = true;
                 },
             });
  f.Button("ReplayButton")->click();
  EXPECT_TRUE(shownText.startsWith(QStringLiteral("フレーム "))) << shownText.toStdString();
  // ... but the frame itself, which F12 and videos save, never holds it.
  ASSERT_FALSE(withOverlay.empty());
  EXPECT_EQ(withOverlay, without);
}

TEST_F(TrainingWindowTest, ATraceNamedOnTheCommandLineReplaysWithTheOverlay) {
  int32_t first = INT32_MIN, later = INT32_MIN;
  Steps(200, {
                 [&] { first = OverlayFrame(f); },
                 [&] {
                   later = OverlayFrame(f);
                   f.game->s.StopPlay = true;
                 },
             });
  EXPECT_TRUE(f.launcher->ReplayTraceFile(f.Path("tr.dat")));
  ASSERT_GT(first, INT32_MIN);
  EXPECT_GT(later, first);
  EXPECT_EQ(f.game->training, nullptr);
}

TEST_F(TrainingWindowTest, ATraceNamedOnTheCommandLineThatIsNoTracePlaysNothing) {
  std::ofstream(f.Path("short.dat"), std::ios::binary) << "not a trace";
  bool played = false;
  // Normally never called. If a play did start, this would note it and end it at once.
  f.DuringPlay([&] {
    played = true;
    f.game->s.StopPlay = true;
  });
  for (const std::string& name : {f.Path("missing.dat"), f.Path("short.dat")}) {
    EXPECT_FALSE(f.launcher->ReplayTraceFile(name)) << name;
  }
  EXPECT_FALSE(played);
  EXPECT_EQ(f.game->s.ReplayMode, 0);
}

TEST_F(TrainingWindowTest, TheTrainingButtonOffersTheStartEachSectionAndATrace) {
  // The click returns while the menu is still open, so the test can look at it and must hide it
  // itself.
  f.Button("TrainingButton")->click();
  auto* menu = f.launcher->findChild<QMenu*>("TrainingMenu");
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->isVisible());
  EXPECT_EQ(menu->actions().size(), 1 + 3 + 1);
  menu->hide();
  EXPECT_EQ(f.game->s.PlayRunning, 0);
}

TEST_F(TrainingWindowTest, ASectionChoiceTakesOverAtThatSectionsStart) {
  const struct {
    const char* action;
    int32_t start;
  } cases[] = {
      {"TrainingFromSection1Action", 801},
      {"TrainingFromSection2Action", 1201},
      {"TrainingFromSection3Action", 2281},
  };
  for (const auto& c : cases) {
    int32_t shown = INT32_MIN;
    bool tookOver = false;
    // The first overlay drawn after the take-over, a frame or two late at most on a busy machine.
    f.RunWhen(
        [&] {
          // Outside a training play the pointer is null, so it is tested first. The last condition
          // waits until the overlay has caught up with the game's current frame.
          return f.game->training && f.game->training->TookOver() &&
                 OverlayFrame(f) == f.game->s.FrameNo;
        },
        [&] {
          shown = OverlayFrame(f);
          tookOver = f.game->s.ReplayMode == 0;
          f.game->s.StopPlay = true;
        });
    TrainFrom(f, c.action);
    // If the take-over never came, `shown` is still INT32_MIN and fails here. For section 1 the
    // frames 801 to 803 pass.
    EXPECT_GE(shown, c.start) << c.action;
    EXPECT_LE(shown, c.start + 2) << c.action;
    EXPECT_TRUE(tookOver) << c.action;
  }
}

TEST(TrainingWindow, TheTrainingButtonPlaysWithTheToolsAndKeepsNoRecord) {
  LauncherFixture f;
  f.StartUp();
  // Taken after StartUp, so files written by start-up itself don't count as changes.
  const auto before = FolderContents(f.folder);
  bool trained = false;
  QString overlay;
  f.DuringPlay([&] {
    trained = f.game->training != nullptr;
    overlay = f.launcher->Screen().overlayText();
    // StopPlay is left alone here; score, phase and held fire are set instead, so the play that
    // must leave no record is one with points.
    f.game->world.Score = 999;
    f.game->world.Phase = 5;
    f.game->s.HeldFire = 1;
  });
  TrainFrom(f, "TrainingFromStartAction");
  EXPECT_TRUE(trained);
  EXPECT_TRUE(overlay.contains(QStringLiteral("区間"))) << overlay.toStdString();
  EXPECT_FALSE(f.recordWindow->isVisible());
  EXPECT_EQ(f.game->training, nullptr);
  EXPECT_EQ(FolderContents(f.folder), before);
}

TEST(TrainingWindow, TabAndHOfTheWindowReachTheTrainingPlay) {
  LauncherFixture f;
  f.StartUp();
  bool slow = false, hits = false;
  f.DuringPlay([&] {
    Click(f, Qt::Key_Tab);
    Click(f, Qt::Key_H);
    // Read straight after the key clicks, so both keys must take effect before Click returns.
    slow = f.game->training->SlowMotion();
    hits = f.game->training->ShowHits();
    f.game->s.StopPlay = true;
  });
  TrainFrom(f, "TrainingFromStartAction");
  EXPECT_TRUE(slow);
  EXPECT_TRUE(hits);
}

TEST(TrainingWindow, ANormalPlayHasNoToolsAndNoOverlay) {
  LauncherFixture f;
  f.StartUp();
  // Both locals start as the opposite of what is expected, so a callback that never ran fails the
  // test.
  bool trained = true;
  QString overlay = QStringLiteral("unset");
  f.DuringPlay([&] {
    trained = f.game->training != nullptr;
    overlay = f.launcher->Screen().overlayText();
    f.game->s.StopPlay = true;
  });
  f.Button("StartButton")->click();
  EXPECT_FALSE(trained);
  EXPECT_TRUE(overlay.isEmpty());
}

}  // namespace
