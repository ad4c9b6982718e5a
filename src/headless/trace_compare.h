#pragma once

#include <string>

// `tessara --headless --compare A.tr B.tr`: replays both traces and tells the
// first frame where their states part, or that they never do; with a video
// file, renders both side by side from two seconds before that frame to two
// seconds after it.
struct CompareJob {
  std::string fileA, fileB;
  std::string programDir, dataDir;  // the game's folders
  bool practice = false;
  std::string videoFile;  // empty: no video
  int frameTimeMs = 45;   // of the video
  int videoScale = 2;
};

// The exit status: 0 when the plays never differ, 1 when they do, 2 when a
// trace cannot be replayed or the video cannot be made (after a message).
int CompareTraces(const CompareJob& job);
