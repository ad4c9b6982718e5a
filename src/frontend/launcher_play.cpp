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
#include "frontend/launcher_window.h"
#include "frontend/play_view.h"
#include "frontend/qt_host.h"
#include "frontend/record_window.h"
#include "frontend/screenshot.h"
#include "frontend/text_window.h"
#include "frontend/ui_text.h"
#include "game/game.h"

int LauncherMainWindow::HiddenIndex(LauncherControl control) {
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

bool LauncherMainWindow::IsChecked(LauncherControl control) const {
  switch (control) {
    case LauncherControl::CheckBox1:
      return JoystickBox->isChecked();
    case LauncherControl::CheckBox4:
      return PracticeBox->isChecked();
    case LauncherControl::RadioButton1:
    case LauncherControl::RadioButton2:
    case LauncherControl::RadioButton3:
    case LauncherControl::RadioButton4:
      return SpeedButtons[static_cast<int>(control) -
                          static_cast<int>(LauncherControl::RadioButton1)]
          ->isChecked();
    default:
      return hiddenBoxes_[HiddenIndex(control)];
  }
}

// A changed box runs its click handler, as a click by the player would; the
// visible boxes do so through their toggled signal.
void LauncherMainWindow::SetChecked(LauncherControl control, bool checked) {
  switch (control) {
    case LauncherControl::CheckBox1:
      JoystickBox->setChecked(checked);
      return;
    case LauncherControl::CheckBox4:
      PracticeBox->setChecked(checked);
      return;
    case LauncherControl::RadioButton1:
    case LauncherControl::RadioButton2:
    case LauncherControl::RadioButton3:
    case LauncherControl::RadioButton4:
      SpeedButtons[static_cast<int>(control) - static_cast<int>(LauncherControl::RadioButton1)]
          ->setChecked(checked);
      return;
    default:
      break;
  }
  bool& state = hiddenBoxes_[HiddenIndex(control)];
  if (state == checked) return;
  state = checked;
  launcher_.BoxClicked(control);
}

void LauncherMainWindow::EnterPlayWindow() {
  savedBounds_ = geometry();
  SlideTimer.stop();
  if (textWindow_) textWindow_->hide();
  LauncherPanel->hide();
  StartButton->hide();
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

void LauncherMainWindow::LoadPlaySettings() {
  const QRect screenArea = screen()->geometry();
  std::string warnings;
  playSettings_ = ReadPlaySettings(ReadGameSettings(g_.records), screenArea.width(),
                                   screenArea.height(), warnings);
  storedPlaySettings_ = playSettings_;
  if (!warnings.empty()) std::fputs(warnings.c_str(), stderr);
}

void LauncherMainWindow::ShowPlayWindow() {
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

void LauncherMainWindow::ToggleFullScreen() {
  KeepPlayWindowSize();
  playSettings_.FullScreen = !playSettings_.FullScreen;
  ShowPlayWindow();
  SavePlaySettings();
}

void LauncherMainWindow::KeepPlayWindowSize() {
  if (playSettings_.FullScreen || !isVisible()) return;
  playSettings_.WindowWidth = width();
  playSettings_.WindowHeight = height();
}

void LauncherMainWindow::SavePlaySettings() {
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
namespace {

constexpr int kScreenshotCaptionMs = 1200;

}  // namespace

void LauncherMainWindow::TakeScreenshot() {
  std::string error;
  const std::string path = SaveScreenshot(*playView_, error);
  if (path.empty()) {
    std::fprintf(stderr, "tessara: no screenshot: %s\n", error.c_str());
    host_.Beep();
    return;
  }
  std::fprintf(stderr, "tessara: screenshot %s\n", path.c_str());
  playView_->ShowCaption(UiText("画面を保存しました"), kScreenshotCaptionMs);
}

// The 640x480 picture is scaled onto the whole screen, so the window keeps
// covering it when the display opens.
void LauncherMainWindow::SizePlayWindow(int, int) {
  playView_->setGeometry(rect());
}

void LauncherMainWindow::LeavePlayWindow() {
  KeepPlayWindowSize();
  SavePlaySettings();
  host_.SetCursorAlwaysShown(false);
  playView_->hide();
  StartButton->show();
  showNormal();
  controls::SetBackground(this, controls::ButtonFace());
  LauncherPanel->show();
}

void LauncherMainWindow::ShowDrawRate(const std::string& text) {
  // The rate comes as "描写速度 N/秒"; its words follow the launcher's language.
  QString rate = QString::fromStdString(text).trimmed();
  rate.replace(QStringLiteral("描写速度 "), UiText("描写速度 "));
  rate.replace(QStringLiteral("/秒"), UiText("/秒"));
  DrawRateLabel->setText(rate);
}

void LauncherMainWindow::ShowRecordWindow() {
  // The name is entered over the launcher as it was before the play, not over
  // the play's full-screen window.
  ShowLauncherFrame();
  if (recordWindow_) recordWindow_->exec();
}

void LauncherMainWindow::ShowLauncherFrame() {
  SetLauncherFrame();
  setGeometry(savedBounds_);
  show();
}

// Once shown, the code box stays until the game is closed.
void LauncherMainWindow::ShowCodeBox() {
  CodeBox->show();
  if (playView_->isVisible()) {
    // During a play the box waits behind the picture, as it would behind a
    // full-screen play, and takes the keyboard once the launcher is back.
    CodeBox->stackUnder(playView_);
    codeBoxWaiting_ = true;
    return;
  }
  CodeBox->raise();
  CodeBox->setFocus();
}

void LauncherMainWindow::RestoreLauncher() {
  PlaceCraftPictureLeft();
  SlideTimer.start(kSlideStepMs);
  ShowLauncherFrame();
  activateWindow();
  if (codeBoxWaiting_) {
    codeBoxWaiting_ = false;
    CodeBox->raise();
    CodeBox->setFocus();
  }
}
