#pragma once

#include "game/game.h"
#include "ports/frame_observer.h"

// Ends the play after a number of presented frames, and counts the passes.
class FrameLimit : public FrameObserver {
 public:
  explicit FrameLimit(long frames) : frames_(frames) {}
  void PassStarted(Game&) override { ++passes; }
  void FramePresented(Game& g) override {
    if (++presented >= frames_) g.s.StopPlay = true;
  }
  long presented = 0;
  long passes = 0;

 private:
  long frames_;
};
