#pragma once

#include <QDialog>
#include <array>
#include <string>

#include "records/control_settings.h"
#include "records/ini_file.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSlider;
struct Game;

// The player's options beyond the launcher's own boxes: volumes, stereo
// width, music off, scaling, full screen, language, reduced flashes,
// autofire, keys and controller buttons. The volumes and the stereo width
// are heard at once while a slider moves; OK stores what changed in the
// player's tessara.ini and puts it to use; Cancel (or Escape) puts back the
// volumes and stores nothing.
class OptionsWindow : public QDialog {
 public:
  OptionsWindow(Game& g, QWidget* parent);

  // Fills the controls from the settings as they stand and shows the window
  // modally. True when the player pressed OK and the settings were stored.
  bool Open();

  void OkButtonClicked();
  void CancelButtonClicked();
  // Escape and the close box as well: the volumes as they were, nothing stored.
  void reject() override;

 private:
  void BuildSoundGroup(QWidget* parent);
  void BuildPictureGroup(QWidget* parent);
  void BuildControlsGroup(QWidget* parent);
  void Fill(const IniValues& settings);
  void HearSliders();
  // The settings the controls show, as tessara.ini would store them.
  IniValues ShownValues() const;
  // The controls' keys and buttons, or an error naming what cannot be used.
  bool ReadMapping(ControlSettings& controls, std::string& error) const;
  void PutToUse(const IniValues& values);

  Game& g_;
  IniValues opened_;  // the settings as they stood when the window opened
  QSlider* MusicVolumeSlider = nullptr;
  QSlider* EffectsVolumeSlider = nullptr;
  QSlider* StereoWidthSlider = nullptr;
  QCheckBox* MusicOffBox = nullptr;
  QComboBox* ScaleBox = nullptr;
  QCheckBox* FullScreenBox = nullptr;
  QComboBox* LanguageBox = nullptr;
  QCheckBox* ReduceFlashesBox = nullptr;
  QComboBox* AutofireBox = nullptr;
  std::array<QLineEdit*, kActionCount> KeyBoxes{};
  std::array<QLineEdit*, kActionCount> PadBoxes{};  // null below kFirstPadAction
};
