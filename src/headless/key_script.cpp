/*
 * Turns a text script of key presses into events and hands them to the game's key handlers at the
 * right frames. LoadKeyScript reads the file and gives its text to ParseKeyScript, which checks
 * line by line and stops at the first bad one. KeyScriptFeeder then owns the events and moves a
 * single index through them, so nothing is delivered twice or out of file order.
 */
#include "headless/key_script.h"

#include <cctype>
#include <cstdio>
#include <map>
#include <sstream>

#include "game/game.h"
#include "platform/number_text.h"
#include "play/key_map.h"
#include "play/training.h"
#include "ports/file_io.h"
#include "ports/host.h"
#include "records/text_util.h"

namespace {

// A script of a key event for every frame of many plays stays far below this.
constexpr size_t kKeyScriptFileLimit = 16 * 1024 * 1024;

const std::map<std::string, ShiftState>& ModifierNames() {
  static const std::map<std::string, ShiftState> names = {
      {"shift", kShiftDown}, {"ctrl", kCtrlDown}, {"alt", kAltDown}};
  return names;
}

// A # starts a comment only when nothing but white space stands before it. Written after a key, it
// reaches ParseLine and is refused as the unknown modifier '#'.
bool IsCommentOrBlank(const std::string& line) {
  for (char c : line) {
    if (c == '#') return true;
    // std::isspace is undefined for negative values, which a plain char can hold for bytes above
    // 127.
    if (!std::isspace(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

// Parses one event line; returns an empty text or what is wrong with it.
std::string ParseLine(const std::string& line, ScriptedKey& event) {
  std::istringstream words(line);
  std::string frame, action, key;
  if (!(words >> frame >> action >> key)) return "expected FRAME down|up KEY";
  if (!ParseWholeNumber(frame, event.frame)) return "bad frame number '" + frame + "'";
  action = LowerAscii(action);
  if (action != "down" && action != "up") return "expected down or up, not '" + action + "'";
  event.down = action == "down";
  const std::optional<int> code = ParseKeyName(key);
  if (!code) return "unknown key '" + key + "'";
  event.key = *code;
  event.shift = kNoShift;
  // Modifiers may come in any order, and a repeated one changes nothing because the bits are OR-ed
  // together.
  for (std::string word; words >> word;) {
    const auto modifier = ModifierNames().find(LowerAscii(word));
    if (modifier == ModifierNames().end()) return "unknown modifier '" + word + "'";
    event.shift |= modifier->second;
  }
  return {};
}

}  // namespace

std::optional<std::vector<ScriptedKey>> ParseKeyScript(std::istream& in, std::string& error) {
  std::vector<ScriptedKey> script;
  std::string line;
  // Skipped lines are counted too, so the number in a message is the line's place in the file.
  for (int number = 1; std::getline(in, line); ++number) {
    if (IsCommentOrBlank(line)) continue;
    ScriptedKey event;
    event.line = number;
    const std::string problem = ParseLine(line, event);
    if (!problem.empty()) {
      error = "line " + std::to_string(number) + ": " + problem;
      return std::nullopt;
    }
    script.push_back(event);
  }
  return script;
}

std::optional<std::vector<ScriptedKey>> LoadKeyScript(const std::string& fileName,
                                                      std::string& error) {
  std::string bytes;
  const ReadStatus status = ReadWholeFile(fileName, kKeyScriptFileLimit, bytes);
  if (status != ReadStatus::Ok) {
    error = (status == ReadStatus::TooLarge ? "larger than 16 MB: " : "cannot read ") + fileName;
    return std::nullopt;
  }
  std::istringstream in(bytes);
  auto script = ParseKeyScript(in, error);
  if (!script) error = fileName + ", " + error;
  return script;
}

KeyScriptFeeder::KeyScriptFeeder(Game& g, std::vector<ScriptedKey> script, bool fromFirstPass)
    : g_(g), script_(std::move(script)), waiting_(fromFirstPass) {}

void KeyScriptFeeder::Deliver(const ScriptedKey& event) {
  if (event.down) {
    PhysicalKeyDown(g_, event.key, event.shift);
  } else {
    PhysicalKeyUp(g_, event.key, event.shift);
  }
}

void KeyScriptFeeder::Pump() {
  if (waiting_ && !g_.replay.passRunning) return;
  waiting_ = false;
  // PauseWait holds exactly this state while it pumps.
  const bool paused =
      (g_.s.PauseRequested == 1 && g_.s.PauseEnd == 0) || (g_.training && g_.training->Paused());
  if (paused) {
    if (Finished()) {
      std::fprintf(stderr, "tessara: the key script ends while the game is paused\n");
      g_.host->EndProcess(2);
    }
    // One event per pump: the pause is tested again before the next one, which has to wait for its
    // frame if this key let the play go on.
    Deliver(script_[next_++]);
    return;
  }
  // A training play counts the frames it shows: FrameNo repeats after a rewind.
  const int32_t now = g_.training ? g_.training->ScriptFrame() : g_.s.FrameNo;
  while (!Finished() && script_[next_].frame <= now) Deliver(script_[next_++]);
}
