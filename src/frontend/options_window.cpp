/*
 * Builds a modal options dialog and carries settings between the stored values, the widgets and
 * the running game. Open fills the widgets, keeps a snapshot of what they show and runs the
 * dialog. OK checks the key and button boxes, writes the entries that differ from the snapshot,
 * and only then applies the values and closes. Moving a slider changes the sound at once, so
 * rejecting the dialog refills the widgets and sends the earlier levels out again. Filling,
 * collecting and applying meet only through the setting names, which must therefore agree.
 */
#include "frontend/options_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include "frontend/ui_text.h"
#include "game/game.h"
#include "ports/host.h"
#include "ports/launcher_window.h"
#include "ports/volume_control.h"
#include "records/data_file.h"
#include "records/sound_settings.h"
#include "sound/music.h"

namespace {

// Indexed by Action value: BuildControlsGroup casts the same index to Action for the setting
// names, so the order here must follow that enum.
const char* const kActionCaptions[kActionCount] = {
    "上", "下", "左", "右", "発射", "溜め撃ち", "一時停止", "中止", "やり直し"};

// Combo box entries: the caption shown and the value stored.
struct Choice {
  // Only the caption goes through UiText; the value is compared and stored as it stands, so it
  // must not change with the language.
  const char* caption;
  const char* value;
};
// Choose falls back to the first entry of a list, so the default belongs at the front.
const Choice kScaleChoices[] = {
    {"縦横比を保つ", "aspect"}, {"整数倍", "integer"}, {"整数倍から滑らかに", "sharp"}};
const Choice kLanguageChoices[] = {{"自動", ""}, {"日本語", "ja"}, {"English", "en"}};
// Fill looks these values up with std::to_string of the current number, so they must be plain
// decimals: 3 finds "3", while 5 has no entry and shows the first one.
const Choice kAutofireChoices[] = {
    {"しない", "0"}, {"2フレームごと", "2"}, {"3フレームごと", "3"}, {"4フレームごと", "4"}};

// The value travels as the item's user data, where Choose finds it and Chosen reads it back; N is
// deduced, so a list can grow without a count to update.
template <size_t N>
QComboBox* MakeChoiceBox(QWidget* parent, const char* name, const Choice (&choices)[N]) {
  auto* box = new QComboBox(parent);
  box->setObjectName(name);
  for (const Choice& choice : choices) {
    box->addItem(UiText(choice.caption), QString::fromUtf8(choice.value));
  }
  return box;
}

void Choose(QComboBox* box, const std::string& value) {
  // findData gives -1 for a value not in the list; passing that on would leave the box with no
  // selection and Chosen with an empty string.
  const int index = box->findData(QString::fromStdString(value));
  box->setCurrentIndex(index < 0 ? 0 : index);
}

std::string Chosen(const QComboBox* box) {
  return box->currentData().toString().toStdString();
}

QSlider* MakeSlider(QWidget* parent, const char* name) {
  auto* slider = new QSlider(Qt::Horizontal, parent);
  slider->setObjectName(name);
  // QSlider clamps setValue to this range, so a stored level outside 0 to 100 shows as the nearer
  // end.
  slider->setRange(0, 100);
  slider->setPageStep(10);
  return slider;
}

// A titled group of the window with a grid of its own.
QGridLayout* MakeGroup(QWidget* parent, const char* name, const char* title) {
  auto* group = new QGroupBox(UiText(title), parent);
  // The constructor finds the group again by this name, and callers reach the group box through
  // the returned grid's parentWidget.
  group->setObjectName(name);
  return new QGridLayout(group);
}

QCheckBox* MakeSwitch(QGridLayout* grid, int row, const char* name, const char* caption,
                      const char* hint) {
  auto* box = new QCheckBox(UiText(caption), grid->parentWidget());
  box->setObjectName(name);
  if (hint != nullptr) box->setToolTip(UiText(hint));
  // Spans the caption and the widget column, so a long caption does not widen the first column for
  // the rows made by AddRow.
  grid->addWidget(box, row, 0, 1, 2);
  return box;
}

// A captioned row of a group.
void AddRow(QGridLayout* grid, int row, const char* caption, QWidget* widget) {
  grid->addWidget(new QLabel(UiText(caption), widget->parentWidget()), row, 0);
  grid->addWidget(widget, row, 1);
}

// The codes a box names, or nothing when they cannot be used.
std::optional<std::vector<int>> ParseBox(const QLineEdit* box, bool buttons) {
  const std::string text = box->text().toStdString();
  return buttons ? ParseButtonList(text) : ParseKeyList(text);
}

}  // namespace

// The groups are built as children of the dialog first and then placed by object name, so a name
// changed in a Build method must be changed here too. Qt's parent ownership frees all widgets with
// the dialog.
OptionsWindow::OptionsWindow(Game& g, QWidget* parent) : QDialog(parent), g_(g) {
  setObjectName("OptionsWindow");
  setWindowTitle(UiText("Tessaraの詳しい設定"));
  // Sound and screen on the left, the controls beside them: the window
  // stays low enough for small screens.
  auto* layout = new QGridLayout(this);
  BuildSoundGroup(this);
  BuildPictureGroup(this);
  BuildControlsGroup(this);
  auto* buttons = new QDialogButtonBox(this);
  auto* ok = buttons->addButton(UiText("OK"), QDialogButtonBox::AcceptRole);
  ok->setObjectName("OkButton");
  ok->setDefault(true);
  auto* cancel = buttons->addButton(UiText("キャンセル"), QDialogButtonBox::RejectRole);
  cancel->setObjectName("CancelButton");
  // Connected to the handler rather than to accept, because OK may be refused and must then leave
  // the window open.
  connect(ok, &QPushButton::clicked, this, [this] { OkButtonClicked(); });
  connect(cancel, &QPushButton::clicked, this, [this] { CancelButtonClicked(); });
  layout->addWidget(findChild<QGroupBox*>("SoundGroup"), 0, 0);
  layout->addWidget(findChild<QGroupBox*>("PictureGroup"), 1, 0);
  // Spans rows 0 to 2 beside the two left groups; the stretch on the empty row 2 takes up the
  // spare height, so those groups stay together at the top.
  layout->addWidget(findChild<QGroupBox*>("ControlsGroup"), 0, 1, 3, 1);
  layout->setRowStretch(2, 1);
  layout->addWidget(buttons, 3, 0, 1, 2);
  for (QSlider* slider : {MusicVolumeSlider, EffectsVolumeSlider, StereoWidthSlider}) {
    connect(slider, &QSlider::valueChanged, this, [this] { HearSliders(); });
  }
}

void OptionsWindow::BuildSoundGroup(QWidget* parent) {
  QGridLayout* grid = MakeGroup(parent, "SoundGroup", "音");
  QWidget* group = grid->parentWidget();
  MusicVolumeSlider = MakeSlider(group, "MusicVolumeSlider");
  EffectsVolumeSlider = MakeSlider(group, "EffectsVolumeSlider");
  StereoWidthSlider = MakeSlider(group, "StereoWidthSlider");
  StereoWidthSlider->setToolTip(UiText("100で効果音の左右はそのまま、0で真ん中（モノラル）です。"));
  AddRow(grid, 0, "音楽の音量", MusicVolumeSlider);
  AddRow(grid, 1, "効果音の音量", EffectsVolumeSlider);
  AddRow(grid, 2, "左右の広がり", StereoWidthSlider);
  MusicOffBox = MakeSwitch(grid, 3, "MusicOffBox", "ＢＧＭをＯＦＦにする",
                           "サウンドボードの関係でエラーが出る場合など");
}

void OptionsWindow::BuildPictureGroup(QWidget* parent) {
  QGridLayout* grid = MakeGroup(parent, "PictureGroup", "画面");
  QWidget* group = grid->parentWidget();
  ScaleBox = MakeChoiceBox(group, "ScaleBox", kScaleChoices);
  LanguageBox = MakeChoiceBox(group, "LanguageBox", kLanguageChoices);
  AddRow(grid, 0, "拡大の仕方", ScaleBox);
  AddRow(grid, 1, "言語（次の起動から）", LanguageBox);
  FullScreenBox = MakeSwitch(grid, 2, "FullScreenBox", "全画面で遊ぶ", nullptr);
  ReduceFlashesBox = MakeSwitch(grid, 3, "ReduceFlashesBox", "点滅を抑える",
                                "画面全体が白く光る場面を暗くし、自機の爆発の光を一度にします。");
}

void OptionsWindow::BuildControlsGroup(QWidget* parent) {
  QGridLayout* grid = MakeGroup(parent, "ControlsGroup", "操作");
  QWidget* group = grid->parentWidget();
  AutofireBox = MakeChoiceBox(group, "AutofireBox", kAutofireChoices);
  AutofireBox->setToolTip(
      UiText("発射を押し続けると通常弾を連射します。溜め撃ちは溜め撃ちのキーで。"));
  grid->addWidget(new QLabel(UiText("連射"), group), 0, 0);
  grid->addWidget(AutofireBox, 0, 1, 1, 2);
  grid->addWidget(new QLabel(UiText("キー"), group), 1, 1);
  grid->addWidget(new QLabel(UiText("ボタン"), group), 1, 2);
  const QString keyHint = UiText("キーの名前を一つか二つ、コンマで区切って（例: up,kp8）");
  const QString padHint = UiText("ボタンの名前を一つか二つ（a b x y start back など）、空なら無し");
  // Rows 0 and 1 hold the autofire box and the column headings, so action a sits in row a + 2.
  for (int a = 0; a < kActionCount; ++a) {
    const auto action = static_cast<Action>(a);
    grid->addWidget(new QLabel(UiText(kActionCaptions[a]), group), a + 2, 0);
    KeyBoxes[a] = new QLineEdit(group);
    KeyBoxes[a]->setObjectName(QString::fromStdString(KeySetting(action) + "Box"));
    KeyBoxes[a]->setToolTip(keyHint);
    grid->addWidget(KeyBoxes[a], a + 2, 1);
    // Actions before kFirstPadAction take keys only; their PadBoxes entry stays null, which the
    // loops in Fill, ShownValues and ReadMapping test for.
    if (a < static_cast<int>(kFirstPadAction)) continue;
    PadBoxes[a] = new QLineEdit(group);
    PadBoxes[a]->setObjectName(QString::fromStdString(PadSetting(action) + "Box"));
    PadBoxes[a]->setToolTip(padHint);
    grid->addWidget(PadBoxes[a], a + 2, 2);
  }
}

bool OptionsWindow::Open() {
  Fill(ReadGameSettings(g_.records));
  // Taken from the widgets after filling, not from the stored values, so a value the widgets show
  // differently, such as an unknown one replaced by the first choice, does not count as a change
  // by the player.
  opened_ = ShownValues();
  return exec() == QDialog::Accepted;
}

void OptionsWindow::Fill(const IniValues& settings) {
  const SoundSettings sound = ReadSoundSettings(settings);
  // Without the blockers each setValue would fire HearSliders while the other sliders still held
  // old values. They last until the end of the method, so a caller that wants the levels heard
  // must call HearSliders itself.
  const QSignalBlocker music(MusicVolumeSlider), effects(EffectsVolumeSlider),
      width(StereoWidthSlider);
  MusicVolumeSlider->setValue(sound.MusicVolume);
  EffectsVolumeSlider->setValue(sound.EffectsVolume);
  StereoWidthSlider->setValue(sound.StereoWidth);
  // The launcher's box is the source for this one, not the stored settings; without a launcher it
  // shows unchecked.
  MusicOffBox->setChecked(g_.launcher && g_.launcher->IsChecked(LauncherControl::CheckBox6));
  Choose(ScaleBox, IniValue(settings, "Scale", "aspect"));
  FullScreenBox->setChecked(IniValue(settings, "FullScreen", "1") != "0");
  Choose(LanguageBox, IniValue(settings, "Language", ""));
  // From here on the widgets show g_.controls, the mapping in use, rather than the settings passed
  // in.
  ReduceFlashesBox->setChecked(g_.controls.ReduceFlashes);
  Choose(AutofireBox, std::to_string(g_.controls.Autofire));
  const IniValues controls = ControlValues(g_.controls);
  for (int a = 0; a < kActionCount; ++a) {
    const auto action = static_cast<Action>(a);
    KeyBoxes[a]->setText(QString::fromStdString(IniValue(controls, KeySetting(action), "")));
    if (PadBoxes[a]) {
      PadBoxes[a]->setText(QString::fromStdString(IniValue(controls, PadSetting(action), "")));
    }
  }
}

void OptionsWindow::HearSliders() {
  VolumeControl* volumes = g_.sound.volumes;
  // Without a volume control the sliders still move and can be stored, but nothing is heard.
  if (volumes == nullptr) return;
  volumes->SetVolumes(EffectsVolumeSlider->value(), MusicVolumeSlider->value());
  volumes->SetStereoWidth(StereoWidthSlider->value());
}

IniValues OptionsWindow::ShownValues() const {
  IniValues values = {
      {"MusicVolume", std::to_string(MusicVolumeSlider->value())},
      {"EffectsVolume", std::to_string(EffectsVolumeSlider->value())},
      {"StereoWidth", std::to_string(StereoWidthSlider->value())},
      {"Music", MusicOffBox->isChecked() ? "off" : "on"},
      {"Scale", Chosen(ScaleBox)},
      {"FullScreen", FullScreenBox->isChecked() ? "1" : "0"},
      {"Language", Chosen(LanguageBox)},
      {"Autofire", Chosen(AutofireBox)},
      {"ReduceFlashes", ReduceFlashesBox->isChecked() ? "on" : "off"},
  };
  for (int a = 0; a < kActionCount; ++a) {
    const auto action = static_cast<Action>(a);
    // Trimmed so that spaces around the text alone do not make a change to be written.
    values[KeySetting(action)] = KeyBoxes[a]->text().trimmed().toStdString();
    if (PadBoxes[a]) values[PadSetting(action)] = PadBoxes[a]->text().trimmed().toStdString();
  }
  return values;
}

bool OptionsWindow::ReadMapping(ControlSettings& controls, std::string& error) const {
  // Starting from the current controls keeps the settings that have no key or button box. On
  // failure the result may be half overwritten, so the caller must discard it.
  controls = g_.controls;
  for (int a = 0; a < kActionCount; ++a) {
    const auto action = static_cast<Action>(a);
    const auto keys = ParseBox(KeyBoxes[a], false);
    if (!keys) {
      error = KeySetting(action) + "=" + KeyBoxes[a]->text().toStdString();
      return false;
    }
    controls.keys[a] = *keys;
    if (!PadBoxes[a]) continue;
    const auto buttons = ParseBox(PadBoxes[a], true);
    if (!buttons) {
      error = PadSetting(action) + "=" + PadBoxes[a]->text().toStdString();
      return false;
    }
    controls.buttons[a] = *buttons;
  }
  // An empty text from MappingConflict means the mapping can be used; otherwise it becomes the
  // message shown to the player.
  error = MappingConflict(controls);
  return error.empty();
}

// The order matters: a bad mapping or a failed write returns before anything is applied, and the
// window stays open with the player's entries intact.
void OptionsWindow::OkButtonClicked() {
  ControlSettings controls;
  std::string error;
  if (!ReadMapping(controls, error)) {
    g_.host->MessageBox(UiText("キーとボタンの設定が使えません。").toStdString() + "\n" + error,
                        "");
    return;
  }
  const IniValues shown = ShownValues();
  IniValues changes;
  for (const auto& [key, value] : shown) {
    // Only differences are written: with MusicVolume moved from 70 to 60 and nothing else touched,
    // changes holds just MusicVolume=60.
    if (IniValue(opened_, key, "") != value) changes[key] = value;
  }
  if (!changes.empty() && !WriteIniValues(kIniFileName, changes)) {
    g_.host->MessageBox(UiText("設定を保存できませんでした。").toStdString(), "");
    return;
  }
  // Gets the full set, not just the changes, because g_.controls is replaced as a whole.
  PutToUse(shown);
  accept();
}

void OptionsWindow::PutToUse(const IniValues& values) {
  // Read before ApplySoundSettings is handed g_.s.MusicOff, so the check below can tell a switch
  // from on to off from music that was off already.
  const bool musicWasOff = g_.s.MusicOff == 1;
  if (g_.launcher) {
    ApplySoundSettings(g_.sound.volumes, *g_.launcher, g_.s.MusicOff, ReadSoundSettings(values));
  }
  // The launcher's own music stops at once; switched back on, it comes with
  // the next play's cues.
  if (!musicWasOff && g_.s.MusicOff == 1) PlayMusic(g_.sound, g_, 0);
  g_.controls = ReadControlSettings(values);
}

void OptionsWindow::CancelButtonClicked() {
  // Goes through the override below, so the button and Escape restore the sound in the same way.
  reject();
}

void OptionsWindow::reject() {
  // Nothing is stored before OK succeeds, so reading the settings again brings back the earlier
  // levels. Fill keeps the sliders silent, hence the explicit HearSliders.
  Fill(ReadGameSettings(g_.records));
  HearSliders();
  QDialog::reject();
}
