#pragma once

#include <memory>
#include <string>

#include "frontend_common/headless_options.h"
#include "records/trace_file.h"

struct Game;
class HeadlessHost;
class HeadlessLauncher;
class KeyScriptFeeder;

// The player's side of a headless play: the easy setting, a trace to replay,
// a key script, and the trace to save afterwards.
class HeadlessPlayInput {
 public:
  HeadlessPlayInput();
  ~HeadlessPlayInput();

  // Before the play. False with a message when a file cannot be used.
  bool Prepare(Game& g, HeadlessHost& host, HeadlessLauncher& launcher,
               const HeadlessOptions& options, std::string& error);
  // The key script of a play; a later play's replaces the last one and waits
  // for that play's first pass.
  bool NextScript(Game& g, HeadlessHost& host, const std::string& keysFile, bool laterPlay,
                  std::string& error);
  // After the play. False with a message when the trace cannot be written.
  bool Finish(Game& g, const HeadlessOptions& options, std::string& error);
  // What loading the trace to replay found.
  const TraceRead& traceRead() const { return traceRead_; }

 private:
  TraceRead traceRead_;
  std::unique_ptr<KeyScriptFeeder> feeder_;
};
