#include "frontend/launcher_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QWindow>

#include "frontend/form_controls.h"
#include "frontend/game_font.h"
#include "frontend/hint_style.h"
#include "frontend/key_mapping.h"
#include "frontend/play_view.h"
#include "frontend/qt_application.h"
#include "frontend/qt_host.h"
#include "frontend/record_window.h"
#include "frontend/text_file.h"
#include "frontend/text_window.h"
#include "frontend/ui_text.h"
#include "game/game.h"
#include "platform/game_place.h"
#include "play/driver.h"
#include "play/joystick.h"
#include "ports/page_opener.h"
#include "records/data_file.h"
#include "records/proof.h"
#include "records/ranking_page.h"
#include "records/record_file.h"
#include "records/replay_buttons.h"
#include "records/settings_file.h"
#include "records/sound_settings.h"
#include "records/user_file.h"
#include "sound/effects.h"
#include "sound/music.h"
#include "world/stage_script.h"
#include "world/world_sounds.h"

namespace {

constexpr int kClientWidth = 518;
constexpr int kClientHeight = 385;
constexpr int kHintPauseMs = 300;
constexpr int kSlideStepPixels = 5;
constexpr int kCraftPictureHeight = 65;

const char* const kSoundWarning =
    "ゲームは続行できると思いますが、サウンドが使用できないようです。音楽は鳴りません。\r\n"
    "（サウンドボードが無いか、ソフトシンセが原因の場合があります。ソフトシンセは使用でき\r\n"
    "ません。）\r\n\r\nこのメッセーはＢＧＭをＯＦＦに設定すると表示されなくなります。";

const char* const kNoRecordsKept =
    "記録を保存できる場所がありません。今回の得点や設定は保存されません。";

}  // namespace

LauncherMainWindow::LauncherMainWindow(Game& g, QtHost& host)
    : g_(g), host_(host), desktopOpener_(std::make_unique<DesktopOpener>()) {
  pageOpener_ = desktopOpener_.get();
  setObjectName("LauncherWindow");
  setWindowTitle(UiText(" 「Tessara」 復刻版  (Windows7,8対応 Ver 1.04）"));
  setFont(GameFont(12));
  SetLauncherFrame();
  controls::SetBackground(this, controls::ButtonFace());
  BuildControls();
  ConnectHandlers();
  qApp->installEventFilter(this);
  playKeys_.toggleFullScreen = [this] { ToggleFullScreen(); };
  playKeys_.screenshot = [this] { TakeScreenshot(); };
  host_.afterPump = [this] {
    // A close asked for during a play ends the play at the next frame, whatever
    // the pass reset made of StopPlay in between; a pause is let go for it.
    if (closePending_ && g_.s.PlayRunning == 1) {
      g_.s.StopPlay = true;
      g_.s.PauseRequested = 0;
    }
    PollStartButton(g_);
  };
}

LauncherMainWindow::~LauncherMainWindow() {
  qApp->removeEventFilter(this);
  host_.afterPump = nullptr;
}

void LauncherMainWindow::SetCompanions(TextWindow* textWindow, RecordWindow* recordWindow,
                                       TraceChooser* traceChooser) {
  textWindow_ = textWindow;
  recordWindow_ = recordWindow;
  traceChooser_ = traceChooser;
}

// A fixed single border with only the close box.
void LauncherMainWindow::SetLauncherFrame() {
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(kClientWidth, kClientHeight);
}

void LauncherMainWindow::ConnectHandlers() {
  connect(JoystickBox, &QCheckBox::toggled, this, [this] { JoystickBoxClicked(); });
  connect(PracticeBox, &QCheckBox::toggled, this, [this] { PracticeBoxClicked(); });
  connect(StartButton, &QPushButton::clicked, this, [this] { StartButtonClicked(); });
  for (const char* name : {"StoryButton", "ControlsButton", "MoreInfoButton", "MakerButton"}) {
    auto* button = findChild<QPushButton*>(name);
    connect(button, &QPushButton::clicked, this, [this, button] { TextButtonClicked(button); });
  }
  connect(findChild<QPushButton*>("RecordsButton"), &QPushButton::clicked, this,
          [this] { RecordsButtonClicked(); });
  connect(findChild<QPushButton*>("ReplayButton"), &QPushButton::clicked, this,
          [this] { ReplayButtonClicked(); });
  connect(findChild<QPushButton*>("RewardButton"), &QPushButton::clicked, this,
          [this] { RewardButtonClicked(); });
  connect(findChild<QPushButton*>("RankingButton"), &QPushButton::clicked, this,
          [this] { RankingButtonClicked(); });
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

void LauncherMainWindow::PlaceCraftPictureLeft() {
  CraftPicture->move(-CraftPicture->width(), CraftPicture->y());
}

void LauncherMainWindow::StartUp(const std::string& programDir) {
  StartUp(FindGamePlace(programDir, UserDataDir()));
}

void LauncherMainWindow::StartUp(const GamePlace& place) {
  EnterGamePlace(g_, place);
  const std::string& data = g_.records.DataDir;
  QDir::setSearchPaths(QStringLiteral("data"),
                       {QString::fromStdString(data.empty() ? g_.records.ProgramDir : data)});
  LoadPictures();
  LoadUserFile(g_);
  g_.s.MusicOff = 0;
  const bool firstStart = g_.s.StartupDone == 0;
  CraftPicture->setGeometry(-CraftPicture->width(),
                            (CraftPanel->height() - kCraftPictureHeight) / 2, CraftPicture->width(),
                            kCraftPictureHeight);
  g_.s.StartupDone = 0;
  g_.s.UseVramSurfaces = 0;
  CentreAndShow();
  musicLoaded_ = !loadMusic;
  if (loadMusic) loadMusic([this] { MusicLoaded(); });
  PumpMessages();
  // Resampling the effects takes most of the start: it waits until the
  // launcher is on screen. Until then the effect slots play nothing.
  if (firstStart) CreateSounds();
  g_.s.SkipIntro = 0;
  g_.s.ShowScore = 0;
  g_.records.RewardUnlocked = 0;
  g_.s.ReplayMode = 0;
  LoadRecords(g_);
  g_.script.ScriptPos = 1;
  LoadStageScript(g_);
  PumpMessages();
  LoadSettings(g_, *this);
  ApplySoundSettings(g_, *this, LoadSoundSettings());
  LoadPlaySettings();
  if (musicLoaded_) WarnWithoutSound();
  if (place.workDir.empty()) host_.MessageBox(kNoRecordsKept, "");
  g_.s.StartupDone = 1;
  StartupTimer.start();
}

// The eight effect slots, and the start-up sound when there is sound.
void LauncherMainWindow::CreateSounds() {
  try {
    CreateEffectSlots(g_.sound, g_, g_.host);
  } catch (const SoundError& error) {
    host_.MessageBox(error.what(), "");
  }
  PlayEffect(g_, g_.sound.SndTame);
}

void LauncherMainWindow::CentreAndShow() {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  move(screen.width() / 2 - width() / 2, screen.height() / 2 - height() / 2);
  QApplication::setStyle(new HintPauseStyle(kHintPauseMs));
  show();
}

// Without effects or music the player is told once, unless the music was
// switched off in the stored settings.
void LauncherMainWindow::WarnWithoutSound() {
  const bool soundUnusable = g_.sound.SoundUnavailable == 1 || g_.sound.trackPlayer == nullptr;
  if (!soundUnusable || g_.s.MusicOff == 1) return;
  QApplication::beep();
  host_.MessageBox(kSoundWarning, "");
  repaint();
}

// The music arrives during or after the start-up: the warning about it and
// the launcher's music wait for it.
void LauncherMainWindow::MusicLoaded() {
  musicLoaded_ = true;
  if (g_.s.StartupDone == 1) WarnWithoutSound();
  if (startupTimerFired_) EndStartUp();
}

void LauncherMainWindow::StartupTimerFired() {
  StartupTimer.stop();
  startupTimerFired_ = true;
  if (musicLoaded_) EndStartUp();
}

void LauncherMainWindow::EndStartUp() {
  StartButton->setEnabled(true);
  PlayMusic(g_.sound, g_, 4);
  const std::string error = LoadBossMusic(g_.sound, g_);
  if (!error.empty()) {
    host_.MessageBox(error, "");
    return;
  }
  SlideTimer.start(kSlideStepMs);
  StartButton->setFocus();
}

void LauncherMainWindow::SlideTimerFired() {
  const int limit = CraftPanel->width() - CraftPicture->width();
  if (CraftPicture->x() >= limit) return;
  int left = CraftPicture->x() + kSlideStepPixels;
  if (left > limit) {
    left = limit;
    SlideTimer.stop();
  }
  CraftPicture->move(left, CraftPicture->y());
}

void LauncherMainWindow::ShutDown() {
  SaveSettings(*this);
  if (g_.sound.SoundUnavailable == 0) DestroyEffectSlots(g_.sound);
  DoneDirectSound(g_.sound);
}

void LauncherMainWindow::JoystickBoxClicked() {
  g_.s.JoystickEnabled = JoystickBox->isChecked() ? 1 : 0;
}

void LauncherMainWindow::PracticeBoxClicked() {
  const bool easy = PracticeBox->isChecked();
  g_.s.PracticeMode = easy ? 1 : 0;
  PracticeBanner->setVisible(easy);
  LoadRecords(g_);
}

void LauncherMainWindow::TextButtonClicked(QObject* sender) {
  const QString name = sender->objectName();
  const char* fileName = name == "StoryButton"      ? "readme.txt"
                         : name == "ControlsButton" ? "sousa.txt"
                         : name == "MoreInfoButton" ? "sonota.txt"
                                                    : "tiv.txt";
  // A translated text that is missing falls back to the Japanese one.
  TextFile text = ReadTextFile(DataFile(g_, UiText(fileName).toStdString()));
  if (!text.opened) text = ReadTextFile(DataFile(g_, fileName));
  if (!text.opened) {
    host_.MessageBox(CannotOpenMessage(fileName), "");
    return;
  }
  if (textWindow_) textWindow_->ShowLines(text.lines);
}

void LauncherMainWindow::RecordsButtonClicked() {
  g_.s.Score = 0;
  LoadRecords(g_);
  if (recordWindow_) recordWindow_->exec();
}

void LauncherMainWindow::ReplayButtonClicked() {
  ReplayFirstPlace(g_, [this] { StartButtonClicked(); });
}

void LauncherMainWindow::RewardButtonClicked() {
  auto showChooser = [this] {
    ChooserAnswer answer;
    if (!traceChooser_) return answer;
    answer.ok = traceChooser_->exec() == QDialog::Accepted;
    answer.practiceBox = traceChooser_->PracticeBoxChecked();
    return answer;
  };
  OpenReward(g_, showChooser, [this] { StartButtonClicked(); });
}

void LauncherMainWindow::RankingButtonClicked() {
  ExportRanking(g_, *pageOpener_);
}

void LauncherMainWindow::CodeBoxEntered() {
  CodeBox->setText(QString::fromStdString(CodeBoxLetters(CodeBox->text().toStdString())));
}

void LauncherMainWindow::EditionLabelDoubleClicked() {
  g_.s.ReplayCaptionShown = 0;
}

void LauncherMainWindow::StartButtonClicked() {
  // A click delivered by a pump inside the play does not start a second one.
  if (g_.s.PlayRunning == 1) return;
  ::Button4Click(g_);
  if (closePending_) close();
}

// Key preview: every key of this window reaches the game's key handlers
// before the control that has the focus, which then still gets it. Watching
// the window itself, not its widgets, sees each key exactly once.
bool LauncherMainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == EditionLabel && event->type() == QEvent::MouseButtonDblClick) {
    EditionLabelDoubleClicked();
    return true;
  }
  const bool isKey = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
  if (isKey && watched != nullptr && watched == windowHandle()) {
    const auto& key = *static_cast<QKeyEvent*>(event);
    if (g_.s.PlayRunning == 1 && playKeys_.Take(g_, key)) return true;
    DeliverKeyEvent(g_, key);
  }
  return QWidget::eventFilter(watched, event);
}

void LauncherMainWindow::closeEvent(QCloseEvent* event) {
  if (g_.s.PlayRunning == 1) {
    closePending_ = true;
    g_.s.StopPlay = true;
    event->ignore();
    return;
  }
  event->accept();
  if (textWindow_) textWindow_->hide();
  QCoreApplication::quit();
}

void LauncherMainWindow::resizeEvent(QResizeEvent* event) {
  playView_->setGeometry(rect());
  QWidget::resizeEvent(event);
}
