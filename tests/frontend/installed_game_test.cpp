// The launcher of an installed copy: pictures, texts and sounds come from the
// data folder, and every file it writes, traces included, from the per-user folder.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <filesystem>

#include "frontend/frontend_fixture.h"
#include "platform/game_place.h"
#include "records/trace_chooser.h"
#include "support/test_support.h"

namespace fs = std::filesystem;

namespace {

TEST(InstalledGame, DataIsReadFromShareAndEverythingWrittenGoesToThePerUserFolder) {
  LauncherFixture f;
  // The fixture's folder stands in for share/tessara.
  const std::string user = MakeTempDir();
  const GamePlace installed{f.folder, user};
  WriteBytes(user + "/friend.tr", std::vector<unsigned char>(10000, 0));
  WriteBytes(user + "/tr.dat", std::vector<unsigned char>(10000, 0));

  f.launcher->StartUp(installed);
  f.launcher->StartupTimerFired();
  EXPECT_FALSE(f.launcher->findChild<QLabel*>("TitlePicture")->pixmap().isNull());
  f.Button("ControlsButton")->click();
  EXPECT_TRUE(f.textWindow->isVisible());
  EXPECT_TRUE(fs::exists(user + "/tivx_sht.dat"));
  EXPECT_EQ(ListTraceFiles(false), std::vector<std::string>{"friend.tr"});
  AddOwnTrace(false);
  EXPECT_TRUE(fs::exists(user + "/My_Trace.tr"));
  f.launcher->ShutDown();
  EXPECT_TRUE(fs::exists(user + "/settei.dat"));
  EXPECT_FALSE(fs::exists(f.folder + "/settei.dat"));
  EXPECT_FALSE(fs::exists(f.folder + "/tivx_sht.dat"));
}

TEST(InstalledGame, WithNowhereToWriteThePlayerIsToldOnceAndNothingIsWritten) {
  LauncherFixture f;
  f.launcher->StartUp(GamePlace{f.folder, ""});
  ASSERT_EQ(f.host.messages.size(), 2u);  // the sound warning, then this one
  EXPECT_EQ(f.host.messages[1],
            "記録を保存できる場所がありません。今回の得点や設定は保存されません。");
  EXPECT_FALSE(f.launcher->findChild<QLabel*>("ScenePicture")->pixmap().isNull());
  f.launcher->ShutDown();
  for (const char* name : {"tivx_sht.dat", "settei.dat"}) {
    EXPECT_FALSE(fs::exists(f.Path(name))) << name;
  }
}

}  // namespace
