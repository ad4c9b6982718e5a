#pragma once

#include <functional>
#include <string>

#include "frontend_common/headless_options.h"

struct Game;
class FrameRecorder;
class HeadlessHost;
class HeadlessLauncher;
class HeadlessPlayInput;

// What a play without a window ends with: its exit status, the line it
// reports (the summary, or the verification's result) and, when it failed,
// the reason, for the front end to print or show.
struct PlayReport {
  int status = 0;
  std::string line;
  std::string error;
};

// The launcher's start-up, then `plays` with the play's boxes taken over
// from the command line's, then the shutdown (writing the settings unless
// `writeSettings` is false). A play that ends the game throws ProcessEnded
// out of `plays`; that exit status is returned, without a shutdown, as the
// window would leave.
int RunLauncherPlays(Game& g, HeadlessLauncher& stored, HeadlessLauncher& play, bool writeSettings,
                     const std::function<int()>& plays);

// One play through the start handler with the input the options ask for.
// The input lives as long as the play: the host's message pump feeds it.
PlayReport PlayScripted(Game& g, HeadlessHost& host, HeadlessLauncher& launcher,
                        HeadlessPlayInput& input, const HeadlessOptions& options,
                        const FrameRecorder& recorder);
