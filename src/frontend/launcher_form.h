#pragma once

#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "frontend/play_settings.h"
#include "frontend/play_window_keys.h"
#include "frontend/record_form.h"
#include "frontend/text_form.h"
#include "frontend/trace_form.h"
#include "ports/launcher_window.h"
#include "ports/page_opener.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class PlayView;
class QtHost;
struct Game;
struct GamePlace;

// The launcher, the game's main window. Between plays it holds the options
// and the buttons; during a play it is the borderless full-screen window the
// play is drawn into. Its controls carry their form names as object names.
class TForm1 : public QWidget, public LauncherWindow {
 public:
  TForm1(Game& g, QtHost& host);
  ~TForm1() override;

  // The companion windows, created after the launcher.
  void SetCompanions(TForm3* textWindow, TForm4* recordWindow, Tfrm_trace* traceChooser);

  // Start-up of the game, with the folder of the program as the game folder.
  void FormCreate(const std::string& programDir);
  // Start-up with the folders already chosen; without a writable one the
  // player is told once that nothing will be kept.
  void FormCreate(const GamePlace& place);
  // Shutdown: settings saved, effects freed, sound device released.
  void FormDestroy();

  PlayView& Screen() { return *playView_; }
  // Starts loading the music and calls its argument, on this thread, once the
  // music players are in place (or cannot be). Unset: the music is there already.
  std::function<void(std::function<void()>)> loadMusic;

  // Who opens the ranking page; the desktop's browser unless told otherwise.
  void SetPageOpener(PageOpener* opener) { pageOpener_ = opener; }

  // LauncherControls
  bool IsChecked(LauncherControl control) const override;
  void SetChecked(LauncherControl control, bool checked) override;
  // LauncherWindow
  void EnterPlayWindow() override;
  void SizePlayWindow(int width, int height) override;
  void LeavePlayWindow() override;
  void ShowDrawRate(const std::string& text) override;
  void ShowRecordWindow() override;
  void ShowCodeBox() override;
  void RestoreLauncher() override;

  // Event handlers, named by control and event.
  void CheckBox1Click();
  void CheckBox4Click();
  void Button4Click();
  void Button6Click(QObject* sender);
  void Button9Click();
  void Button3Click();
  void BitBtn2Click();
  void BitBtn3Click();
  void Edit2KeyPress();
  void Label2DblClick();
  void Timer1Timer();
  void Timer2Timer();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildControls();
  void BuildOptionPanel();
  void BuildTextPanel();
  void BuildStartButtons();
  void ConnectHandlers();
  void LoadPictures();
  void CreateSounds();
  void CentreAndShow();
  void WarnWithoutSound();
  void SetLauncherFrame();
  void PumpMessages();
  void MusicLoaded();
  void EndStartUp();
  void PlaceCraftPictureLeft();
  // The play's window: full screen or a window as the play settings say.
  void LoadPlaySettings();
  void ShowPlayWindow();
  void ToggleFullScreen();
  void KeepPlayWindowSize();
  void SavePlaySettings();
  void TakeScreenshot();
  // Indexes into the hidden boxes, which have no widget.
  static int HiddenIndex(LauncherControl control);

  static constexpr int kSlideStepMs = 10;

  Game& g_;
  QtHost& host_;
  std::unique_ptr<PageOpener> desktopOpener_;
  PageOpener* pageOpener_ = nullptr;
  QPointer<TForm3> textWindow_;
  QPointer<TForm4> recordWindow_;
  QPointer<Tfrm_trace> traceChooser_;

  QFrame* Panel1 = nullptr;
  QFrame* Panel4 = nullptr;
  QLabel* Image8 = nullptr;
  QLabel* Image9 = nullptr;
  QLabel* Image10 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label9 = nullptr;
  QCheckBox* CheckBox1 = nullptr;
  QCheckBox* CheckBox4 = nullptr;
  std::array<QRadioButton*, 4> RadioButtons{};
  QPushButton* Button4 = nullptr;
  QLineEdit* Edit2 = nullptr;
  PlayView* playView_ = nullptr;
  QTimer Timer1;
  QTimer Timer2;

  // CheckBox2, CheckBox3, CheckBox5, CheckBox6: state only, never shown.
  std::array<bool, 4> hiddenBoxes_{false, true, false, false};
  QRect savedBounds_;
  PlaySettings playSettings_;
  PlaySettings storedPlaySettings_;
  PlayWindowKeys playKeys_;
  // The window was asked to close during a play; it closes once the play is over.
  bool closePending_ = false;
  // The start-up ends when both its timer has fired and the music is loaded.
  bool musicLoaded_ = false;
  bool startupTimerFired_ = false;
  bool codeBoxWaiting_ = false;
};
