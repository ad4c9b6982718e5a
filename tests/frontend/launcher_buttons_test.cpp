/*
 * Drives the launcher's buttons and boxes through Qt clicks and direct calls, then looks for the
 * effect in the game state, the loaded records, the files in the fixture's folder and the messages
 * the host collected. A test starts the fixture up first, since the clicks work on the tables and
 * settings that start-up prepares. The ranking tests swap in a recorder for the page opener, so
 * they can check the path handed on.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <filesystem>

#include "frontend/frontend_fixture.h"
#include "frontend/qtest.h"
#include "records/messages.h"
#include "support/test_support.h"

namespace {

class RecordingOpener : public PageOpener {
 public:
  bool OpenPage(const std::string& path) override {
    opened.push_back(path);
    return true;
  }
  std::vector<std::string> opened;
};

TEST(LauncherButtons, TheRankingButtonWritesThePageAndHandsItOn) {
  LauncherFixture f;
  f.StartUp();
  RecordingOpener opener;
  f.launcher->SetPageOpener(&opener);
  // Start-up can leave a message of its own, such as the one about missing sound, so the list is
  // emptied to make the last check cover the click alone.
  f.host.messages.clear();
  f.Button("RankingButton")->click();
  ASSERT_EQ(opener.opened.size(), 1u);
  EXPECT_EQ(std::filesystem::path(opener.opened[0]).filename(), "score.htm");
  EXPECT_FALSE(ReadBytes(f.Path("score.htm")).empty());
  EXPECT_TRUE(f.host.messages.empty());
}

TEST(LauncherButtons, TheRankingButtonRefusesAnAlteredTable) {
  LauncherFixture f;
  f.StartUp();
  RecordingOpener opener;
  f.launcher->SetPageOpener(&opener);
  // The table is altered on disk after start-up, so the refusal shows that the click judges the
  // file as it is now.
  std::vector<unsigned char> table = ReadBytes(f.Path("tivx_sht.dat"));
  table[1] = '9';  // row 1 now claims 9100 points under the old proof code
  WriteBytes(f.Path("tivx_sht.dat"), table);
  f.host.messages.clear();
  f.Button("RankingButton")->click();
  EXPECT_TRUE(opener.opened.empty());
  EXPECT_EQ(f.host.messages, std::vector<std::string>{messages::kProofRefused});
  EXPECT_FALSE(std::filesystem::exists(f.Path("score.htm")));
}

TEST(LauncherButtons, TheEasyBoxShowsItsBannerAndSwapsTheRecordTable) {
  LauncherFixture f;
  f.StartUp();
  auto* easy = f.launcher->findChild<QCheckBox*>("PracticeBox");
  auto* banner = f.launcher->findChild<QLabel*>("PracticeBanner");
  WriteBytes(f.Path("rensyu.dat"), ReadBytes(f.Path("tivx_sht.dat")));
  std::vector<unsigned char> practice = ReadBytes(f.Path("rensyu.dat"));
  // Offset 124 begins the fifth row, and the four digits after its first byte are the score: 0055
  // loads as 55, which tells this table from the normal one with its 20.
  practice[124 + 1] = '0';
  practice[124 + 2] = '0';
  practice[124 + 3] = '5';
  practice[124 + 4] = '5';
  WriteBytes(f.Path("rensyu.dat"), practice);
  easy->click();
  EXPECT_TRUE(banner->isVisible());
  EXPECT_EQ(f.game->s.PracticeMode, 1);
  EXPECT_EQ(f.game->records.FifthPlaceScore, 55);
  easy->click();
  EXPECT_FALSE(banner->isVisible());
  EXPECT_EQ(f.game->s.PracticeMode, 0);
  EXPECT_EQ(f.game->records.FifthPlaceScore, 20);
}

TEST(LauncherButtons, TheJoystickBoxSetsTheJoystickFlag) {
  LauncherFixture f;
  f.StartUp();
  auto* joystick = f.launcher->findChild<QCheckBox*>("JoystickBox");
  joystick->click();
  EXPECT_EQ(f.game->s.JoystickEnabled, 1);
  joystick->click();
  EXPECT_EQ(f.game->s.JoystickEnabled, 0);
}

TEST(LauncherButtons, DoubleClickingTheEditionLabelHidesTheReplayCaption) {
  LauncherFixture f;
  f.StartUp();
  EXPECT_EQ(f.game->s.ReplayCaptionShown, 1);
  QTest::mouseDClick(f.launcher->findChild<QLabel*>("EditionLabel"), Qt::LeftButton);
  EXPECT_EQ(f.game->s.ReplayCaptionShown, 0);
}

TEST(LauncherButtons, HiddenBoxesKeepTheirStateAndAreSaved) {
  LauncherFixture f;
  f.StartUp();
  f.launcher->SetChecked(LauncherControl::CheckBox2, true);
  f.launcher->SetChecked(LauncherControl::CheckBox3, false);
  f.launcher->SetChecked(LauncherControl::CheckBox6, true);
  EXPECT_TRUE(f.launcher->IsChecked(LauncherControl::CheckBox2));
  EXPECT_FALSE(f.launcher->IsChecked(LauncherControl::CheckBox3));
  EXPECT_FALSE(f.launcher->IsChecked(LauncherControl::CheckBox5));
  f.launcher->ShutDown();
  // Byte 5 is the default speed, left on. Byte 2, on by default, goes off with CheckBox3, and
  // bytes 1 and 9 come from the two boxes switched on.
  const std::vector<unsigned char> expected{0, 1, 0, 0, 0, 1, 0, 0, 0, 1};
  EXPECT_EQ(ReadBytes(f.Path("settei.dat")), expected);
}

}  // namespace
