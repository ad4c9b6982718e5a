/*
 * Feeds a headless play from files: Prepare sets practice mode, loads the trace to replay and
 * installs the key script before the play, and Finish saves the trace after it. Key scripts reach
 * the game through the host's onPump callback.
 */
#include "headless/headless_play_input.h"

#include "game/game.h"
#include "headless/key_script.h"
#include "play/trace_save.h"
#include "replay_host/headless_host.h"

// Both are defined here because unique_ptr needs the complete KeyScriptFeeder to delete it, and
// the header only declares that class.
HeadlessPlayInput::HeadlessPlayInput() = default;
HeadlessPlayInput::~HeadlessPlayInput() = default;

bool HeadlessPlayInput::Prepare(Game& g, HeadlessHost& host, HeadlessLauncher& launcher,
                                const HeadlessOptions& options, std::string& error) {
  if (options.practice) {
    // The box is read when a live play starts; a replay keeps the mode as set.
    launcher.SetChecked(LauncherControl::CheckBox4, true);
    g.s.PracticeMode = 1;
  }
  if (!options.traceFile.empty()) {
    if (!LoadTrace(g.trace, g.replay.channels, options.traceFile, &traceRead_)) {
      error = "cannot read the trace " + options.traceFile;
      return false;
    }
    g.s.ReplayMode = 1;
  }
  return options.keysFile.empty() || NextScript(g, host, options.keysFile, false, error);
}

bool HeadlessPlayInput::NextScript(Game& g, HeadlessHost& host, const std::string& keysFile,
                                   bool laterPlay, std::string& error) {
  auto script = LoadKeyScript(keysFile, error);
  if (!script) return false;
  feeder_ = std::make_unique<KeyScriptFeeder>(g, std::move(*script), laterPlay);
  // The callback holds a bare pointer to the feeder that feeder_ owns, so it is set anew with
  // every script, and this object must outlive the host's pumping.
  host.onPump = [feeder = feeder_.get()] { feeder->Pump(); };
  return true;
}

bool HeadlessPlayInput::Finish(Game& g, const HeadlessOptions& options, std::string& error) {
  if (options.saveTraceFile.empty() || SaveTraceFile(g, options.saveTraceFile)) return true;
  error = "cannot write the trace " + options.saveTraceFile;
  return false;
}
