#include "play/training.h"

#include "game/game.h"
#include "play/replay_log.h"

bool Training::KeyDown(int key, ShiftState shift) {
  if (shift != kNoShift) return false;
  switch (key) {
    case kVkBack:
      rewindHeld_ = true;
      return true;
    case kVkTab:
      slowMotion_ = !slowMotion_;
      return true;
    case kVkH:
      showHits_ = !showHits_;
      return true;
    default:
      return false;
  }
}

bool Training::KeyUp(int key) {
  if (key != kVkBack) return key == kVkTab || key == kVkH;
  rewindHeld_ = false;
  return true;
}

void Training::PassStarted() {
  kept_.clear();
}

void Training::FrameShown(Game& g) {
  ++shownFrames_;
  if (!tookOver_ && g.s.ReplayMode == 1 && g.s.FrameNo == takeOverFrame_) TakeOver(g);
  if (kept_.size() == kRewindFrames) kept_.pop_front();
  kept_.push_back(PlaySnapshot::Take(g));
}

void Training::StepBack(Game& g) {
  if (kept_.empty()) return;
  if (kept_.size() > 1) kept_.pop_back();
  kept_.back().Restore(g);
}

int32_t Training::ScriptFrame() const {
  if (!TookOver()) return INT32_MIN;
  return static_cast<int32_t>(shownFrames_ - 50);
}

size_t Training::KeptBytes() const {
  size_t bytes = 0;
  for (const PlaySnapshot& shot : kept_) bytes += shot.Bytes();
  return bytes;
}

// From here the live input drives the pass: the replay's keys and its recorded
// inputs are no longer followed. The keys it gave so far join the pass's log,
// so the pass's trace replays the part before the take-over too.
void Training::TakeOver(Game& g) {
  tookOver_ = true;
  ReplayLog& r = g.replay;
  putBackSwitches_ = r.following.has_value();
  if (r.following) {
    const auto& given = r.following->keys;
    r.current.keys.assign(given.begin(), given.begin() + static_cast<std::ptrdiff_t>(r.nextKey));
  }
  g.s.ReplayMode = 0;
  g.replay.following.reset();
}

void Training::PlayEnded(Game& g) {
  if (putBackSwitches_) PutBackPlayerSwitches(g);
  putBackSwitches_ = false;
}
