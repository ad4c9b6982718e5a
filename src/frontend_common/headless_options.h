#pragma once

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "platform/option_table.h"

// The options of `tessara --headless`. Their meaning is a contract that outside
// tools rely on: new options may be added, existing ones never change meaning.
struct HeadlessOptions {
  long frames = -1;  // end the play after this many frames; -1 for no limit
  std::string dataDir;
  std::string stateLog;
  std::string pngDir;
  long every = 1;
  std::string traceFile;            // replay this trace (ReplayMode 1)
  std::string keysFile;             // scripted key events, delivered at the frames' message pumps
  std::string saveTraceFile;        // write the trace channels here after the play
  bool practice = false;            // the easy setting (PracticeMode 1)
  std::optional<std::string> name;  // register a record under this name (UTF-8)
  bool exportRanking = false;       // write the ranking page instead of playing
  std::string wavFile;              // write the sound of the play here (48 kHz 16-bit stereo)
  int speed = 45;         // frame time in ms the sound or video is rendered at: 45, 40, 30
  bool verify = false;    // replay the trace and compare it with its replay block
  std::string videoFile;  // render the replay as a video (.mp4, .webm, .mkv)
  long videoScale = 2;    // whole-number picture scale of the video, 1..4
  std::vector<std::string> nextKeysFiles;  // further plays after the first, one per key script
  std::vector<std::string> compareFiles;   // --compare A B: the two traces to replay side by side
  bool training = false;     // a training play: Backspace rewinds, Tab slows, H shows hit cells
  long takeOver = LONG_MIN;  // with --trace: live input from after this frame on (a training play)
};

// Makes every file and folder named on the command line absolute against the
// caller's folder, before the runner changes into the game folder.
void ResolveCallerPaths(HeadlessOptions& options);

// Parses the arguments after `--headless`. On a bad argument returns nothing
// and puts a message for the user into `error`.
std::optional<HeadlessOptions> ParseHeadlessOptions(const std::vector<std::string>& args,
                                                    std::string& error);

// Every option of the headless mode, with its help line.
const std::vector<OptionSpec<HeadlessOptions>>& HeadlessOptionTable();
