#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>

#include "play/play_snapshot.h"
#include "play/seek_marks.h"
#include "ports/virtual_keys.h"

struct Game;

// The frames a training play keeps for rewinding: 30 s at the fastest frame
// time of 30 ms, 45 s at the usual 45 ms.
constexpr size_t kRewindFrames = 1000;

// The first frames of the pass and of sections 1, 2 and 3.
inline constexpr std::array<int32_t, 4> kSectionStarts = {-49, 801, 1201, 2281};

// The tools of a training play: Backspace held rewinds frame by frame over the
// kept frames, Tab toggles slow motion, H shows the hit cells. A replay taken
// over at a frame plays on from there with live input. The play's driver asks
// it at the fixed points of every frame; a play without one is a normal play.
class Training {
 public:
  // Nothing is taken over unless a frame is given.
  static constexpr int32_t kNoTakeOver = INT32_MIN;
  explicit Training(int32_t takeOverFrame = kNoTakeOver) : takeOverFrame_(takeOverFrame) {}

  // True when the key is one of the training keys and so is no key of the play.
  bool KeyDown(int key, ShiftState shift);
  bool KeyUp(int key);
  // The replay's controls, while a replay plays: Space pauses and resumes,
  // the full stop shows one frame on, 1 2 3 4 set the speed x1 x2 x4 x8 and 0
  // x1/2, Left and Right jump 5 s back and on, Home goes to the pass's start,
  // Page Up and Page Down to the section's start before and after, F takes over.
  bool ReplayKeyDown(Game& g, int key, ShiftState shift);

  // A seek asked for before the play begins: a replay taken over at a
  // section's start runs unseen up to it.
  void SeekTo(int32_t frameNo) {
    seekTarget_ = frameNo;
    seekStarted_ = false;
  }

  // Asked after a frame is shown: a paused replay waits here.
  bool Paused() const { return paused_ && !stepOnce_ && !seekTarget_; }
  void StepTaken() { stepOnce_ = false; }
  // True while the frames before a seek's target run unseen.
  bool Seeking(const Game& g) const;
  // Starts a pending seek: the frame it needs comes back and the frames up to
  // the target run. True when the frame that came back is the target itself.
  bool StartSeek(Game& g);
  bool SeekPending() const { return seekTarget_.has_value() && !seekStarted_; }
  // A frame that ran unseen on the way to a seek's target.
  void FrameRunUnseen(const Game& g);
  // The frame time in use: slow motion twice it, the replay speed as chosen.
  int64_t FrameTimeOf(int32_t chosen) const;
  int SpeedPercent() const { return speedPercent_; }

  // The start of every pass: a rewind never goes back past it.
  void PassStarted();
  // A frame of the loop has been presented: kept, and counted; a replay's
  // frame of take-over hands the play to the live input.
  void FrameShown(Game& g);
  // A frame shown while rewinding: counted only.
  void RewoundFrameShown() { ++shownFrames_; }
  bool Rewinding() const { return rewindHeld_; }
  // Puts back the frame before the one showing; at the edge of the kept frames stays there.
  void StepBack(Game& g);

  // The clock of a key script: frames presented since the play began, less 50;
  // before a take-over, no time at all, so the script waits for it.
  int32_t ScriptFrame() const;
  bool SlowMotion() const { return slowMotion_; }
  bool ShowHits() const { return showHits_; }
  bool TookOver() const { return takeOverFrame_ == kNoTakeOver || tookOver_; }
  size_t KeptFrames() const { return kept_.size(); }
  size_t KeptBytes() const;
  // The end of the play: a replay taken over gives the player's switches back.
  void PlayEnded(Game& g);

 private:
  void TakeOver(Game& g);

  int32_t takeOverFrame_;
  bool tookOver_ = false;
  bool putBackSwitches_ = false;
  bool rewindHeld_ = false;
  bool slowMotion_ = false;
  bool showHits_ = false;
  int64_t shownFrames_ = 0;
  std::deque<PlaySnapshot> kept_;
  SeekMarks marks_;
  bool paused_ = false;
  bool stepOnce_ = false;
  int speedPercent_ = 100;
  std::optional<int32_t> seekTarget_;
  bool seekStarted_ = false;
};
