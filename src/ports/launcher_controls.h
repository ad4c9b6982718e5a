#pragma once

// The launcher's option boxes, as the start handler and the settings file see them.
enum class LauncherControl {
  CheckBox1,  // joystick
  CheckBox2,  // simplified scenery (hidden)
  CheckBox3,  // score display (hidden, stored only)
  CheckBox4,  // easy setting
  CheckBox5,  // display surfaces in video memory (hidden)
  CheckBox6,  // background music off (hidden)
  RadioButton1,
  RadioButton2,
  RadioButton3,
  RadioButton4,
};

class LauncherControls {
 public:
  virtual ~LauncherControls() = default;
  virtual bool IsChecked(LauncherControl control) const = 0;
  // Checking a box runs its click handler, as a click by the player would.
  virtual void SetChecked(LauncherControl control, bool checked) = 0;
};
