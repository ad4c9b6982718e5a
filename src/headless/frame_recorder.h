#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "display/display.h"
#include "frontend_common/headless_options.h"
#include "ports/file_io.h"
#include "ports/frame_observer.h"

// Logs, saves and counts the frames of the frame loop, and ends the play
// after the requested number of them, when an output cannot be written or
// when the run is interrupted. The state log takes its name only in Finish.
class FrameRecorder : public FrameObserver {
 public:
  explicit FrameRecorder(const HeadlessOptions& options);

  // False when the state log cannot be created.
  bool LogOpen() const { return options_.stateLog.empty() || log_.IsOpen(); }

  void PassStarted(Game&) override;
  void FramePresented(Game& g) override;

  // The record window clears the score once the name is in; the summary
  // still tells the score the play ended with.
  void NoteRecordEntry(const Game& g);

  // `passes=… frames=… score=… phase=… hash=…`, without the line's end.
  std::string SummaryLine(const Game& g) const;
  void PrintSummary(const Game& g) const;

  // Completes the state log; false with a message in `error` when an output
  // could not be written whole.
  bool Finish(std::string& error);

 private:
  void WriteLogLine(const Game& g);
  void SavePng(Game& g);
  bool FlushLog();

  const HeadlessOptions& options_;
  OutputFile log_;
  std::string pending_;  // log lines not yet written
  std::string failure_;  // the first output that could not be written
  long passes_ = 0;
  long frames_ = 0;
  std::optional<int32_t> enteredScore_;
  PixelPlane lastFrame_{};
};
