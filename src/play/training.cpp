/*
 * Adds rewind, slow motion, seeking and replay take-over to a play, driven by key handlers and
 * per-frame calls. Keys mostly set flags or a seek target; the work happens when the frame calls
 * come. Two stores of snapshots serve it: kept_ holds the latest shown frames for stepping back,
 * marks_ holds sparse ones over the whole pass for seeking. Both are emptied when a pass starts,
 * and marks after the current frame are dropped once the play may go another way.
 */
#include "play/training.h"

#include <algorithm>
#include <array>

#include "game/game.h"
#include "play/replay_log.h"

namespace {

constexpr int kVkPeriod = 190;
constexpr int32_t kFirstFrame = kSectionStarts[0];
// Five seconds at the standard frame time of 45 ms.
constexpr int32_t kJumpFrames = 5000 / 45;

// The comparison is strict, so pressing again at a section's start goes one further back: 1201
// gives 801. At or before the first frame the result is the first frame.
int32_t SectionStartBefore(int32_t frameNo) {
  int32_t start = kFirstFrame;
  for (int32_t s : kSectionStarts) {
    if (s < frameNo) start = s;
  }
  return start;
}

int32_t SectionStartAfter(int32_t frameNo) {
  for (int32_t s : kSectionStarts) {
    if (s > frameNo) return s;
  }
  // Past the last start the frame itself is returned, so the seek ends where it began.
  return frameNo;
}

// The speeds of keys 0 to 4, in hundredths.
int SpeedOfKey(int key) {
  constexpr std::array<int, 5> speeds = {50, 100, 200, 400, 800};
  // The caller has checked that key lies in kVk0 to kVk0 + 4; there is no bounds check here.
  return speeds[static_cast<size_t>(key - kVk0)];
}

}  // namespace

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

bool Training::ReplayKeyDown(Game& g, int key, ShiftState shift) {
  if (g.s.ReplayMode != 1 || shift != kNoShift) return false;
  const int32_t now = g.s.FrameNo;
  std::optional<int32_t> target;
  if (key == kVkSpace) {
    paused_ = !paused_;
  } else if (key == kVkPeriod) {
    // stepOnce_ lifts the pause until StepTaken clears it, so one frame goes by.
    paused_ = stepOnce_ = true;
  } else if (key >= kVk0 && key <= kVk0 + 4) {
    speedPercent_ = SpeedOfKey(key);
  } else if (key == kVkLeft || key == kVkRight) {
    target = now + (key == kVkLeft ? -kJumpFrames : kJumpFrames);
  } else if (key == kVkHome) {
    target = kFirstFrame;
  } else if (key == kVkPrior || key == kVkNext) {
    target = key == kVkPrior ? SectionStartBefore(now) : SectionStartAfter(now);
  } else if (key == kVkF) {
    // Tests the flag, not TookOver(), which is already true when no take-over frame was given.
    if (!tookOver_) TakeOver(g);
  } else {
    return false;
  }
  if (target) {
    // Never past the replay's last frame.
    const int32_t last = g.replay.following ? ShownFrames(*g.replay.following) - 50 : INT32_MAX;
    // Frames count from -49, so the nth has number n - 50: 3000 shown frames end at 2950.
    seekTarget_ = std::clamp(*target, kFirstFrame, last);
    seekStarted_ = false;
  }
  return true;
}

bool Training::Seeking(const Game& g) const {
  return seekTarget_ && seekStarted_ && g.s.FrameNo < *seekTarget_;
}

bool Training::StartSeek(Game& g) {
  seekStarted_ = true;
  // The kept frames would no longer lead up to the frame showing after a jump.
  kept_.clear();
  const int32_t target = *seekTarget_;
  // Going back restores a mark and runs on from it: target 350 starts from mark 300. A target
  // ahead simply runs on from the current frame.
  if (target <= g.s.FrameNo) {
    const PlaySnapshot* mark = marks_.AtOrBefore(target);
    if (!mark) {
      seekTarget_.reset();
      return false;
    }
    mark->Restore(g);
  }
  if (g.s.FrameNo < target) return false;
  seekTarget_.reset();
  return true;
}

void Training::FrameRunUnseen(const Game& g) {
  marks_.FrameRun(g);
}

int64_t Training::FrameTimeOf(int32_t chosen) const {
  // Multiplies before dividing to keep precision: 45 ms at 800 percent gives 4500 / 800 = 5, or 10
  // in slow motion.
  return int64_t{chosen} * 100 / speedPercent_ * (slowMotion_ ? 2 : 1);
}

void Training::PassStarted() {
  kept_.clear();
  marks_.Clear();
}

void Training::FrameShown(Game& g) {
  ++shownFrames_;
  // Comes before the snapshots below, so they are taken with the live input already in charge.
  if (!tookOver_ && g.s.ReplayMode == 1 && g.s.FrameNo == takeOverFrame_) TakeOver(g);
  if (seekTarget_ && seekStarted_) seekTarget_.reset();
  marks_.FrameRun(g);
  if (kept_.size() == kRewindFrames) kept_.pop_front();
  kept_.push_back(PlaySnapshot::Take(g));
}

void Training::StepBack(Game& g) {
  if (kept_.empty()) return;
  // The last kept frame is the one showing, so it is dropped and the one before restored. A single
  // remaining frame is restored again.
  if (kept_.size() > 1) kept_.pop_back();
  kept_.back().Restore(g);
  marks_.DropAfter(g.s.FrameNo);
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
  marks_.DropAfter(g.s.FrameNo);
  if (r.following) {
    const auto& given = r.following->keys;
    // Copies only the keys before nextKey, and must run before following is reset, since given
    // refers into it.
    r.current.keys.assign(given.begin(), given.begin() + static_cast<std::ptrdiff_t>(r.nextKey));
  }
  g.s.ReplayMode = 0;
  g.replay.following.reset();
}

void Training::PlayEnded(Game& g) {
  if (putBackSwitches_) PutBackPlayerSwitches(g);
  putBackSwitches_ = false;
}
