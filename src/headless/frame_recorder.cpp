#include "headless/frame_recorder.h"

#include <cinttypes>
#include <cstdio>

#include "display/frame_output.h"
#include "display/palette_png.h"
#include "game/game.h"

FrameRecorder::FrameRecorder(const HeadlessOptions& options) : options_(options) {
  if (!options.stateLog.empty()) {
    log_.open(options.stateLog, std::ios::trunc);
    log_ << "FrameNo,CraftX,CraftY,Score,Phase,Section,Dying,LiveEnemyCount,TiltFrame,"
            "ChargeLevel,Hash\n";
  }
}

void FrameRecorder::FramePresented(Game& g) {
  ++frames_;
  // Hashing costs more than a whole frame; without a log only the last frame's hash is needed.
  lastFrame_ = g.display.BackBuffer;
  if (log_.is_open()) WriteLogLine(g);
  if (!options_.pngDir.empty() && frames_ % options_.every == 0) SavePng(g);
  if (options_.frames >= 0 && frames_ >= options_.frames) g.s.StopPlay = true;
}

std::string FrameRecorder::SummaryLine(const Game& g) const {
  char line[128];
  std::snprintf(line, sizeof line, "passes=%ld frames=%ld score=%d phase=%d hash=%016" PRIx64,
                passes_, frames_, g.world.Score, g.world.Phase, FrameHash(lastFrame_));
  return line;
}

void FrameRecorder::WriteLogLine(const Game& g) {
  const PlayState& s = g.s;
  char hash[17];
  std::snprintf(hash, sizeof hash, "%016" PRIx64, FrameHash(g.display));
  log_ << s.FrameNo << ',' << s.CraftX << ',' << s.CraftY << ',' << g.world.Score << ','
       << g.world.Phase << ',' << s.Section << ',' << s.Dying << ',' << g.world.LiveEnemyCount
       << ',' << s.TiltFrame << ',' << s.ChargeLevel << ',' << hash << '\n';
}

void FrameRecorder::SavePng(const Game& g) {
  char name[32];
  std::snprintf(name, sizeof name, "/frame_%06ld.png", frames_);
  if (!WritePalettePng(options_.pngDir + name, g.display)) {
    std::fprintf(stderr, "tessara: cannot write %s%s\n", options_.pngDir.c_str(), name);
  }
}
