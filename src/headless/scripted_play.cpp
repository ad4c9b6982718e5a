/*
 * Drives plays without a window, from the launcher's start-up to the final report.
 * RunLauncherPlays puts start-up and shutdown around the callback it is given and swaps the boxes
 * in between. PlayScripted prepares the input, runs the start handler for the first play and again
 * for each further key script until interrupted, then finishes input and recorder. Failures it
 * detects come back in a PlayReport, while a game that ends itself leaves through the ProcessEnded
 * exception.
 */
#include "headless/scripted_play.h"

#include "game/game.h"
#include "headless/frame_recorder.h"
#include "headless/headless_play_input.h"
#include "headless/interruption.h"
#include "launcher/launcher.h"
#include "launcher/record_registration.h"
#include "play/driver.h"
#include "records/record_file.h"
#include "records/replay_check.h"
#include "replay_host/headless_host.h"

void TakePlayBoxes(Game& g, Launcher& launcher, const HeadlessLauncher& stored,
                   HeadlessLauncher& play) {
  play.SetChecked(LauncherControl::RadioButton4, true);
  // The switch must come before the clicks, because BoxClicked reads the boxes through g.launcher
  // and would otherwise apply the stored values again.
  g.launcher = &play;
  // If CheckBox4 is stored as checked but the play has it clear, its handler sets PracticeMode to
  // 0 and reloads the records for that mode.
  for (LauncherControl box : {LauncherControl::CheckBox1, LauncherControl::CheckBox4}) {
    if (stored.IsChecked(box) != play.IsChecked(box)) launcher.BoxClicked(box);
  }
}

bool CanVerify(const TraceRead& read, const std::optional<PassLog>& block, const std::string& file,
               std::string& error) {
  if (read.size != kTraceFileBytes) {
    error = "not verified: the trace " + file + " is " +
            (read.size > kTraceFileBytes ? "longer" : "shorter") +
            " than the 10000 bytes of a trace";
    return false;
  }
  if (read.block != BlockStatus::Valid) {
    error = "not verified: " + file + ": " + BlockStatusText(read.block);
    return false;
  }
  if (block && block->training) {
    error = "not verified: " + file + " is the trace of a training play";
    return false;
  }
  return true;
}

// g.replay.channels must hold a log when this is called, since it is read without a test.
PlayReport Verification(const Game& g) {
  const PassLog& recorded = *g.replay.channels;
  std::string difference;
  if (!CompareReplay(recorded, g.replay.current, difference)) {
    return {1, "", "not verified: " + difference};
  }
  return {0,
          "verified score=" + std::to_string(recorded.score) +
              " frames=" + std::to_string(ShownFrames(recorded)),
          ""};
}

int RunLauncherPlays(Game& g, HeadlessLauncher& stored, HeadlessLauncher& play, bool writeSettings,
                     const std::function<int()>& plays) {
  Launcher launcher(g, stored);
  stored.onBoxClicked = [&launcher](LauncherControl box) { launcher.BoxClicked(box); };
  StartUpPlan plan;
  // Missing sound is the normal case here; a run that would write without a
  // folder to write in was told already.
  plan.warnWithoutSound = false;
  try {
    launcher.StartUp(plan);
    TakePlayBoxes(g, launcher, stored, play);
    const int status = plays();
    launcher.Shutdown(writeSettings);
    return status;
  } catch (const ProcessEnded& ended) {
    // The game ended on its own: like the window, it leaves without a shutdown.
    return ended.exitCode;
  }
}

PlayReport PlayScripted(Game& g, HeadlessHost& host, HeadlessLauncher& launcher,
                        HeadlessPlayInput& input, const HeadlessOptions& options,
                        FrameRecorder& recorder) {
  if (options.name) {
    LoadRecords(g.records, g.s.PracticeMode);
    launcher.onRecordWindow = [&] {
      recorder.NoteRecordEntry(g);
      RegisterRecord(g, *options.name);
    };
  }
  std::string error;
  if (!input.Prepare(g, host, launcher, options, error)) return {2, "", error};
  // A trace that cannot be verified gives status 1, the same as a difference found by
  // Verification; failed input or recording gives 2.
  if (options.verify &&
      !CanVerify(input.traceRead(), g.replay.channels, options.traceFile, error)) {
    return {1, "", error};
  }
  Button4Click(g);
  for (const std::string& keys : options.nextKeysFiles) {
    if (Interrupted()) break;
    if (!input.NextScript(g, host, keys, true, error)) return {2, "", error};
    Button4Click(g);
  }
  // Tested again after the loop because the last play can be interrupted as well. SIGINT, number
  // 2, gives status 130, and neither the input nor the recorder is finished.
  if (Interrupted()) return {InterruptedStatus(), "", ""};
  if (!input.Finish(g, options, error) || !recorder.Finish(error)) return {2, "", error};
  if (options.verify) return Verification(g);
  return {0, recorder.SummaryLine(g), ""};
}
