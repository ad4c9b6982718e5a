// The options window over a real launcher: sliders heard at once, OK stores
// only what changed and a new start finds it, Cancel and Escape change nothing.
#include "frontend/qtest.h"
//
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>
#include <filesystem>
#include <fstream>

#include "frontend/frontend_fixture.h"
#include "frontend/options_window.h"
#include "frontend/play_view.h"
#include "ports/volume_control.h"
#include "support/test_support.h"

namespace {

// Keeps the last values it was given. The initial -1 is no percentage, so it shows that a setter
// was never called.
class RecordingVolumes : public VolumeControl {
 public:
  void SetVolumes(int effectsPercent, int musicPercent) override {
    effects = effectsPercent;
    music = musicPercent;
  }
  void SetStereoWidth(int percent) override { width = percent; }
  int effects = -1, music = -1, width = -1;
};

class OptionsWindowTest : public ::testing::Test {
 protected:
  OptionsWindowTest() {
    // Connected before StartUp so that volumes applied during start-up are recorded too.
    f.game->sound.volumes = &volumes;
    f.StartUp();
    shipped = ReadText(f.Path("tessara.ini"));
  }

  // Opens the window from its launcher button; `inside` runs while it is shown.
  void WithOptions(std::function<void(OptionsWindow&)> inside) {
    bool ran = false;
    f.RunWhen(
        [this] {
          auto* window = f.launcher->findChild<OptionsWindow*>("OptionsWindow");
          return window != nullptr && window->isVisible();
        },
        [this, inside, &ran] {
          inside(*f.launcher->findChild<OptionsWindow*>("OptionsWindow"));
          ran = true;
        });
    // Returns only after the options window has closed, so `inside` must close it by OK, Cancel,
    // Escape or reject(). That also keeps `ran` alive while the callback holds a reference to it.
    f.Button("OptionsButton")->click();
    ASSERT_TRUE(ran);
  }
  // Finds a control by its object name and exact kind; the result is null if either does not fit,
  // and the callers use it unchecked.
  template <typename T>
  static T* Control(OptionsWindow& window, const char* name) {
    return window.findChild<T*>(name);
  }

  LauncherFixture f;
  RecordingVolumes volumes;
  std::string shipped;
};

TEST_F(OptionsWindowTest, AVolumeIsHeardAtOnceStoredOnOkAndThereAfterARestart) {
  WithOptions([this](OptionsWindow& window) {
    Control<QSlider>(window, "MusicVolumeSlider")->setValue(40);
    // Checked before OK is clicked, as moving the slider alone must be enough.
    EXPECT_EQ(volumes.music, 40);
    Control<QSlider>(window, "StereoWidthSlider")->setValue(0);
    EXPECT_EQ(volumes.width, 0);
    // Index 2 is stored as Autofire=3, so the entries count from 1.
    Control<QComboBox>(window, "AutofireBox")->setCurrentIndex(2);
    Control<QLineEdit>(window, "KeyUpBox")->setText("i");
    Control<QPushButton>(window, "OkButton")->click();
  });
  // The player's file holds just the changes, beside the shipped one's lines
  // (the game folder's file was a link to the shipped one, now replaced).
  const std::string stored = ReadText(f.Path("tessara.ini"));
  // The effects volume was not touched and so gets no line.
  EXPECT_EQ(stored, shipped + "Autofire=3\nKeyUp=i\nMusicVolume=40\nStereoWidth=0\n");
  // Writing through the link would have changed the shipped file for later runs.
  EXPECT_EQ(ReadText(std::string(TESSARA_GAME_DIR) + "/tessara.ini"), shipped);
  EXPECT_EQ(f.game->controls.Autofire, 3);
  // The letter is stored as typed, but the mapping holds the capital's key code.
  EXPECT_EQ(f.game->controls.Keys(Action::Up), (std::vector<int>{'I'}));
  f.launcher->ShutDown();

  // A new start over the same folder finds every value.
  auto owned = std::make_unique<Game>();
  Game& again = *owned;
  RecordingVolumes heard;
  // The new game needs its host, volumes, launcher and screen in place before StartUp uses them.
  again.host = &f.host;
  again.sound.volumes = &heard;
  LauncherMainWindow launcher(again, f.host);
  again.launcher = &launcher;
  again.display.Screen = &launcher.Screen();
  launcher.StartUp(f.folder);
  // `heard` belongs to the second game alone, so the 40 can only have come from the stored file.
  EXPECT_EQ(heard.music, 40);
  EXPECT_EQ(heard.effects, 100);
  EXPECT_EQ(heard.width, 0);
  EXPECT_EQ(again.controls.Autofire, 3);
  EXPECT_EQ(again.controls.Keys(Action::Up), (std::vector<int>{'I'}));
  launcher.ShutDown();
}

TEST_F(OptionsWindowTest, CancelAndEscapeChangeNothing) {
  const ControlSettings before = f.game->controls;
  const bool musicOff = f.launcher->IsChecked(LauncherControl::CheckBox6);
  WithOptions([this](OptionsWindow& window) {
    Control<QSlider>(window, "EffectsVolumeSlider")->setValue(10);
    EXPECT_EQ(volumes.effects, 10);
    Control<QCheckBox>(window, "MusicOffBox")->setChecked(true);
    Control<QCheckBox>(window, "ReduceFlashesBox")->setChecked(true);
    Control<QLineEdit>(window, "KeyFireBox")->setText("f");
    Control<QPushButton>(window, "CancelButton")->click();
  });
  // The slider had already set 10, so Cancel has to send the old volume again and not merely skip
  // the storing.
  EXPECT_EQ(volumes.effects, 100);
  WithOptions([this](OptionsWindow& window) {
    // A window opened again must show the value in force, not the cancelled 10.
    EXPECT_EQ(Control<QSlider>(window, "EffectsVolumeSlider")->value(), 100);
    Control<QSlider>(window, "MusicVolumeSlider")->setValue(5);
    QTest::keyClick(&window, Qt::Key_Escape);
  });
  EXPECT_EQ(volumes.music, 100);
  EXPECT_EQ(ReadText(f.Path("tessara.ini")), shipped);
  EXPECT_EQ(f.game->controls, before);
  EXPECT_EQ(f.launcher->IsChecked(LauncherControl::CheckBox6), musicOff);
}

TEST_F(OptionsWindowTest, AConflictingMappingIsRefusedNamingBothAndTheWindowStays) {
  WithOptions([this](OptionsWindow& window) {
    // Fire already uses space, so this makes two actions share a key.
    Control<QLineEdit>(window, "KeyChargeBox")->setText("space");
    Control<QPushButton>(window, "OkButton")->click();
    ASSERT_FALSE(f.host.messages.empty());
    EXPECT_NE(f.host.messages.back().find("KeyFire and KeyCharge both use space"),
              std::string::npos)
        << f.host.messages.back();
    EXPECT_TRUE(window.isVisible());
    Control<QLineEdit>(window, "PadStopBox")->setText("trigger");
    // Moves the charge key off space, so that the second refusal is about the pad entry.
    Control<QLineEdit>(window, "KeyChargeBox")->setText("x");
    Control<QPushButton>(window, "OkButton")->click();
    EXPECT_NE(f.host.messages.back().find("PadStop=trigger"), std::string::npos);
    EXPECT_TRUE(window.isVisible());
    // Both refusals left the window open, and WithOptions cannot return until it closes.
    window.reject();
  });
  // A refused OK must store nothing, not even the entries that were valid.
  EXPECT_EQ(ReadText(f.Path("tessara.ini")), shipped);
  EXPECT_EQ(f.game->controls, DefaultControls());
}

}  // namespace
