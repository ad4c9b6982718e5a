/*
 * Puts a ring of slots and a thread in front of each kind of encoder call. The caller reserves a
 * slot, fills it outside the lock and publishes it; Run encodes it, also outside the lock, and
 * then counts it consumed. One mutex and one condition variable serve both lanes, the error and
 * running_. Open must succeed before anything is added, and Finish joins both threads before it
 * finishes the encoder.
 */
#include "video/encoder_thread.h"

#include <algorithm>

EncoderThread::EncoderThread(std::unique_ptr<VideoEncoderBackend> encoder)
    : encoder_(std::move(encoder)) {}

EncoderThread::~EncoderThread() {
  Stop();
}

bool EncoderThread::Open(const VideoSettings& settings, std::string& error) {
  if (!encoder_->Open(settings, error)) return false;
  // Set before the threads start, because each takes one off when it ends.
  running_ = 2;
  pictures_.thread = std::thread([this] {
    Run(pictures_, [this](Picture& slot, std::string& failure) {
      return encoder_->AddFrame(slot.pixels.data(), slot.palette.data(), failure);
    });
  });
  sounds_.thread = std::thread([this] {
    Run(sounds_, [this](Sound& slot, std::string& failure) {
      return encoder_->AddSound(slot.samples.data(), slot.samples.size() / 2, failure);
    });
  });
  return true;
}

template <typename Slot>
Slot* EncoderThread::Reserve(Lane<Slot>& lane, std::string& error) {
  std::unique_lock lock(mutex_);
  // The counts only grow: with filled 6 and consumed 2 the ring is full; once consumed is 3, slot
  // 6 % 4 = 2 is free.
  changed_.wait(lock, [&] { return failed_ || lane.filled - lane.consumed < kSlots; });
  if (failed_) {
    error = error_;
    return nullptr;
  }
  return &lane.slots[lane.filled % kSlots];
}

template <typename Slot>
void EncoderThread::Publish(Lane<Slot>& lane) {
  {
    const std::lock_guard lock(mutex_);
    ++lane.filled;
  }
  // Callers and threads of both lanes wait on the same variable, so waking just one could wake the
  // wrong one.
  changed_.notify_all();
}

bool EncoderThread::AddFrame(const uint8_t* pixels, const PaletteEntry* palette,
                             std::string& error) {
  Picture* slot = Reserve(pictures_, error);
  if (!slot) return false;
  std::copy_n(pixels, slot->pixels.size(), slot->pixels.begin());
  std::copy_n(palette, slot->palette.size(), slot->palette.begin());
  Publish(pictures_);
  return true;
}

bool EncoderThread::AddSound(const int16_t* samples, size_t frames, std::string& error) {
  Sound* slot = Reserve(sounds_, error);
  if (!slot) return false;
  slot->samples.assign(samples, samples + 2 * frames);
  Publish(sounds_);
  return true;
}

template <typename Slot, typename Encode>
void EncoderThread::Run(Lane<Slot>& lane, Encode encode) {
  for (;;) {
    Slot* slot;
    {
      std::unique_lock lock(mutex_);
      changed_.wait(lock, [&] { return failed_ || lane.closing || lane.filled > lane.consumed; });
      // A closing lane still empties its ring; after a failure the remaining slots are dropped.
      if (failed_ || lane.filled == lane.consumed) break;
      slot = &lane.slots[lane.consumed % kSlots];
    }
    std::string error;
    const bool ok = encode(*slot, error);
    {
      const std::lock_guard lock(mutex_);
      // Counted only after encode returns, so Reserve cannot hand out a slot the encoder is still
      // reading.
      ++lane.consumed;
      if (!ok && !failed_) {
        failed_ = true;
        error_ = error.empty() ? "the video encoder failed" : error;
      }
    }
    changed_.notify_all();
  }
  {
    const std::lock_guard lock(mutex_);
    --running_;
  }
  changed_.notify_all();
}

// Lets the lane's thread empty its ring and end.
template <typename Slot>
void EncoderThread::Close(Lane<Slot>& lane) {
  // Makes a second Stop harmless, as when the destructor follows Finish.
  if (!lane.thread.joinable()) return;
  {
    const std::lock_guard lock(mutex_);
    lane.closing = true;
  }
  changed_.notify_all();
  lane.thread.join();
}

void EncoderThread::Stop() {
  Close(pictures_);
  Close(sounds_);
}

bool EncoderThread::Finish(std::string& error) {
  Stop();
  {
    const std::lock_guard lock(mutex_);
    if (failed_) {
      error = error_;
      return false;
    }
  }
  return encoder_->Finish(error);
}

// The encoder is asked only when no thread calls it any more: after a failure
// both threads end at once, so this waits for them; otherwise they have ended
// (or never started), or the output has not failed yet.
bool EncoderThread::OutputFailed() const {
  std::unique_lock lock(mutex_);
  if (running_ > 0 && !failed_) return false;
  changed_.wait(lock, [this] { return running_ == 0; });
  return encoder_->OutputFailed();
}
