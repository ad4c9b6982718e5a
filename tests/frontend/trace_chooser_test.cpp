#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>
#include <filesystem>

#include "frontend/frontend_fixture.h"
#include "frontend/qtest.h"
#include "records/messages.h"
#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;

struct ChooserFixture : LauncherFixture {
  ChooserFixture() {
    StartUp();
    game->records.RewardUnlocked = 1;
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
    auto* list = Child<QListWidget>("FileListBox1");
    for (int i = 0; i < list->count(); ++i) names << list->item(i)->text();
    return names;
  }
  void Select(const QString& name) {
    auto* list = Child<QListWidget>("FileListBox1");
    const auto items = list->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1) << name.toStdString();
    list->setCurrentItem(items[0]);
    emit list->itemClicked(items[0]);
  }
};

TEST(TraceChooser, CopiesRenamesAndDeletesTraces) {
  ChooserFixture f;
  QStringList afterCopy, afterRename, afterDelete, practiceList;
  QString typedName;
  f.WhenShown(f.traceChooser.get(), [&] {
    f.ChooserButton("BitBtn3")->click();
    afterCopy = f.Listed();
    f.Select(QStringLiteral("My_Trace.tr"));
    typedName = f.Child<QLineEdit>("Edit1")->text();
    f.Child<QLineEdit>("Edit1")->setText(QStringLiteral("best.dat"));
    f.ChooserButton("BitBtn4")->click();
    afterRename = f.Listed();
    f.Select(QStringLiteral("best.tr"));
    f.ChooserButton("BitBtn5")->click();
    afterDelete = f.Listed();
    f.Child<QCheckBox>("CheckBox1")->click();
    f.ChooserButton("BitBtn3")->click();
    practiceList = f.Listed();
    f.ChooserButton("BitBtn2")->click();
  });
  f.Button("BitBtn2")->click();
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
    f.ChooserButton("BitBtn1")->click();
    stillOpen = f.traceChooser->isVisible();
    f.traceChooser->close();
  });
  f.host.messages.clear();
  f.Button("BitBtn2")->click();
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(f.host.messages, std::vector<std::string>{messages::kNoTraceChosen});
}

TEST(TraceChooser, OpensBesideTheLauncher) {
  ChooserFixture f;
  QPoint at;
  f.WhenShown(f.traceChooser.get(), [&] {
    at = f.traceChooser->pos();
    f.traceChooser->close();
  });
  f.Button("BitBtn2")->click();
  EXPECT_EQ(at, f.launcher->pos() + QPoint(50, 100));
  EXPECT_EQ(f.traceChooser->windowTitle(), QStringLiteral("「Tessara」トレース"));
}

TEST(TraceChooser, StartReplaysThePickedTraceInItsModeAndGivesTheModeBack) {
  ChooserFixture f;
  fs::copy_file(f.Path("tr_ren.dat"), f.Path("mine.trr"));
  int replayMode = 0, practiceMode = 0, playRunning = 0;
  f.WhenShown(f.traceChooser.get(), [&] {
    f.Child<QCheckBox>("CheckBox1")->click();
    f.Select(QStringLiteral("mine.trr"));
    f.DuringPlay([&] {
      replayMode = f.game->s.ReplayMode;
      practiceMode = f.game->s.PracticeMode;
      playRunning = f.game->s.PlayRunning;
      f.game->s.StopPlay = true;
    });
    f.ChooserButton("BitBtn1")->click();
  });
  f.Button("BitBtn2")->click();
  EXPECT_EQ(playRunning, 1);
  EXPECT_EQ(replayMode, 1);
  EXPECT_EQ(practiceMode, 1);
  EXPECT_EQ(f.game->records.TraceFileName, "mine.trr");
  EXPECT_EQ(f.game->trace.TraceMoveX[1], 6);
  EXPECT_EQ(f.game->s.PracticeMode, 0);
  EXPECT_EQ(f.game->s.ReplayMode, 0);
}

TEST(LauncherButtons, TheRewardIsLockedBelowAFirstPlaceOf300) {
  LauncherFixture f;
  f.StartUp();
  f.host.messages.clear();
  f.Button("BitBtn2")->click();
  EXPECT_EQ(f.host.messages, std::vector<std::string>{messages::kRewardLocked});
  EXPECT_FALSE(f.traceChooser->isVisible());
}

TEST(LauncherButtons, ReplayingTheFirstPlaceNeedsItsTrace) {
  LauncherFixture f;
  f.StartUp();
  f.host.messages.clear();
  f.Button("Button10")->click();
  EXPECT_EQ(f.host.messages, std::vector<std::string>{messages::kNoFirstPlaceTrace});

  WriteBytes(f.Path("tr.dat"), std::vector<unsigned char>(10000, 0));
  int replayMode = 0;
  f.DuringPlay([&] {
    replayMode = f.game->s.ReplayMode;
    f.game->s.StopPlay = true;
  });
  f.Button("Button10")->click();
  EXPECT_EQ(replayMode, 1);
  EXPECT_EQ(f.game->s.ReplayMode, 0);
}

}  // namespace
