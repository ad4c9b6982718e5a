#pragma once

#include <chrono>
#include <cstdio>
#include <string>

// How fast a job of `total` frames goes after `done` of them in `seconds`,
// and how long the rest takes at that pace (0 before the first frame).
struct ProgressPace {
  double framesPerSecond = 0;
  double secondsLeft = 0;
};
ProgressPace PaceOf(long done, long total, double seconds);

// Progress of a long job on standard error. On a terminal a bar redrawn in
// place (at most ten times a second) with frames done, frames in all, frames
// a second and the time left; elsewhere (a log, a pipe) only the closing
// line, so logs stay short.
class ProgressBar {
 public:
  explicit ProgressBar(std::FILE* out = stderr);
  void Show(long done, long total);
  // The closing line: what was made and how long it took.
  void Finish(const std::string& what, long frames);
  // Leaves the bar's line before an error message.
  void Abandon();

 private:
  std::FILE* out_;
  bool terminal_;
  bool drawn_ = false;
  std::chrono::steady_clock::time_point start_;
  std::chrono::steady_clock::time_point lastDraw_;
};
