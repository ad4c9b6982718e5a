/*
 * Turns command line arguments into a HeadlessOptions. Each table entry pairs an option with a
 * setter that stores the value and returns whether it is acceptable. ParseHeadlessOptions first
 * rewrites --compare so that each use takes one value, then runs the table over the list and
 * checks what a single setter cannot know. ResolveCallerPaths is a separate step that has to run
 * while the current folder is still the caller's.
 */
#include "frontend_common/headless_options.h"

#include <filesystem>

#include "platform/number_text.h"
#include "platform/option_table.h"

namespace {

// A number below `minimum` is already in `out` when this returns false, so after a refusal the
// field must not be used.
bool ParseCount(const std::string& text, long minimum, long& out) {
  return ParseWholeNumber(text, out) && out >= minimum;
}

// The frame times of the launcher's three speeds.
bool ParseSpeed(const std::string& text, int& out) {
  // Parsed into a local first, so a refused speed leaves `out` as it was.
  long value = 0;
  if (!ParseWholeNumber(text, value) || (value != 45 && value != 40 && value != 30)) return false;
  out = static_cast<int>(value);
  return true;
}

// An empty value is stored too, but reported as refused.
bool SetText(std::string& field, const std::string& value) {
  field = value;
  return !value.empty();
}

using Spec = OptionSpec<HeadlessOptions>;
using Value = const std::string&;

}  // namespace

const std::vector<Spec>& HeadlessOptionTable() {
  // Built once, on the first call; parsing and the help text share it.
  static const std::vector<Spec> table = {
      {"--frames", "N", "end the play after N frames, keeping the score",
       [](HeadlessOptions& o, Value v) { return ParseCount(v, 0, o.frames); }},
      {"--data", "DIR", "the game folder (default: the program's own data folder)",
       [](HeadlessOptions& o, Value v) { return SetText(o.dataDir, v); }},
      {"--state-log", "FILE", "one CSV line of the play state per presented frame",
       [](HeadlessOptions& o, Value v) { return SetText(o.stateLog, v); }},
      {"--png", "DIR", "save presented frames as 8-bit PNG files DIR/frame_NNNNNN.png",
       [](HeadlessOptions& o, Value v) { return SetText(o.pngDir, v); }},
      {"--every", "K", "with --png, every K-th presented frame only (default 1)",
       [](HeadlessOptions& o, Value v) { return ParseCount(v, 1, o.every); }},
      {"--trace", "FILE", "replay a trace file instead of live input",
       [](HeadlessOptions& o, Value v) { return SetText(o.traceFile, v); }},
      {"--keys", "FILE", "scripted key events, one 'FRAME down|up KEY' per line",
       [](HeadlessOptions& o, Value v) { return SetText(o.keysFile, v); }},
      {"--save-trace", "FILE", "after the play, write the recorded inputs to FILE",
       [](HeadlessOptions& o, Value v) { return SetText(o.saveTraceFile, v); }},
      {"--wav", "FILE", "write the play's sound, effects and music, as a 48 kHz 16-bit WAV",
       [](HeadlessOptions& o, Value v) { return SetText(o.wavFile, v); }},
      {"--speed", "MS", "frame time for --wav and --video: 45, 40 or 30 ms (default 45)",
       [](HeadlessOptions& o, Value v) { return ParseSpeed(v, o.speed); }},
      {"--name", "TEXT", "enter a record earned by the play under TEXT (UTF-8)",
       [](HeadlessOptions& o, Value v) {
         // An empty TEXT is accepted here. The field is an optional, so an empty name still
         // differs from no --name at all.
         o.name = v;
         return true;
       }},
      {"--next-keys", "FILE", "after the play, another play with the key script FILE (repeatable)",
       [](HeadlessOptions& o, Value v) {
         // Each use appends, so the scripts keep their order on the command line.
         o.nextKeysFiles.push_back(v);
         return !v.empty();
       }},
      {"--verify", "", "with --trace: replay it and compare it with its replay block",
       [](HeadlessOptions& o, Value) { return o.verify = true; }},
      {"--video", "OUT", "with --trace: render the replay as a video (.mp4, .webm or .mkv)",
       [](HeadlessOptions& o, Value v) { return SetText(o.videoFile, v); }},
      {"--video-scale", "N", "picture scale of --video, 1 to 4 (default 2)",
       [](HeadlessOptions& o, Value v) {
         // ParseCount checks only the lower limit, so the upper one is tested on the stored value:
         // 5 is stored and then refused.
         return ParseCount(v, 1, o.videoScale) && o.videoScale <= 4;
       }},
      {"--compare", "A", "and a trace B after it: replay both, tell the first frame they differ",
       [](HeadlessOptions& o, Value v) {
         o.compareFiles.push_back(v);
         // Runs once per trace, so a third one brings the size to 3 and is refused. A lone trace
         // can only be noticed after parsing.
         return o.compareFiles.size() <= 2;
       }},
      {"--training", "", "a training play: Backspace held rewinds, Tab slows, H shows hit cells",
       [](HeadlessOptions& o, Value) { return o.training = true; }},
      {"--take-over", "N", "with --trace: the trace drives frames up to N, the key script after",
       [](HeadlessOptions& o, Value v) {
         // Both ends of the range are allowed. Negative frames are valid values, which is why the
         // field's default is LONG_MIN and not -1.
         return ParseWholeNumber(v, o.takeOver) && o.takeOver >= -49 && o.takeOver <= 99999;
       }},
      {"--practice", "", "play in the easy setting",
       [](HeadlessOptions& o, Value) { return o.practice = true; }},
      {"--export-ranking", "", "no play: write the ranking page score.htm and print its path",
       [](HeadlessOptions& o, Value) { return o.exportRanking = true; }},
  };
  return table;
}

std::optional<HeadlessOptions> ParseHeadlessOptions(const std::vector<std::string>& args,
                                                    std::string& error) {
  // --compare takes two values: the second is read as a --compare of its own.
  std::vector<std::string> split;
  for (size_t i = 0; i < args.size(); ++i) {
    split.push_back(args[i]);
    // "--compare a b" becomes "--compare a --compare b": a and the second option go in here, and b
    // follows on the next turn. If the word after next is missing or starts with "--", nothing is
    // inserted, so writing the option twice works as well.
    if (args[i] == "--compare" && i + 2 < args.size() && !args[i + 2].starts_with("--")) {
      split.insert(split.end(), {args[i + 1], "--compare"});
      // Skips the first trace, which is already in the list and would otherwise be added again.
      ++i;
    }
  }
  auto options = ParseOptions(HeadlessOptionTable(), split, error);
  // None means the option was not used, and the setter refuses a third, so one is the only wrong
  // count left to catch.
  if (options && options->compareFiles.size() == 1) {
    error = "--compare needs two traces";
    return std::nullopt;
  }
  return options;
}

void ResolveCallerPaths(HeadlessOptions& options) {
  // This list is kept by hand: a new option that names a path has to be added, or its relative
  // path would depend on the folder current when it is used.
  for (std::string* path :
       {&options.dataDir, &options.stateLog, &options.pngDir, &options.traceFile, &options.keysFile,
        &options.saveTraceFile, &options.wavFile, &options.videoFile}) {
    // Empty means the option was not given, and it has to stay recognisable as such.
    if (!path->empty()) *path = std::filesystem::absolute(*path).string();
  }
  for (std::string& path : options.nextKeysFiles) path = std::filesystem::absolute(path).string();
  for (std::string& path : options.compareFiles) path = std::filesystem::absolute(path).string();
}
