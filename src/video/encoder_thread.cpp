#include "video/encoder_thread.h"

#include <algorithm>

EncoderThread::EncoderThread(std::unique_ptr<VideoEncoderBackend> encoder)
    : encoder_(std::move(encoder)) {}

EncoderThread::~EncoderThread() {
  Stop();
}

bool EncoderThread::Open(const VideoSettings& settings, std::string& error) {
  if (!encoder_->Open(settings, error)) return false;
  thread_ = std::thread([this] { Run(); });
  return true;
}

EncoderThread::Slot* EncoderThread::Reserve(std::string& error) {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return failed_ || filled_ - consumed_ < kSlots; });
  if (failed_) {
    error = error_;
    return nullptr;
  }
  return &slots_[filled_ % kSlots];
}

void EncoderThread::Publish() {
  {
    const std::lock_guard lock(mutex_);
    ++filled_;
  }
  changed_.notify_all();
}

bool EncoderThread::AddFrame(const uint8_t* pixels, const PaletteEntry* palette,
                             std::string& error) {
  Slot* slot = Reserve(error);
  if (!slot) return false;
  slot->kind = Slot::Kind::Frame;
  std::copy_n(pixels, slot->pixels.size(), slot->pixels.begin());
  std::copy_n(palette, slot->palette.size(), slot->palette.begin());
  Publish();
  return true;
}

bool EncoderThread::AddSound(const int16_t* samples, size_t frames, std::string& error) {
  Slot* slot = Reserve(error);
  if (!slot) return false;
  slot->kind = Slot::Kind::Sound;
  slot->samples.assign(samples, samples + 2 * frames);
  Publish();
  return true;
}

void EncoderThread::Run() {
  for (;;) {
    Slot* slot;
    {
      std::unique_lock lock(mutex_);
      changed_.wait(lock, [this] { return filled_ > consumed_; });
      slot = &slots_[consumed_ % kSlots];
    }
    if (slot->kind == Slot::Kind::End) return;
    std::string error;
    const bool ok = slot->kind == Slot::Kind::Frame
                        ? encoder_->AddFrame(slot->pixels.data(), slot->palette.data(), error)
                        : encoder_->AddSound(slot->samples.data(), slot->samples.size() / 2, error);
    {
      const std::lock_guard lock(mutex_);
      ++consumed_;
      if (!ok && !failed_) {
        failed_ = true;
        error_ = error.empty() ? "the video encoder failed" : error;
      }
    }
    changed_.notify_all();
    if (!ok) return;
  }
}

// Lets the thread empty the ring and end.
void EncoderThread::Stop() {
  if (!thread_.joinable()) return;
  std::string ignored;
  if (Slot* slot = Reserve(ignored)) {
    slot->kind = Slot::Kind::End;
    Publish();
  }
  thread_.join();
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

// The encoder is asked only when it no longer runs beside the caller: it has
// failed on the thread, or the thread has ended (or never started).
bool EncoderThread::OutputFailed() const {
  const std::lock_guard lock(mutex_);
  return (failed_ || !thread_.joinable()) && encoder_->OutputFailed();
}
