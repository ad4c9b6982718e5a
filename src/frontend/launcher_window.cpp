/*
 * Connects the game's main window to the launcher logic in launcher_: clicks, timers and close
 * requests arrive here and are mostly handed on to it, while launcher_ holds a reference to the
 * window and can drive it in turn. The constructor builds the controls and the training menu
 * before it connects handlers. StartUp has to follow, since it sets the game's folders and loads
 * the pictures before launcher_ begins its own start-up. Replays, rewards and training plays run
 * inside RunTrained, which lends the game a Training object for just that run. Key events are
 * caught by an application-wide filter and reach the game before the focused control.
 */
#include "frontend/launcher_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QWindow>

#include "frontend/form_controls.h"
#include "frontend/game_font.h"
#include "frontend/hint_style.h"
#include "frontend/key_mapping.h"
#include "frontend/options_window.h"
#include "frontend/play_view.h"
#include "frontend/qt_application.h"
#include "frontend/qt_host.h"
#include "frontend/record_window.h"
#include "frontend/text_file.h"
#include "frontend/text_window.h"
#include "frontend/training_overlay.h"
#include "frontend/ui_text.h"
#include "game/game.h"
#include "platform/desktop_opener.h"
#include "platform/game_place.h"
#include "ports/page_opener.h"
#include "records/data_file.h"
#include "records/proof.h"
#include "records/user_file.h"

namespace {

constexpr int kClientWidth = 518;
constexpr int kClientHeight = 385;
constexpr int kHintPauseMs = 300;
constexpr int kCraftPictureHeight = 65;

}  // namespace

// launcher_ receives a reference to this window before any control exists, so its constructor must
// not call back into the window.
LauncherMainWindow::LauncherMainWindow(Game& g, QtHost& host)
    : g_(g), host_(host), launcher_(g, *this), desktopOpener_(std::make_unique<DesktopOpener>()) {
  // Points at the opener owned by desktopOpener_, so RankingButtonClicked has one to dereference
  // even if no other is ever set.
  pageOpener_ = desktopOpener_.get();
  setObjectName("LauncherWindow");
  setWindowTitle(UiText(" 「Tessara」 復刻版  (Windows7,8対応 Ver 1.04）"));
  setFont(GameFont(12));
  SetLauncherFrame();
  controls::SetBackground(this, controls::ButtonFace());
  BuildControls();
  BuildTrainingMenu();
  ConnectHandlers();
  qApp->installEventFilter(this);
  playKeys_.toggleFullScreen = [this] { ToggleFullScreen(); };
  playKeys_.screenshot = [this] { TakeScreenshot(); };
  // The hook captures this window, so the destructor has to clear it; otherwise a later pump of
  // the host would call into a destroyed object. The overlay text is renewed after a pump only
  // while RunTrained has a training in place.
  host_.afterPump = [this] {
    launcher_.AfterPump();
    if (training_) playView_->SetOverlayText(TrainingOverlayText(g_));
  };
}

LauncherMainWindow::~LauncherMainWindow() {
  qApp->removeEventFilter(this);
  host_.afterPump = nullptr;
}

// Each companion may be null, because every use tests the pointer first; the action that needs the
// missing window then does without it.
void LauncherMainWindow::SetCompanions(TextWindow* textWindow, RecordWindow* recordWindow,
                                       TraceChooser* traceChooser) {
  textWindow_ = textWindow;
  recordWindow_ = recordWindow;
  traceChooser_ = traceChooser;
}

// A fixed single border with only the close box.
void LauncherMainWindow::SetLauncherFrame() {
  // Changing the window flags hides a window that is already shown, so a caller that wants it
  // visible must show it again, as ShowLauncherFrame does.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  // This pins both the minimum and the maximum size. EnterPlayWindow has to lift the two limits
  // before the window can grow for a play.
  setFixedSize(kClientWidth, kClientHeight);
}

void LauncherMainWindow::ConnectHandlers() {
  connect(JoystickBox, &QCheckBox::toggled, this, [this] { JoystickBoxClicked(); });
  connect(PracticeBox, &QCheckBox::toggled, this, [this] { PracticeBoxClicked(); });
  connect(StartButton, &QPushButton::clicked, this, [this] { StartButtonClicked(); });
  // The lambda captures the button itself, so that one handler can tell the four apart by object
  // name.
  for (const char* name : {"StoryButton", "ControlsButton", "MoreInfoButton", "MakerButton"}) {
    auto* button = findChild<QPushButton*>(name);
    connect(button, &QPushButton::clicked, this, [this, button] { TextButtonClicked(button); });
  }
  connect(findChild<QPushButton*>("RecordsButton"), &QPushButton::clicked, this,
          [this] { RecordsButtonClicked(); });
  connect(findChild<QPushButton*>("ReplayButton"), &QPushButton::clicked, this,
          [this] { ReplayButtonClicked(); });
  connect(findChild<QPushButton*>("TrainingButton"), &QPushButton::clicked, this,
          [this] { TrainingButtonClicked(); });
  connect(findChild<QPushButton*>("RewardButton"), &QPushButton::clicked, this,
          [this] { RewardButtonClicked(); });
  connect(findChild<QPushButton*>("RankingButton"), &QPushButton::clicked, this,
          [this] { RankingButtonClicked(); });
  connect(findChild<QPushButton*>("OptionsButton"), &QPushButton::clicked, this,
          [this] { OptionsButtonClicked(); });
  connect(CodeBox, &QLineEdit::returnPressed, this, [this] { CodeBoxEntered(); });
  connect(&SlideTimer, &QTimer::timeout, this, [this] { SlideTimerFired(); });
  StartupTimer.setInterval(1000);
  connect(&StartupTimer, &QTimer::timeout, this, [this] { StartupTimerFired(); });
}

// Whatever is pending, the window's first paint among it, is handled; nothing waits.
void LauncherMainWindow::PumpMessages() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
}

// Moves the picture by its full width past the left edge: 61 pixels wide, it goes to x = -61 and
// is completely clipped by CraftPanel.
void LauncherMainWindow::PlaceCraftPictureLeft() {
  CraftPicture->move(-CraftPicture->width(), CraftPicture->y());
}

void LauncherMainWindow::StartUp(const std::string& programDir) {
  StartUp(FindGamePlace(programDir, UserDataDir()));
}

void LauncherMainWindow::StartUp(const GamePlace& place) {
  EnterGamePlace(g_, place);
  const std::string& data = g_.records.DataDir;
  // File names with the prefix "data:" are looked up in this folder from here on. An empty DataDir
  // falls back to the program's folder.
  QDir::setSearchPaths(QStringLiteral("data"),
                       {QString::fromStdString(data.empty() ? g_.records.ProgramDir : data)});
  LoadPictures();
  StartUpPlan plan;
  // Tells launcher_ whether a MusicLoaded call is still to come. ShowLauncher makes that call only
  // if loadMusic is set, so loadMusic must be assigned before StartUp and left alone until the
  // window is shown.
  plan.musicPending = static_cast<bool>(loadMusic);
  plan.tellNothingKept = place.workDir.empty();
  launcher_.StartUp(plan);
}

void LauncherMainWindow::ShowLauncher() {
  // Hides the picture to the left and centres it vertically: (71 - 65) / 2 = 3, the same y that
  // BuildControls gave it.
  CraftPicture->setGeometry(-CraftPicture->width(),
                            (CraftPanel->height() - kCraftPictureHeight) / 2, CraftPicture->width(),
                            kCraftPictureHeight);
  CentreAndShow();
  if (loadMusic) loadMusic([this] { launcher_.MusicLoaded(); });
}

void LauncherMainWindow::CentreAndShow() {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  // Integer halves, without the window frame: on a 1920x1080 screen the 518x385 window goes to x =
  // 960 - 259 = 701 and y = 540 - 192 = 348.
  move(screen.width() / 2 - width() / 2, screen.height() / 2 - height() / 2);
  // The application takes ownership of the style and deletes it, so it must not be freed here.
  QApplication::setStyle(new HintPauseStyle(kHintPauseMs));
  show();
}

void LauncherMainWindow::LoadWindowSettings() {
  LoadPlaySettings();
}

void LauncherMainWindow::WarnWithoutSound(const std::string& text) {
  QApplication::beep();
  host_.MessageBox(text, "");
  // Paints at once instead of waiting for the event loop, since the message box may have covered
  // the window.
  repaint();
}

void LauncherMainWindow::StartStartUpTimer() {
  StartupTimer.start();
}

void LauncherMainWindow::StartupTimerFired() {
  // A QTimer repeats by default; without the stop this would report to launcher_ again every
  // second.
  StartupTimer.stop();
  launcher_.StartUpTimerFired();
}

void LauncherMainWindow::EnableStartButton() {
  StartButton->setEnabled(true);
}

void LauncherMainWindow::FocusStartButton() {
  StartButton->setFocus();
}

void LauncherMainWindow::StartSlide() {
  SlideTimer.start(kSlideStepMs);
}

void LauncherMainWindow::SlideTimerFired() {
  // The second argument is the x at which the picture's right edge meets the panel's: 87 - 61 =
  // 26. Stop and move are tested separately, so a final step can do both.
  const SlideStep step =
      NextSlideStep(CraftPicture->x(), CraftPanel->width() - CraftPicture->width());
  if (step.stop) SlideTimer.stop();
  if (step.moved) CraftPicture->move(step.left, CraftPicture->y());
}

void LauncherMainWindow::ShowEasyLabel(bool shown) {
  PracticeBanner->setVisible(shown);
}

void LauncherMainWindow::Close() {
  // Goes through closeEvent like the player's own click on the close box, so launcher_ can still
  // refuse.
  close();
}

void LauncherMainWindow::ShutDown() {
  launcher_.Shutdown();
}

void LauncherMainWindow::JoystickBoxClicked() {
  launcher_.BoxClicked(LauncherControl::CheckBox1);
}

void LauncherMainWindow::PracticeBoxClicked() {
  launcher_.BoxClicked(LauncherControl::CheckBox4);
}

void LauncherMainWindow::TextButtonClicked(QObject* sender) {
  const QString name = sender->objectName();
  // A name that matches none of the three gives tiv.txt; MakerButton relies on this.
  const char* fileName = name == "StoryButton"      ? "readme.txt"
                         : name == "ControlsButton" ? "sousa.txt"
                         : name == "MoreInfoButton" ? "sonota.txt"
                                                    : "tiv.txt";
  // A translated text that is missing falls back to the Japanese one.
  TextFile text = ReadTextFile(DataFile(g_.records, UiText(fileName).toStdString()));
  if (!text.opened) text = ReadTextFile(DataFile(g_.records, fileName));
  if (!text.opened) {
    host_.MessageBox(CannotOpenMessage(fileName), "");
    return;
  }
  if (textWindow_) textWindow_->ShowLines(text.lines);
}

void LauncherMainWindow::RecordsButtonClicked() {
  launcher_.RecordsClicked();
}

void LauncherMainWindow::OptionsButtonClicked() {
  if (launcher_.Playing()) return;
  // Created on first use and then kept, with this window as its parent.
  if (!optionsWindow_) optionsWindow_ = new OptionsWindow(g_, this);
  // Reads the play settings again when Open returns true, so the next EnterPlayWindow works with
  // the new ones.
  if (optionsWindow_->Open()) LoadPlaySettings();
}

void LauncherMainWindow::ReplayButtonClicked() {
  RunTrained([this] { launcher_.ReplayFirstClicked(); });
}

// The result is also false when a play is already running, because RunTrained then returns without
// calling the lambda.
bool LauncherMainWindow::ReplayTraceFile(const std::string& fileName) {
  bool replayed = false;
  RunTrained([&] { replayed = launcher_.ReplayFile(fileName); });
  return replayed;
}

// The training button offers where the training play begins.
void LauncherMainWindow::TrainingButtonClicked() {
  if (launcher_.Playing()) return;
  auto* button = findChild<QPushButton*>("TrainingButton");
  // The point (0, height) is the button's lower left corner, so the menu drops down beneath it.
  // popup returns at once; the choice arrives later through the action's triggered signal.
  TrainingMenu->popup(button->mapToGlobal(QPoint(0, button->height())));
}

void LauncherMainWindow::BuildTrainingMenu() {
  TrainingMenu = new QMenu(this);
  TrainingMenu->setObjectName("TrainingMenu");
  const auto add = [this](const QString& name, const QString& text, std::function<void()> run) {
    QAction* action = TrainingMenu->addAction(text);
    action->setObjectName(name);
    connect(action, &QAction::triggered, this, std::move(run));
  };
  add("TrainingFromStartAction", UiText("最初から"), [this] { TrainFromStart(); });
  // Starts at 1 because the entry above already offers a play from the start. The index is
  // captured by value, as the actions fire long after this loop has ended.
  for (size_t i = 1; i < kSectionStarts.size(); ++i) {
    add(QStringLiteral("TrainingFromSection%1Action").arg(i), UiText("区間 %1 の始めから").arg(i),
        [this, i] { TrainFromSection(kSectionStarts[i]); });
  }
  add("TrainingFromTraceAction", UiText("トレースから（F で操縦）…"), [this] { TrainFromTrace(); });
}

// A training play from the start: it never enters the records.
void LauncherMainWindow::TrainFromStart() {
  // Cleared first so that a value left by an earlier replay is not carried into this play.
  g_.s.ReplayMode = 0;
  RunTrained([this] { launcher_.StartClicked(); });
}

// The first place's trace flies unseen up to the section's start, where the
// player takes over.
void LauncherMainWindow::TrainFromSection(int32_t frameNo) {
  RunTrained([this] { launcher_.ReplayFirstClicked(); }, frameNo);
}

// A chosen trace replays with the replay keys; F takes over at any frame.
void LauncherMainWindow::TrainFromTrace() {
  const QString file = QFileDialog::getOpenFileName(
      this, UiText("トレースから"), QString::fromStdString(g_.records.ProgramDir),
      UiText("トレース (*.dat *.tr *.trr);;すべてのファイル (*)"));
  // A cancelled dialog gives an empty name and ends quietly. Otherwise the replay runs inside this
  // condition, and the message follows only if it returned false.
  if (file.isEmpty() || ReplayTraceFile(file.toStdString())) return;
  host_.MessageBox(UiText("このファイルはトレースとして読めません。").toStdString(), "");
}

void LauncherMainWindow::RunTrained(const std::function<void()>& run, int32_t takeOverFrame) {
  // Events are still handled during a play, so a second call can arrive. Going on would replace
  // the Training object that g_.training points to while the running play uses it.
  if (launcher_.Playing()) return;
  training_.emplace(takeOverFrame);
  if (takeOverFrame != Training::kNoTakeOver) training_->SeekTo(takeOverFrame);
  g_.training = &*training_;
  run();
  // The pointer is cleared before the object it points to is destroyed. run has to last until the
  // play is over, since the training ends as soon as it returns. The overlay is emptied last,
  // after training_ is reset, so that afterPump no longer refills it.
  g_.training = nullptr;
  training_.reset();
  playView_->SetOverlayText({});
}

void LauncherMainWindow::RewardButtonClicked() {
  // Without a chooser window the default answer is returned. The practice box is read even after a
  // cancel, so ok must be looked at first. Capturing the lambda by reference below works because
  // RunTrained finishes before this function returns.
  auto showChooser = [this] {
    ChooserAnswer answer;
    if (!traceChooser_) return answer;
    answer.ok = traceChooser_->exec() == QDialog::Accepted;
    answer.practiceBox = traceChooser_->PracticeBoxChecked();
    return answer;
  };
  RunTrained([this, &showChooser] { launcher_.RewardClicked(showChooser); });
}

void LauncherMainWindow::RankingButtonClicked() {
  launcher_.RankingClicked(*pageOpener_);
}

void LauncherMainWindow::CodeBoxEntered() {
  CodeBox->setText(QString::fromStdString(CodeBoxLetters(CodeBox->text().toStdString())));
}

void LauncherMainWindow::EditionLabelDoubleClicked() {
  launcher_.CaptionDoubleClicked();
}

void LauncherMainWindow::StartButtonClicked() {
  launcher_.StartClicked();
}

// Key preview: every key of this window reaches the game's key handlers
// before the control that has the focus, which then still gets it. Watching
// the window itself, not its widgets, sees each key exactly once.
bool LauncherMainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == EditionLabel && event->type() == QEvent::MouseButtonDblClick) {
    EditionLabelDoubleClicked();
    // Returning true consumes the double-click, so the label itself never receives it.
    return true;
  }
  const bool isKey = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
  // windowHandle() is null until the native window exists, hence the null test on the watched
  // object.
  if (isKey && watched != nullptr && watched == windowHandle()) {
    const auto& key = *static_cast<QKeyEvent*>(event);
    // A key taken by the play window's own shortcuts stops here and reaches neither the game nor
    // the focused control. Other keys go to the game and then carry on to the control.
    if (launcher_.Playing() && playKeys_.Take(g_, key)) return true;
    DeliverKeyEvent(g_, key);
  }
  return QWidget::eventFilter(watched, event);
}

void LauncherMainWindow::closeEvent(QCloseEvent* event) {
  if (!launcher_.CloseRequested()) {
    // An ignored close event leaves the window open, so a refusal by launcher_ changes nothing
    // here.
    event->ignore();
    return;
  }
  event->accept();
  if (textWindow_) textWindow_->hide();
  // Ends the event loop outright, without depending on whether other windows are still open.
  QCoreApplication::quit();
}

void LauncherMainWindow::resizeEvent(QResizeEvent* event) {
  // Followed even while the view is hidden, so it already fills the window when a play shows it.
  playView_->setGeometry(rect());
  QWidget::resizeEvent(event);
}
