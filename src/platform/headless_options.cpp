/*
 * Turns the command line of a headless run into a HeadlessOptions, or into an error text for the
 * first argument that fails. Two tables map option names to setters, one for flags and one for
 * options with a value, and the parser only walks the arguments and looks them up. A new option
 * therefore needs just a table entry, plus a place in ResolveCallerPaths if it names a file.
 */
#include "platform/headless_options.h"

#include <filesystem>
#include <functional>
#include <map>

#include "platform/number_text.h"

namespace {

// A number below the minimum is still written to out; the parser then drops the whole result, so
// it never reaches a caller.
bool ParseCount(const std::string& text, long minimum, long& out) {
  return ParseWholeNumber(text, out) && out >= minimum;
}

// An empty value counts as missing and is refused.
bool SetText(std::string& field, const std::string& value) {
  field = value;
  return !value.empty();
}

using ValueSetter = std::function<bool(HeadlessOptions&, const std::string&)>;

// Options that take a value; each setter says whether the value is acceptable.
const std::map<std::string, ValueSetter>& ValueOptions() {
  static const std::map<std::string, ValueSetter> options = {
      {"--frames",
       [](HeadlessOptions& o, const std::string& v) { return ParseCount(v, 0, o.frames); }},
      {"--data", [](HeadlessOptions& o, const std::string& v) { return SetText(o.dataDir, v); }},
      {"--state-log",
       [](HeadlessOptions& o, const std::string& v) { return SetText(o.stateLog, v); }},
      {"--png", [](HeadlessOptions& o, const std::string& v) { return SetText(o.pngDir, v); }},
      {"--every",
       [](HeadlessOptions& o, const std::string& v) { return ParseCount(v, 1, o.every); }},
      {"--trace", [](HeadlessOptions& o, const std::string& v) { return SetText(o.traceFile, v); }},
      {"--keys", [](HeadlessOptions& o, const std::string& v) { return SetText(o.keysFile, v); }},
      {"--save-trace",
       [](HeadlessOptions& o, const std::string& v) { return SetText(o.saveTraceFile, v); }},
      {"--speed",
       [](HeadlessOptions& o, const std::string& v) {
         // Just these three speeds pass: 35 parses as a number but is still refused.
         return ParseWholeNumber(v, o.speed) && (o.speed == 45 || o.speed == 40 || o.speed == 30);
       }},
      {"--video", [](HeadlessOptions& o, const std::string& v) { return SetText(o.videoFile, v); }},
      {"--video-scale",
       [](HeadlessOptions& o, const std::string& v) {
         return ParseCount(v, 1, o.videoScale) && o.videoScale <= 4;
       }},
      {"--next-keys",
       [](HeadlessOptions& o, const std::string& v) {
         // Each use adds one more file in the order given, whereas repeating another value option
         // replaces its earlier value.
         o.nextKeysFiles.push_back(v);
         return !v.empty();
       }},
      {"--name",
       [](HeadlessOptions& o, const std::string& v) {
         // Unlike the other text options, an empty name is accepted.
         o.name = v;
         return true;
       }},
  };
  return options;
}

using FlagSetter = std::function<void(HeadlessOptions&)>;

// Options that stand alone.
const std::map<std::string, FlagSetter>& FlagOptions() {
  static const std::map<std::string, FlagSetter> options = {
      {"--practice", [](HeadlessOptions& o) { o.practice = true; }},
      {"--export-ranking", [](HeadlessOptions& o) { o.exportRanking = true; }},
      {"--verify", [](HeadlessOptions& o) { o.verify = true; }},
  };
  return options;
}

}  // namespace

std::optional<HeadlessOptions> ParseHeadlessOptions(const std::vector<std::string>& args,
                                                    std::string& error) {
  HeadlessOptions options;
  for (size_t i = 0; i < args.size(); ++i) {
    // Flags are tried first because they consume no second argument.
    if (const auto flag = FlagOptions().find(args[i]); flag != FlagOptions().end()) {
      flag->second(options);
      continue;
    }
    const auto found = ValueOptions().find(args[i]);
    if (found == ValueOptions().end()) {
      error = "unknown option " + args[i];
      return std::nullopt;
    }
    if (i + 1 >= args.size()) {
      error = args[i] + " needs a value";
      return std::nullopt;
    }
    // The next argument is taken as the value whatever it looks like, so "--name --verify" sets
    // the name to "--verify" and turns no flag on.
    if (!found->second(options, args[i + 1])) {
      error = "bad value for " + args[i] + ": " + args[i + 1];
      return std::nullopt;
    }
    // Steps over the value: in "--frames 100 --practice" the loop goes from 0 to 2.
    ++i;
  }
  return options;
}

// Relative paths are resolved against the current directory, so this must run before anything
// changes it.
void ResolveCallerPaths(HeadlessOptions& options) {
  for (std::string* path :
       {&options.dataDir, &options.stateLog, &options.pngDir, &options.traceFile, &options.keysFile,
        &options.saveTraceFile, &options.videoFile}) {
    // Empty paths stay empty, so an option that was not given is not turned into a folder.
    if (!path->empty()) *path = std::filesystem::absolute(*path).string();
  }
  for (std::string& path : options.nextKeysFiles) path = std::filesystem::absolute(path).string();
}
