#pragma once

#include <fstream>
#include <string>

#include "display/display.h"
#include "frontend_common/headless_options.h"
#include "ports/frame_observer.h"

// Logs, saves and counts the frames of the frame loop, and ends the play
// after the requested number of them.
class FrameRecorder : public FrameObserver {
 public:
  explicit FrameRecorder(const HeadlessOptions& options);

  bool LogOpen() const { return options_.stateLog.empty() || log_.is_open(); }

  void PassStarted(Game&) override { ++passes_; }
  void FramePresented(Game& g) override;

  // `passes=… frames=… score=… phase=… hash=…`, without the line's end.
  std::string SummaryLine(const Game& g) const;

 private:
  void WriteLogLine(const Game& g);
  void SavePng(const Game& g);

  const HeadlessOptions& options_;
  std::ofstream log_;
  long passes_ = 0;
  long frames_ = 0;
  PixelPlane lastFrame_{};
};
