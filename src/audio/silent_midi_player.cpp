/*
 * Moves a play position through a parsed file as frames are pulled, making no sound. Open leaves
 * the track stopped at frame 0, and Play lets RenderAdd advance it. The control methods take the
 * lock; RenderAdd takes none itself.
 */
#include "audio/silent_midi_player.h"

#include <algorithm>

#include "audio/midi_file.h"

std::string SilentMidiPlayer::Open(const std::string& path) {
  MidiSequence sequence;
  // Parsed before the lock is taken; a failure leaves the current track untouched.
  std::string error = LoadMidiFile(path, rate_, sequence);
  if (!error.empty()) return error;
  AudioLockGuard guard(lock_);
  sequence_ = std::move(sequence);
  open_ = true;
  playing_ = false;
  position_ = 0;
  return {};
}

void SilentMidiPlayer::Play() {
  AudioLockGuard guard(lock_);
  // A track that has run out stays stopped until SeekToStart.
  playing_ = open_ && position_ < sequence_.endFrame;
}

void SilentMidiPlayer::Stop() {
  AudioLockGuard guard(lock_);
  playing_ = false;
}

void SilentMidiPlayer::SeekToStart() {
  AudioLockGuard guard(lock_);
  if (!open_) return;
  playing_ = false;
  position_ = 0;
}

void SilentMidiPlayer::Close() {
  AudioLockGuard guard(lock_);
  sequence_ = {};
  open_ = playing_ = false;
  position_ = 0;
}

bool SilentMidiPlayer::IsPlaying() const {
  AudioLockGuard guard(lock_);
  return playing_;
}

void SilentMidiPlayer::RenderAdd(float*, int frames) {
  auto left = static_cast<uint64_t>(std::max(frames, 0));
  // With endFrame 1000, loopFrame 200 and position 900, 300 frames use 100 to the end, jump to 200
  // and stop at 400.
  while (playing_ && left > 0) {
    const uint64_t step = std::min(left, sequence_.endFrame - position_);
    position_ += step;
    left -= step;
    if (position_ < sequence_.endFrame) return;
    // A loop that starts at the end would never move on: it ends instead.
    if (sequence_.loopFrame && *sequence_.loopFrame < sequence_.endFrame)
      position_ = *sequence_.loopFrame;
    else
      playing_ = false;
  }
}
