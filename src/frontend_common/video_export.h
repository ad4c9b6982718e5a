#pragma once

#include <functional>
#include <string>

#include "platform/video_encoder.h"

struct VideoJob {
  std::string traceFile;
  std::string programDir, dataDir;  // the game's folders, as the caller's game has them
  VideoSettings video;
  long frameLimit = -1;  // -1: the whole replay
  bool practice = false;
};

// Told after every frame: frames done and frames in all. False gives up.
using VideoProgress = std::function<bool(long done, long total)>;

// Renders the replay of a trace, picture and sound, as a video: every frame
// the replay presents, held for the frame time, with the sound of the master
// bus rendered offline for exactly that time. Runs without a window or a sound
// device, in the game's working folder, on a game of its own. On failure returns
// false with a message; given up, false with an empty message. Either way no
// file is left at the output.
// `outputFailed`, when given, tells whether the output file was what failed.
bool ExportVideo(const VideoJob& job, const VideoProgress& progress, std::string& error,
                 bool* outputFailed = nullptr);
