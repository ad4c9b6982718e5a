#pragma once

#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "frontend/play_settings.h"
#include "frontend/play_window_keys.h"
#include "frontend/record_window.h"
#include "frontend/text_window.h"
#include "frontend/trace_chooser_window.h"
#include "launcher/launcher.h"
#include "play/training.h"
#include "ports/page_opener.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class OptionsWindow;
class PlayView;
class QtHost;
struct Game;
struct GamePlace;

// The launcher, the game's main window. Between plays it holds the options
// and the buttons; during a play it is the borderless full-screen window the
// play is drawn into. Its controls carry their member names as object names.
class LauncherMainWindow : public QWidget, public LauncherView {
 public:
  LauncherMainWindow(Game& g, QtHost& host);
  ~LauncherMainWindow() override;

  // The companion windows, created after the launcher.
  void SetCompanions(TextWindow* textWindow, RecordWindow* recordWindow,
                     TraceChooser* traceChooser);

  // Start-up of the game, with the folder of the program as the game folder.
  void StartUp(const std::string& programDir);
  // Start-up with the folders already chosen; without a writable one the
  // player is told once that nothing will be kept.
  void StartUp(const GamePlace& place);
  // Shutdown: settings saved, effects freed, sound device released.
  void ShutDown();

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
  // LauncherView
  void ShowLauncher() override;
  void PumpMessages() override;
  void LoadWindowSettings() override;
  void WarnWithoutSound(const std::string& text) override;
  void StartStartUpTimer() override;
  void EnableStartButton() override;
  void FocusStartButton() override;
  void StartSlide() override;
  void ShowEasyLabel(bool shown) override;
  void Close() override;

  // Event handlers, named by control and event.
  void JoystickBoxClicked();
  void PracticeBoxClicked();
  void StartButtonClicked();
  void TextButtonClicked(QObject* sender);
  void RecordsButtonClicked();
  void OptionsButtonClicked();
  void ReplayButtonClicked();
  // A trace named on the command line, replayed as the replay buttons do;
  // false, with nothing played, when the file is no readable trace.
  bool ReplayTraceFile(const std::string& fileName);
  void TrainingButtonClicked();
  void RewardButtonClicked();
  void RankingButtonClicked();
  void CodeBoxEntered();
  void EditionLabelDoubleClicked();
  void SlideTimerFired();
  void StartupTimerFired();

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
  void CentreAndShow();
  void SetLauncherFrame();
  // The launcher's own frame and bounds, as before the play.
  void ShowLauncherFrame();
  void PlaceCraftPictureLeft();
  // The play's window: full screen or a window as the play settings say.
  void LoadPlaySettings();
  void ShowPlayWindow();
  void ToggleFullScreen();
  void KeepPlayWindowSize();
  void SavePlaySettings();
  void TakeScreenshot();
  // Runs a play (or a replay) with the training tools and their overlay.
  void RunTrained(const std::function<void()>& run, int32_t takeOverFrame = Training::kNoTakeOver);
  // The training button's menu: from the start, a section's start or a trace.
  void BuildTrainingMenu();
  void TrainFromStart();
  void TrainFromSection(int32_t frameNo);
  void TrainFromTrace();
  // Indexes into the hidden boxes, which have no widget.
  static int HiddenIndex(LauncherControl control);

  static constexpr int kSlideStepMs = 10;

  Game& g_;
  QtHost& host_;
  Launcher launcher_;
  std::unique_ptr<PageOpener> desktopOpener_;
  PageOpener* pageOpener_ = nullptr;
  QPointer<TextWindow> textWindow_;
  QPointer<RecordWindow> recordWindow_;
  QPointer<TraceChooser> traceChooser_;
  OptionsWindow* optionsWindow_ = nullptr;  // made on first use, owned as a child

  QFrame* LauncherPanel = nullptr;
  QFrame* CraftPanel = nullptr;
  QLabel* TitlePicture = nullptr;
  QLabel* ScenePicture = nullptr;
  QLabel* CraftPicture = nullptr;
  QLabel* EditionLabel = nullptr;
  QLabel* DrawRateLabel = nullptr;
  QLabel* PracticeBanner = nullptr;
  QCheckBox* JoystickBox = nullptr;
  QCheckBox* PracticeBox = nullptr;
  std::array<QRadioButton*, 4> SpeedButtons{};
  QPushButton* StartButton = nullptr;
  QLineEdit* CodeBox = nullptr;
  QMenu* TrainingMenu = nullptr;
  PlayView* playView_ = nullptr;
  QTimer SlideTimer;
  QTimer StartupTimer;

  // CheckBox2, CheckBox3, CheckBox5, CheckBox6: state only, never shown.
  std::array<bool, 4> hiddenBoxes_{false, true, false, false};
  QRect savedBounds_;
  PlaySettings playSettings_;
  PlaySettings storedPlaySettings_;
  PlayWindowKeys playKeys_;
  std::optional<Training> training_;
  bool codeBoxWaiting_ = false;
};
