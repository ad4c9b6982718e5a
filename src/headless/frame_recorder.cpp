/*
 * Observes the frame loop of a headless run: it counts passes and frames, keeps a copy of the last
 * picture for the summary's hash, and writes the state log and PNG pictures the options ask for.
 * Log lines gather in memory and are written in chunks, so Finish has to be called to flush the
 * rest and commit the log. The first output that fails is kept in failure_, which ends the play
 * and becomes Finish's message.
 */
#include "headless/frame_recorder.h"

#include <cinttypes>
#include <cstdio>

#include "display/frame_output.h"
#include "display/palette_png.h"
#include "game/game.h"
#include "headless/interruption.h"
#include "headless/state_log_line.h"

namespace {

constexpr size_t kLogChunkBytes = 64 * 1024;

}  // namespace

FrameRecorder::FrameRecorder(const HeadlessOptions& options) : options_(options) {
  if (options.stateLog.empty() || !log_.Open(options.stateLog)) return;
  pending_ = std::string(kStateLogHeader) + '\n';
}

void FrameRecorder::PassStarted(Game&) {
  ++passes_;
  // A score noted in an earlier pass must not reach the summary of this one.
  enteredScore_.reset();
}

void FrameRecorder::FramePresented(Game& g) {
  ++frames_;
  // Hashing costs more than a whole frame; without a log only the last frame's hash is needed.
  lastFrame_ = g.display.BackBuffer;
  if (log_.IsOpen()) WriteLogLine(g);
  // With `every` at 5, frames 5, 10 and 15 are saved; it must not be 0 when a folder is given.
  if (!options_.pngDir.empty() && frames_ % options_.every == 0) SavePng(g);
  if (options_.frames >= 0 && frames_ >= options_.frames) g.s.StopPlay = true;
  // An interruption ends the play without setting failure_, so Finish can still complete the log.
  if (!failure_.empty() || Interrupted()) g.s.StopPlay = true;
}

void FrameRecorder::NoteRecordEntry(const Game& g) {
  enteredScore_ = g.world.Score;
}

std::string FrameRecorder::SummaryLine(const Game& g) const {
  char line[128];
  std::snprintf(line, sizeof line, "passes=%ld frames=%ld score=%d phase=%d hash=%016" PRIx64,
                passes_, frames_, enteredScore_.value_or(g.world.Score), g.world.Phase,
                FrameHash(lastFrame_));
  return line;
}

void FrameRecorder::PrintSummary(const Game& g) const {
  std::printf("%s\n", SummaryLine(g).c_str());
}

bool FrameRecorder::Finish(std::string& error) {
  if (log_.IsOpen() && !(FlushLog() && log_.Commit()) && failure_.empty()) {
    failure_ = options_.stateLog;
  }
  if (failure_.empty()) return true;
  log_.Abandon();
  error = "cannot write " + failure_;
  return false;
}

void FrameRecorder::WriteLogLine(const Game& g) {
  pending_ += StateLogLine(g) + '\n';
  if (pending_.size() >= kLogChunkBytes && !FlushLog() && failure_.empty()) {
    failure_ = options_.stateLog;
  }
}

bool FrameRecorder::FlushLog() {
  const bool written = log_.Write(pending_.data(), pending_.size());
  // The lines are dropped even when the write failed; they are not tried again.
  pending_.clear();
  return written;
}

void FrameRecorder::SavePng(Game& g) {
  char name[32];
  std::snprintf(name, sizeof name, "/frame_%06ld.png", frames_);
  if (!WritePalettePng(options_.pngDir + name, g.display) && failure_.empty()) {
    failure_ = options_.pngDir + name;
  }
}
