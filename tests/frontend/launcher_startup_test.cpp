/*
 * Builds a fresh launcher for each test and checks its controls, and what its start-up and
 * shutdown read and write in the game folder. Files that a test wants found there are written
 * before StartUp, which turns the stored settings into control states and flags in f.game->s and
 * loads the matching score table. ShutDown writes the settings back, so their file is compared
 * only after it. Work that goes on after StartUp returns, such as enabling the start button or
 * sliding the picture, is awaited with QTest::qWaitFor, which keeps events running.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <filesystem>

#include "frontend/frontend_fixture.h"
#include "frontend/qtest.h"
#include "support/test_support.h"

namespace {

// Contents of a settings file: ten bytes, with 1 at each index given and 0 elsewhere, so {2, 5}
// gives 0 0 1 0 0 1 0 0 0 0. Indexes must lie within 0 to 9, as they are not checked.
std::vector<unsigned char> SettingsWith(std::initializer_list<int> onBytes) {
  std::vector<unsigned char> bytes(10, 0);
  for (int b : onBytes) bytes[b] = 1;
  return bytes;
}

TEST(LauncherStartUp, TheWindowHasItsCaptionSizeAndControls) {
  LauncherFixture f;
  LauncherMainWindow& w = *f.launcher;
  EXPECT_EQ(w.windowTitle(), QStringLiteral(" 「Tessara」 復刻版  (Windows7,8対応 Ver 1.04）"));
  EXPECT_EQ(w.size(), QSize(518, 385));
  const struct {
    const char* name;
    QRect bounds;
    const char* caption;
  } buttons[] = {
      {"StartButton", {325, 279, 181, 29}, "Tessara－開始"},
      {"StoryButton", {32, 206, 105, 26}, "物　語"},
      {"ControlsButton", {154, 206, 105, 26}, "操作説明"},
      {"MoreInfoButton", {32, 238, 105, 26}, "その他の情報"},
      {"RecordsButton", {154, 238, 105, 26}, "最高得点"},
      {"ReplayButton", {324, 322, 109, 21}, "１位の遊戯を再現"},
      {"MakerButton", {438, 44, 71, 23}, "TIV SOFT"},
      {"RewardButton", {437, 322, 69, 21}, "ご褒美"},
      {"RankingButton", {324, 354, 183, 22}, "インターネット・ランキング登録"},
  };
  for (const auto& b : buttons) {
    QPushButton* button = f.Button(b.name);
    ASSERT_NE(button, nullptr) << b.name;
    EXPECT_EQ(button->geometry(), b.bounds) << b.name;
    EXPECT_EQ(button->text(), QString::fromUtf8(b.caption)) << b.name;
  }
  EXPECT_EQ(f.Button("StartButton")->toolTip(), QStringLiteral("遊戯を開始します"));
  // pixelSize() is -1 for a font sized in points, so this also requires a size set in pixels.
  EXPECT_EQ(f.Button("StartButton")->font().pixelSize(), 16);
  auto* radio4 = w.findChild<QRadioButton*>("UntimedSpeedButton");
  EXPECT_EQ(radio4->text(), QStringLiteral("最高の速度(調整無し）"));
  EXPECT_EQ(radio4->toolTip(), QStringLiteral("時間管理をやめます。マシンの限界に挑戦！"));
  EXPECT_TRUE(w.findChild<QRadioButton*>("StandardSpeedButton")->isChecked());
}

// The training and options buttons share the row the options button had:
// inside the option panel, over none of its other controls.
TEST(LauncherStartUp, TheTrainingButtonFitsBesideTheOptionsButton) {
  LauncherFixture f;
  QPushButton* training = f.Button("TrainingButton");
  ASSERT_NE(training, nullptr);
  EXPECT_EQ(training->text(), QStringLiteral("練習飛行"));
  auto* panel = f.launcher->findChild<QWidget*>("OptionPanel");
  // Geometries are relative to the parent, so the comparisons below mean something only between
  // children of the same panel.
  ASSERT_EQ(training->parentWidget(), panel);
  EXPECT_TRUE(panel->rect().contains(training->geometry()));
  for (auto* control : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    // isHidden() is true only for controls hidden on purpose; isVisible() would also be false for
    // all controls of a window not yet shown. The button itself is skipped because it overlaps
    // itself.
    if (control == training || control->isHidden()) continue;
    EXPECT_FALSE(control->geometry().intersects(training->geometry()))
        << control->objectName().toStdString();
  }
}

TEST(LauncherStartUp, FirstRunKeepsTheDefaultsAndLoadsTheNormalTable) {
  LauncherFixture f;
  f.launcher->StartUp(f.folder);
  EXPECT_EQ(f.game->s.StartupDone, 1);
  EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 300);
  EXPECT_EQ(f.game->s.PracticeMode, 0);
  EXPECT_FALSE(f.launcher->findChild<QLabel*>("PracticeBanner")->isVisible());
  EXPECT_EQ(ReadBytes(f.Path("tivx_sht.dat")).size(), 180u);
  EXPECT_EQ(f.game->records.FifthPlaceScore, 20);
  EXPECT_TRUE(f.launcher->IsChecked(LauncherControl::RadioButton1));
  EXPECT_TRUE(f.launcher->IsChecked(LauncherControl::CheckBox3));
  f.launcher->ShutDown();
  // With no settings file to read, the defaults themselves are written out as these two flags.
  const std::vector<unsigned char> expected = SettingsWith({2, 5});
  EXPECT_EQ(ReadBytes(f.Path("settei.dat")), expected);
}

TEST(LauncherStartUp, StoredSettingsStartInTheEasySettingWithTheLastSpeed) {
  LauncherFixture f;
  WriteBytes(f.Path("settei.dat"), SettingsWith({0, 3, 5, 8}));
  f.launcher->StartUp(f.folder);
  EXPECT_EQ(f.game->s.PracticeMode, 1);
  EXPECT_EQ(f.game->s.JoystickEnabled, 1);
  EXPECT_TRUE(f.launcher->findChild<QLabel*>("PracticeBanner")->isVisible());
  // Practice has a score file of its own, apart from the tivx_sht.dat of a normal start.
  EXPECT_EQ(ReadBytes(f.Path("rensyu.dat")).size(), 180u);
  EXPECT_TRUE(f.launcher->IsChecked(LauncherControl::RadioButton4));
  EXPECT_FALSE(f.launcher->IsChecked(LauncherControl::RadioButton1));
}

TEST(LauncherStartUp, WarnsOnceWhenThereIsNoSoundAndTheMusicIsOn) {
  LauncherFixture f;
  f.launcher->StartUp(f.folder);
  ASSERT_EQ(f.host.messages.size(), 1u);
  // rfind with position 0 can match only at the start, so a result of 0 means that the message
  // begins with this text.
  EXPECT_EQ(f.host.messages[0].rfind("ゲームは続行できると思いますが、", 0), 0u);

  LauncherFixture quiet;
  WriteBytes(quiet.Path("settei.dat"), SettingsWith({9}));
  quiet.launcher->StartUp(quiet.folder);
  EXPECT_TRUE(quiet.host.messages.empty());
  EXPECT_EQ(quiet.game->s.MusicOff, 1);
}

TEST(LauncherStartUp, TheStartButtonWaitsForTheEndOfStartUp) {
  LauncherFixture f;
  f.launcher->StartUp(f.folder);
  QPushButton* start = f.Button("StartButton");
  // StartUp has returned, yet the button is enabled only later, from the event loop.
  EXPECT_FALSE(start->isEnabled());
  EXPECT_TRUE(QTest::qWaitFor([&] { return start->isEnabled(); }, 3000));
}

TEST(LauncherStartUp, TheCraftPictureSlidesInToTheRightEdgeOfItsPanel) {
  LauncherFixture f;
  f.StartUp();
  auto* picture = f.launcher->findChild<QLabel*>("CraftPicture");
  EXPECT_EQ(picture->x(), -61);
  EXPECT_EQ(picture->y(), 3);
  EXPECT_EQ(picture->height(), 65);
  EXPECT_TRUE(QTest::qWaitFor([&] { return picture->x() == 26; }, 3000));
  // The wait above ends the moment x is 26, which a picture sliding past would also satisfy; the
  // extra time shows that it stops there.
  QTest::qWait(50);
  EXPECT_EQ(picture->x(), 26);
}

}  // namespace

namespace {

TEST(LauncherStartUp, ADamagedStageScriptEndsTheGameWithItsMessage) {
  LauncherFixture f;
  // Removed first so that the write makes a new file. Files in this folder can be links to the
  // shipped ones, as options_window_test.cpp notes for tessara.ini, and a write would go through
  // the link.
  std::filesystem::remove(f.Path("pattern.x68"));
  WriteBytes(f.Path("pattern.x68"), {'0', '0', '0', '1', '\r', '\n'});
  EXPECT_THROW(f.launcher->StartUp(f.folder), ProcessEnded);
  // The last message is taken because others, such as the sound warning, may come before it.
  EXPECT_EQ(f.host.messages.back(), "データに不正がありました。終了します。");
  EXPECT_EQ(f.game->s.StartupDone, 0);
}

}  // namespace
