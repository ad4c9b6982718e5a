// The launcher as the window a play is drawn into, and its option boxes as the
// start handler and the settings file see them.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <cstdio>

#include "frontend/form_controls.h"
#include "frontend/launcher_form.h"
#include "frontend/play_view.h"
#include "frontend/qt_host.h"
#include "frontend/record_form.h"
#include "frontend/screenshot.h"
#include "frontend/text_form.h"
#include "frontend/ui_text.h"

int TForm1::HiddenIndex(LauncherControl control) {
  switch (control) {
    case LauncherControl::CheckBox2:
      return 0;
    case LauncherControl::CheckBox3:
      return 1;
    case LauncherControl::CheckBox5:
      return 2;
    case LauncherControl::CheckBox6:
      return 3;
    default:
      return -1;
  }
}

bool TForm1::IsChecked(LauncherControl control) const {
  switch (control) {
    case LauncherControl::CheckBox1:
      return CheckBox1->isChecked();
    case LauncherControl::CheckBox4:
      return CheckBox4->isChecked();
    case LauncherControl::RadioButton1:
    case LauncherControl::RadioButton2:
    case LauncherControl::RadioButton3:
    case LauncherControl::RadioButton4:
      return RadioButtons[static_cast<int>(control) -
                          static_cast<int>(LauncherControl::RadioButton1)]
          ->isChecked();
    default:
      return hiddenBoxes_[HiddenIndex(control)];
  }
}

// A changed box runs its click handler, as a click by the player would; the
// visible boxes do so through their toggled signal.
void TForm1::SetChecked(LauncherControl control, bool checked) {
  switch (control) {
    case LauncherControl::CheckBox1:
      CheckBox1->setChecked(checked);
      return;
    case LauncherControl::CheckBox4:
      CheckBox4->setChecked(checked);
      return;
    case LauncherControl::RadioButton1:
    case LauncherControl::RadioButton2:
    case LauncherControl::RadioButton3:
    case LauncherControl::RadioButton4:
      RadioButtons[static_cast<int>(control) - static_cast<int>(LauncherControl::RadioButton1)]
          ->setChecked(checked);
      return;
    default:
      break;
  }
  bool& state = hiddenBoxes_[HiddenIndex(control)];
  if (state == checked) return;
  state = checked;
  if (control == LauncherControl::CheckBox2 || control == LauncherControl::CheckBox3) {
    CheckBox1Click();
  } else if (control == LauncherControl::CheckBox5) {
    CheckBox4Click();
  }
}

void TForm1::EnterPlayWindow() {
  savedBounds_ = geometry();
  Timer1.stop();
  if (textWindow_) textWindow_->hide();
  Panel1->hide();
  Button4->hide();
  setMinimumSize(0, 0);
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  controls::SetBackground(this, controls::kBlack);
  playView_->SetScaleMode(playSettings_.Scale);
  playView_->setGeometry(rect());
  playView_->show();
  playView_->raise();
  playKeys_.Reset();
  ShowPlayWindow();
  repaint();
}

void TForm1::LoadPlaySettings() {
  const QRect screenArea = screen()->geometry();
  std::string warnings;
  playSettings_ = ReadPlaySettings(ReadIniFile(kPlaySettingsFile), screenArea.width(),
                                   screenArea.height(), warnings);
  storedPlaySettings_ = playSettings_;
  if (!warnings.empty()) std::fputs(warnings.c_str(), stderr);
}

void TForm1::ShowPlayWindow() {
  host_.SetCursorAlwaysShown(!playSettings_.FullScreen);
  if (playSettings_.FullScreen) {
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    // The geometry is set as well, for desktops whose window manager ignores
    // the full-screen request (or that have none).
    setGeometry(screen()->geometry());
    showFullScreen();
  } else {
    setWindowFlags(Qt::Window);
    const QSize size(playSettings_.WindowWidth, playSettings_.WindowHeight);
    setGeometry(
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, screen()->availableGeometry()));
    showNormal();
  }
  activateWindow();
  playView_->setFocus();
}

void TForm1::ToggleFullScreen() {
  KeepPlayWindowSize();
  playSettings_.FullScreen = !playSettings_.FullScreen;
  ShowPlayWindow();
  SavePlaySettings();
}

void TForm1::KeepPlayWindowSize() {
  if (playSettings_.FullScreen || !isVisible()) return;
  playSettings_.WindowWidth = width();
  playSettings_.WindowHeight = height();
}

void TForm1::SavePlaySettings() {
  if (playSettings_.FullScreen == storedPlaySettings_.FullScreen &&
      playSettings_.WindowWidth == storedPlaySettings_.WindowWidth &&
      playSettings_.WindowHeight == storedPlaySettings_.WindowHeight) {
    return;
  }
  if (!SavePlayWindow(kPlaySettingsFile, playSettings_)) {
    std::fprintf(stderr, "tessara: cannot store the play window in %s\n", kPlaySettingsFile);
  }
  storedPlaySettings_ = playSettings_;
}

// A failed screenshot is told on standard error with a beep; the play goes on.
void TForm1::TakeScreenshot() {
  std::string error;
  const std::string path = SaveScreenshot(*playView_, error);
  if (path.empty()) {
    std::fprintf(stderr, "tessara: no screenshot: %s\n", error.c_str());
    host_.Beep();
    return;
  }
  std::fprintf(stderr, "tessara: screenshot %s\n", path.c_str());
}

// The 640x480 picture is scaled onto the whole screen, so the window keeps
// covering it when the display opens.
void TForm1::SizePlayWindow(int, int) {
  playView_->setGeometry(rect());
}

void TForm1::LeavePlayWindow() {
  KeepPlayWindowSize();
  SavePlaySettings();
  host_.SetCursorAlwaysShown(false);
  playView_->hide();
  Button4->show();
  showNormal();
  controls::SetBackground(this, controls::ButtonFace());
  Panel1->show();
}

void TForm1::ShowDrawRate(const std::string& text) {
  // The rate comes as "描写速度 N/秒"; its words follow the launcher's language.
  QString rate = QString::fromStdString(text).trimmed();
  rate.replace(QStringLiteral("描写速度 "), UiText("描写速度 "));
  rate.replace(QStringLiteral("/秒"), UiText("/秒"));
  Label4->setText(rate);
}

void TForm1::ShowRecordWindow() {
  if (recordWindow_) recordWindow_->exec();
}

// Once shown, the code box stays until the game is closed.
void TForm1::ShowCodeBox() {
  Edit2->show();
  if (playView_->isVisible()) {
    // During a play the box waits behind the picture, as it would behind a
    // full-screen play, and takes the keyboard once the launcher is back.
    Edit2->stackUnder(playView_);
    codeBoxWaiting_ = true;
    return;
  }
  Edit2->raise();
  Edit2->setFocus();
}

void TForm1::RestoreLauncher() {
  PlaceCraftPictureLeft();
  Timer1.start(kSlideStepMs);
  SetLauncherFrame();
  setGeometry(savedBounds_);
  show();
  activateWindow();
  if (codeBoxWaiting_) {
    codeBoxWaiting_ = false;
    Edit2->raise();
    Edit2->setFocus();
  }
}
