/*
 * Tests the window that lists saved traces: copying, renaming, deleting, replaying and exporting
 * them as video, and the launcher buttons that lead to a replay. Clicking RewardButton opens the
 * chooser as a modal window, so the steps to take in it are registered beforehand and run inside
 * that click. Menus, file dialogs and plays opened from the chooser nest further loops, each with
 * its own step waiting for it. Every such step has to end its window or play, or the outer click
 * would not return.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include "frontend/frontend_fixture.h"
#include "frontend/qtest.h"
//
#include <QApplication>
#include <QFileDialog>
#include <QMenu>
#include <QProgressDialog>

#include "records/messages.h"
#include "support/run_headless.h"
#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;

// A started launcher with the chooser unlocked and a trace file for each of the two modes. The
// helpers find the chooser's widgets by object name.
struct ChooserFixture : LauncherFixture {
  ChooserFixture() {
    StartUp();
    // Without this RewardButton only shows a message, as TheRewardIsLockedBelowAFirstPlaceOf300
    // checks.
    game->records.RewardUnlocked = 1;
    // The two files are filled with different bytes, so a test can tell which one was used.
    WriteBytes(Path("tr.dat"), std::vector<unsigned char>(10000, 0x64));
    WriteBytes(Path("tr_ren.dat"), std::vector<unsigned char>(10000, 0x46));
  }
  template <typename T>
  T* Child(const char* name) {
    return traceChooser->findChild<T*>(name);
  }
  QPushButton* ChooserButton(const char* name) { return Child<QPushButton>(name); }
  QStringList Listed() {
    QStringList names;
    auto* list = Child<QListWidget>("TraceList");
    for (int i = 0; i < list->count(); ++i) names << list->item(i)->text();
    return names;
  }
  void Select(const QString& name) {
    auto* list = Child<QListWidget>("TraceList");
    const auto items = list->findItems(name, Qt::MatchExactly);
    // ASSERT leaves only this function, not the calling test; it keeps items[0] from being read on
    // an empty list.
    ASSERT_EQ(items.size(), 1) << name.toStdString();
    list->setCurrentItem(items[0]);
    // setCurrentItem does not send itemClicked, which a real click would, so it is sent by hand.
    emit list->itemClicked(items[0]);
  }
};

TEST(TraceChooser, CopiesRenamesAndDeletesTraces) {
  ChooserFixture f;
  QStringList afterCopy, afterRename, afterDelete, practiceList;
  QString typedName;
  f.WhenShown(f.traceChooser.get(), [&] {
    f.ChooserButton("AddOwnTraceButton")->click();
    afterCopy = f.Listed();
    f.Select(QStringLiteral("My_Trace.tr"));
    // Picking a trace puts its name into the box, ready to be edited.
    typedName = f.Child<QLineEdit>("NewNameBox")->text();
    // The wrong ending is deliberate: the file must come out as best.tr, not best.dat.
    f.Child<QLineEdit>("NewNameBox")->setText(QStringLiteral("best.dat"));
    f.ChooserButton("RenameButton")->click();
    afterRename = f.Listed();
    f.Select(QStringLiteral("best.tr"));
    f.ChooserButton("DeleteButton")->click();
    afterDelete = f.Listed();
    // Switches the list to the other mode, whose traces end in .trr; the same button then adds
    // My_Trace.trr.
    f.Child<QCheckBox>("PracticeBox")->click();
    f.ChooserButton("AddOwnTraceButton")->click();
    practiceList = f.Listed();
    // Closes the modal chooser, so that the click on RewardButton below returns.
    f.ChooserButton("CancelButton")->click();
  });
  f.Button("RewardButton")->click();
  EXPECT_EQ(afterCopy, QStringList{QStringLiteral("My_Trace.tr")});
  EXPECT_EQ(typedName, QStringLiteral("My_Trace.tr"));
  EXPECT_EQ(afterRename, QStringList{QStringLiteral("best.tr")});
  EXPECT_TRUE(afterDelete.isEmpty());
  EXPECT_FALSE(fs::exists(f.Path("best.tr")));
  EXPECT_EQ(practiceList, QStringList{QStringLiteral("My_Trace.trr")});
  EXPECT_EQ(f.game->s.ReplayMode, 0);
  EXPECT_EQ(f.game->s.PlayRunning, 0);
}

TEST(TraceChooser, StartWithoutAChoiceSaysSoAndStaysOpen) {
  ChooserFixture f;
  bool stillOpen = false;
  f.WhenShown(f.traceChooser.get(), [&] {
    f.ChooserButton("StartButton")->click();
    stillOpen = f.traceChooser->isVisible();
    f.traceChooser->close();
  });
  // Drops earlier messages, since exactly one is expected below.
  f.host.messages.clear();
  f.Button("RewardButton")->click();
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(f.host.messages, std::vector<std::string>{messages::kNoTraceChosen});
}

TEST(TraceChooser, OpensBesideTheLauncher) {
  ChooserFixture f;
  QPoint at;
  f.WhenShown(f.traceChooser.get(), [&] {
    // Read while the window is open, where the launcher has placed it: 50 to the right and 100
    // down.
    at = f.traceChooser->pos();
    f.traceChooser->close();
  });
  f.Button("RewardButton")->click();
  EXPECT_EQ(at, f.launcher->pos() + QPoint(50, 100));
  EXPECT_EQ(f.traceChooser->windowTitle(), QStringLiteral("「Tessara」トレース"));
}

TEST(TraceChooser, StartReplaysThePickedTraceInItsModeAndGivesTheModeBack) {
  ChooserFixture f;
  // The .trr ending makes the copy show up once PracticeBox is ticked.
  fs::copy_file(f.Path("tr_ren.dat"), f.Path("mine.trr"));
  int replayMode = 0, practiceMode = 0, playRunning = 0;
  f.WhenShown(f.traceChooser.get(), [&] {
    f.Child<QCheckBox>("PracticeBox")->click();
    f.Select(QStringLiteral("mine.trr"));
    // Registered before StartButton is clicked, because the play runs within that click.
    f.DuringPlay([&] {
      replayMode = f.game->s.ReplayMode;
      practiceMode = f.game->s.PracticeMode;
      playRunning = f.game->s.PlayRunning;
      f.game->s.StopPlay = true;
    });
    // Nothing closes the chooser here: starting a replay has to do so itself, or RewardButton's
    // click would hang.
    f.ChooserButton("StartButton")->click();
  });
  f.Button("RewardButton")->click();
  EXPECT_EQ(playRunning, 1);
  EXPECT_EQ(replayMode, 1);
  EXPECT_EQ(practiceMode, 1);
  EXPECT_EQ(f.game->records.TraceFileName, "mine.trr");
  // Shows that the moves were loaded from the picked file.
  EXPECT_EQ(f.game->trace.TraceMoveX[1], 6);
  // PracticeMode was 1 during the replay only; the launcher's own setting is back afterwards.
  EXPECT_EQ(f.game->s.PracticeMode, 0);
  EXPECT_EQ(f.game->s.ReplayMode, 0);
}

TEST(LauncherButtons, TheRewardIsLockedBelowAFirstPlaceOf300) {
  LauncherFixture f;
  f.StartUp();
  f.host.messages.clear();
  f.Button("RewardButton")->click();
  EXPECT_EQ(f.host.messages, std::vector<std::string>{messages::kRewardLocked});
  EXPECT_FALSE(f.traceChooser->isVisible());
}

TEST(LauncherButtons, ReplayingTheFirstPlaceNeedsItsTrace) {
  LauncherFixture f;
  f.StartUp();
  f.host.messages.clear();
  f.Button("ReplayButton")->click();
  EXPECT_EQ(f.host.messages, std::vector<std::string>{messages::kNoFirstPlaceTrace});

  // Now the file exists, so the same button starts a replay instead of showing the message.
  WriteBytes(f.Path("tr.dat"), std::vector<unsigned char>(10000, 0));
  int replayMode = 0;
  f.DuringPlay([&] {
    replayMode = f.game->s.ReplayMode;
    f.game->s.StopPlay = true;
  });
  f.Button("ReplayButton")->click();
  EXPECT_EQ(replayMode, 1);
  EXPECT_EQ(f.game->s.ReplayMode, 0);
}

QProgressDialog* ShownProgressDialog() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    auto* progress = qobject_cast<QProgressDialog*>(window);
    // Hidden ones are passed over: a QProgressDialog can exist for a while before it shows itself.
    if (progress != nullptr && progress->isVisible()) return progress;
  }
  return nullptr;
}

// Copies `traceBytes` into the chooser as "My_Trace.tr", right-clicks it, takes
// "動画として書き出す…", saves as `out` and, when `cancel`, presses the progress
// dialog's cancel button, or Escape, as soon as it shows.
enum class Cancel { No, Button, EscapeKey };
// The steps are registered from the inside out: menu, file dialog, then chooser. Each window
// blocks the code that opened it, so its step must be waiting before the window appears. The click
// on RewardButton at the end sets it all going and returns when the chooser has closed.
void ExportFromChooser(ChooserFixture& f, const std::vector<unsigned char>& traceBytes,
                       const std::string& out, Cancel cancel) {
  WriteBytes(f.Path("tr.dat"), traceBytes);
  f.RunWhen([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; },
            [] {
              QWidget* menu = QApplication::activePopupWidget();
              // No entry is marked when the menu opens; Down marks the first one and Return takes
              // it.
              QTest::keyClick(menu, Qt::Key_Down);
              QTest::keyClick(menu, Qt::Key_Return);
            });
  f.RunWhen([] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()) != nullptr; },
            [&f, out, cancel] {
              auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
              // Typed into the name box, as a player would: selectFile leaves the
              // box alone once it has the focus, which a busy machine may give it
              // first, and the dialog would then save under the suggested name.
              dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
                  ->setText(QString::fromStdString(out));
              QMetaObject::invokeMethod(dialog, "accept");  // protected in QFileDialog
              if (cancel == Cancel::No) return;
              // Registered only now, as the progress dialog comes after the file dialog has been
              // accepted. It also keeps this step from waiting on when nothing is to be cancelled.
              f.RunWhen([] { return ShownProgressDialog() != nullptr; },
                        [cancel] {
                          QProgressDialog* progress = ShownProgressDialog();
                          // The only push button in the dialog is its cancel button, so no name is
                          // needed to find it.
                          if (cancel == Cancel::Button)
                            progress->findChild<QPushButton*>()->click();
                          if (cancel == Cancel::EscapeKey)
                            QTest::keyClick(progress, Qt::Key_Escape);
                        });
            });
  f.WhenShown(f.traceChooser.get(), [&f] {
    f.ChooserButton("AddOwnTraceButton")->click();
    auto* list = f.Child<QListWidget>("TraceList");
    const auto items = list->findItems(QStringLiteral("My_Trace.tr"), Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1);
    // Stands in for the right click. The position is the middle of the item within the list, from
    // which the item is found.
    emit list->customContextMenuRequested(list->visualItemRect(items[0]).center());
    // Reached when the menu and the export it started are done, and closes the chooser.
    f.ChooserButton("CancelButton")->click();
  });
  f.Button("RewardButton")->click();
}

// A file that cannot be opened gives an empty vector, so a missing video fails the size check
// instead of going unnoticed.
std::vector<unsigned char> FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(TraceChooser, RightClickExportsATraceAsAVideo) {
  ChooserFixture f;
  // A short recorded play: its replay block ends the replay after 20 frames.
  ASSERT_EQ(RunTessara({"--frames", "20", "--save-trace", f.Path("short.tr")}), 0);
  ExportFromChooser(f, FileBytes(f.Path("short.tr")), f.Path("replay.mkv"), Cancel::No);
  const std::vector<unsigned char> video = FileBytes(f.Path("replay.mkv"));
  // Also makes sure there are four bytes to compare below.
  ASSERT_GT(video.size(), 1000u);
  EXPECT_EQ(std::vector<unsigned char>(video.begin(), video.begin() + 4),
            (std::vector<unsigned char>{0x1A, 0x45, 0xDF, 0xA3}));  // a Matroska file
  // The .part file holds the video only while it is being written.
  EXPECT_FALSE(fs::exists(f.Path("replay.mkv.part")));
}

TEST(TraceChooser, ACancelledVideoExportLeavesNoFile) {
  // Both ways out of the progress dialog must clean up alike, each tried with a fixture of its
  // own.
  for (Cancel cancel : {Cancel::Button, Cancel::EscapeKey}) {
    ChooserFixture f;
    // A trace without a replay block plays on for thousands of frames.
    ExportFromChooser(f, std::vector<unsigned char>(10000, 0x64), f.Path("long.mkv"), cancel);
    // The cast is there for the message: a scoped enum does not turn into a number by itself.
    EXPECT_FALSE(fs::exists(f.Path("long.mkv"))) << static_cast<int>(cancel);
    // Neither the finished name nor the partial file may stay behind.
    EXPECT_FALSE(fs::exists(f.Path("long.mkv.part")));
  }
}

}  // namespace
