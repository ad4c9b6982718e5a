// What the launcher's option boxes and buttons do.
#include "game/game.h"
#include "launcher/launcher.h"
#include "launcher/ranking_button.h"
#include "play/driver.h"
#include "play/joystick.h"
#include "records/record_file.h"

void Launcher::BoxClicked(LauncherControl control) {
  const LauncherControls& boxes = *g_.launcher;
  switch (control) {
    case LauncherControl::CheckBox1:
    case LauncherControl::CheckBox2:
    case LauncherControl::CheckBox3:
      // The joystick box counts, whichever of the three was clicked.
      g_.s.JoystickEnabled = boxes.IsChecked(LauncherControl::CheckBox1) ? 1 : 0;
      return;
    case LauncherControl::CheckBox4:
    case LauncherControl::CheckBox5: {
      const bool easy = boxes.IsChecked(LauncherControl::CheckBox4);
      g_.s.PracticeMode = easy ? 1 : 0;
      view_.ShowEasyLabel(easy);
      LoadRecords(g_.records, g_.s.PracticeMode);
      return;
    }
    default:
      return;
  }
}

void Launcher::StartClicked() {
  // A click delivered by a pump inside the play does not start a second one.
  if (Playing()) return;
  Button4Click(g_);
  if (closePending_) view_.Close();
}

// With Score 0 the record window only shows the table, never a name entry.
void Launcher::RecordsClicked() {
  g_.world.Score = 0;
  LoadRecords(g_.records, g_.s.PracticeMode);
  view_.ShowRecordWindow();
}

void Launcher::ReplayFirstClicked() {
  ReplayFirstPlace(g_, [this] { StartClicked(); });
}

bool Launcher::ReplayFile(const std::string& fileName) {
  return ReplayTraceFile(g_, fileName, [this] { StartClicked(); });
}

void Launcher::RewardClicked(const std::function<ChooserAnswer()>& showChooser) {
  OpenReward(g_, showChooser, [this] { StartClicked(); });
}

void Launcher::RankingClicked(PageOpener& opener) {
  ExportRanking(g_, opener);
}

// The blinking caption that marks a replay stays off until the game is closed.
void Launcher::CaptionDoubleClicked() {
  g_.s.ReplayCaptionShown = 0;
}

bool Launcher::CloseRequested() {
  if (!Playing()) return true;
  closePending_ = true;
  g_.s.StopPlay = true;
  return false;
}

void Launcher::AfterPump() {
  // A close asked for during a play ends the play at the next frame, whatever
  // the pass reset made of StopPlay in between; a pause is let go for it.
  if (closePending_ && Playing()) {
    g_.s.StopPlay = true;
    g_.s.PauseRequested = 0;
  }
  PollPadButtons(g_);
}

bool Launcher::Playing() const {
  return g_.s.PlayRunning == 1;
}
