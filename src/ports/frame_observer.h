#pragma once

struct Game;

// Watches a play from outside without taking part in it: the headless runner
// logs and saves frames through it. Only frames of the frame loop count; the
// presents of play start, pass reset and end of play are not frames.
class FrameObserver {
 public:
  virtual ~FrameObserver() = default;
  virtual void PassStarted(Game& g) = 0;
  virtual void FramePresented(Game& g) = 0;
};
