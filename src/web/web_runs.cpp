/*
 * Plays the game for the page without a player and answers each run with one line of text. The two
 * run functions fill in the options; RunHeadlessPlay opens a game in a new folder, wires up its
 * host, launchers and recorder, and turns the outcome into a string. The exported C functions keep
 * that string in one static buffer they share, so a call to either replaces the text returned
 * before.
 */
#include "web/web_runs.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "game/game.h"
#include "headless/frame_recorder.h"
#include "headless/headless_play_input.h"
#include "headless/scripted_play.h"
#include "platform/game_place.h"
#include "replay_host/headless_host.h"

namespace {

// A folder of its own for each run: a run never sees the player's records or
// settings (the record table decides when a pass repeats) and leaves none.
std::string FreshRunFolder() {
  // The counter lasts as long as the module, so the first run gets /runs/1 and the second /runs/2.
  static int runs = 0;
  const std::string dir = "/runs/" + std::to_string(++runs);
  std::filesystem::create_directories(dir);
  return dir;
}

std::string RunHeadlessPlay(const std::string& dataDir, const HeadlessOptions& options) {
  auto game = std::make_unique<Game>();
  Game& g = *game;
  if (!EnterGamePlace(g, GamePlace{dataDir, FreshRunFolder()})) return "cannot open the game";
  HeadlessHost host;
  HeadlessLauncher stored;
  HeadlessLauncher play;
  FrameRecorder recorder(options);
  // The game holds plain pointers to these locals, so they must stay alive until RunLauncherPlays
  // returns.
  g.host = &host;
  g.launcher = &stored;
  g.observer = &recorder;
  PlayReport report;
  const int status = RunLauncherPlays(g, stored, play, false, [&] {
    HeadlessPlayInput input;
    report = PlayScripted(g, host, play, input, options, recorder);
    return report.status;
  });
  // The first source with text wins: result line, error, the host's last message, and the bare
  // status only when all three are empty.
  if (!report.line.empty()) return report.line;
  if (!report.error.empty()) return report.error;
  if (!host.messages.empty()) return host.messages.back();
  return "the play ended with status " + std::to_string(status);
}

// The page reads the result before the next call.
const char* Kept(std::string text) {
  static std::string kept;
  kept = std::move(text);
  return kept.c_str();
}

}  // namespace

std::string RunKeyScript(const std::string& dataDir, const std::string& keysFile) {
  HeadlessOptions options;
  options.keysFile = keysFile;
  return RunHeadlessPlay(dataDir, options);
}

std::string VerifyTrace(const std::string& dataDir, const std::string& traceFile) {
  HeadlessOptions options;
  options.traceFile = traceFile;
  options.verify = true;
  return RunHeadlessPlay(dataDir, options);
}

extern "C" {

// Neither argument may be null, since both are turned into std::string here.
EMSCRIPTEN_KEEPALIVE const char* tessara_run_keys(const char* dataDir, const char* keysFile) {
  return Kept(RunKeyScript(dataDir, keysFile));
}

EMSCRIPTEN_KEEPALIVE const char* tessara_verify_trace(const char* dataDir, const char* traceFile) {
  return Kept(VerifyTrace(dataDir, traceFile));
}
}
