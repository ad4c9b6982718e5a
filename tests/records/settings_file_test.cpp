/*
 * Checks how the launcher's option boxes are saved to "settei.dat" and applied again. A fake set
 * of controls starts with the default options and logs each SetChecked call, so tests can tell an
 * untouched box from one set to the value it already had. Loading only checks boxes and does not
 * clear them, so the state before the load matters to the result.
 */
#include "records/settings_file.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "support/records_fixture.h"

namespace {

// Option boxes that remember the order in which they were checked.
class FakeControls : public LauncherControls {
 public:
  // These defaults are set directly in the map, so the call log starts empty.
  FakeControls() {
    checked_[LauncherControl::RadioButton1] = true;
    checked_[LauncherControl::CheckBox3] = true;
  }
  bool IsChecked(LauncherControl control) const override {
    // A control that was not set yet has no entry and counts as unchecked. The lookup uses find
    // because operator[] would insert an entry, which a const method cannot do.
    const auto it = checked_.find(control);
    return it != checked_.end() && it->second;
  }
  void SetChecked(LauncherControl control, bool checked) override {
    // Checking one radio button first clears all four, as a real group does. The comparison relies
    // on the radio buttons coming after the check boxes in the enum.
    if (checked && control >= LauncherControl::RadioButton1) {
      for (auto r : {LauncherControl::RadioButton1, LauncherControl::RadioButton2,
                     LauncherControl::RadioButton3, LauncherControl::RadioButton4}) {
        checked_[r] = false;
      }
    }
    checked_[control] = checked;
    // Calls that uncheck a box are logged too, but the radio buttons cleared above are not.
    calls.push_back(control);
  }
  std::vector<LauncherControl> calls;

 private:
  std::map<LauncherControl, bool> checked_;
};

using SettingsFile = RecordsTest;

TEST_F(SettingsFile, FirstRunKeepsTheDefaultsAndSavesThem) {
  FakeControls controls;
  LoadSettings(controls, game->s.MusicOff);
  // With no file to read, loading must not call SetChecked even once.
  EXPECT_TRUE(controls.calls.empty());
  SaveSettings(controls);
  EXPECT_EQ(ReadBytes("settei.dat"), (std::vector<unsigned char>{0, 0, 1, 0, 0, 1, 0, 0, 0, 0}));
}

TEST_F(SettingsFile, OnlyOneBytesAreAppliedInTheFilesOrder) {
  WriteBytes("settei.dat", {1, 2, 0, 1, 1, 1, 0, 0, 1, 1});
  FakeControls controls;
  LoadSettings(controls, game->s.MusicOff);
  using C = LauncherControl;
  EXPECT_EQ(controls.calls, (std::vector<C>{C::CheckBox1, C::CheckBox4, C::CheckBox5, C::CheckBox6,
                                            C::RadioButton1, C::RadioButton4}));
  EXPECT_TRUE(controls.IsChecked(C::RadioButton4));  // later bytes win
  EXPECT_FALSE(controls.IsChecked(C::RadioButton1));
  EXPECT_TRUE(controls.IsChecked(C::CheckBox3));   // a 0 byte does not clear it
  EXPECT_FALSE(controls.IsChecked(C::CheckBox2));  // 2 is not 1
  EXPECT_EQ(game->s.MusicOff, 1);
}

TEST_F(SettingsFile, RoundTripThroughTheFile) {
  FakeControls before;
  before.SetChecked(LauncherControl::CheckBox4, true);
  before.SetChecked(LauncherControl::RadioButton3, true);
  before.SetChecked(LauncherControl::CheckBox3, false);
  SaveSettings(before);
  FakeControls after;
  // Loading does not clear a box on a 0 byte, so the default check must be removed by hand.
  // Otherwise CheckBox3 would stay checked here and differ from the saved state.
  after.SetChecked(LauncherControl::CheckBox3, false);
  LoadSettings(after, game->s.MusicOff);
  for (int i = 0; i <= static_cast<int>(LauncherControl::RadioButton4); ++i) {
    const auto control = static_cast<LauncherControl>(i);
    EXPECT_EQ(after.IsChecked(control), before.IsChecked(control)) << i;
  }
  EXPECT_EQ(game->s.MusicOff, 0);
}

TEST_F(SettingsFile, ShortFileAppliesWhatItHolds) {
  WriteBytes("settei.dat", {0, 0, 0, 1});
  FakeControls controls;
  LoadSettings(controls, game->s.MusicOff);
  // The first three bytes are 0 and the fourth is 1, so CheckBox4 gets the only call. The missing
  // bytes change nothing, and the default radio button stays selected.
  EXPECT_EQ(controls.calls, std::vector<LauncherControl>{LauncherControl::CheckBox4});
  EXPECT_TRUE(controls.IsChecked(LauncherControl::RadioButton1));
}

}  // namespace
