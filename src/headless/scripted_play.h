#pragma once

#include <functional>
#include <optional>
#include <string>

#include "frontend_common/headless_options.h"
#include "records/replay_log.h"

struct Game;
struct TraceRead;
class FrameRecorder;
class HeadlessHost;
class HeadlessLauncher;
class HeadlessPlayInput;
class Launcher;

// What a play without a window ends with: its exit status, the line it
// reports (the summary, or the verification's result) and, when it failed,
// the reason, for the front end to print or show.
struct PlayReport {
  int status = 0;
  std::string line;
  std::string error;
};

// The boxes the command line sets take the place of the stored ones for the
// play: the handlers of those that differ run, as if the player had clicked them.
void TakePlayBoxes(Game& g, Launcher& launcher, const HeadlessLauncher& stored,
                   HeadlessLauncher& play);

// A trace to verify must be a whole trace file with a readable replay block
// (`block`, as loaded), and no training play's; false with the reason in
// `error` otherwise.
bool CanVerify(const TraceRead& read, const std::optional<PassLog>& block, const std::string& file,
               std::string& error);

// The replayed pass against the block it followed: `verified score=S frames=F`,
// or status 1 with the difference.
PlayReport Verification(const Game& g);

// The launcher's start-up, then `plays` with the play's boxes taken over
// from the command line's, then the shutdown (writing the settings unless
// `writeSettings` is false). A play that ends the game throws ProcessEnded
// out of `plays`; that exit status is returned, without a shutdown, as the
// window would leave.
int RunLauncherPlays(Game& g, HeadlessLauncher& stored, HeadlessLauncher& play, bool writeSettings,
                     const std::function<int()>& plays);

// One play through the start handler with the input the options ask for
// (a play that ends the game throws ProcessEnded); after SIGINT or SIGTERM it
// stops before the next play. The input lives as long as the play: the host's
// message pump feeds it.
PlayReport PlayScripted(Game& g, HeadlessHost& host, HeadlessLauncher& launcher,
                        HeadlessPlayInput& input, const HeadlessOptions& options,
                        FrameRecorder& recorder);
