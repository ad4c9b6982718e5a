/*
 * Stands in for the effect device and the MIDI player by keeping state and a record of calls
 * instead of sounding. Creating or duplicating a buffer makes a voice that enters itself in the
 * device's list, and play and stop requests go into one event list shared by all voices. Time
 * passes for the voices only through the device's Advance, so whether one still plays depends on
 * the samples counted, not on a clock.
 */
#include "headless/recording_sound.h"

#include <algorithm>
#include <iterator>

class RecordingSoundDevice::Voice : public SoundBuffer {
 public:
  Voice(RecordingSoundDevice& device, std::string name, int index,
        std::shared_ptr<const std::vector<uint8_t>> samples)
      : device_(device), name_(std::move(name)), index_(index), samples_(std::move(samples)) {
    device_.voices_.push_back(this);
  }
  // The list holds bare pointers, so a voice must leave it here or the next Advance would reach a
  // destroyed one.
  ~Voice() override { std::erase(device_.voices_, this); }

  bool IsPlaying() const override { return playing_; }
  void SetPan(int32_t pan) override { pan_ = pan; }
  void SetVolume(int32_t volume) override { volume_ = volume; }
  void PlayOnce() override {
    // Play goes on from the current position without rewinding. At the very end, or with no
    // samples, the voice stays silent, yet the event is still recorded.
    playing_ = position_ < samples_->size();
    device_.events.push_back({EffectEvent::Kind::Play, name_, index_, pan_, volume_});
  }
  void Stop() override {
    playing_ = false;
    device_.events.push_back({EffectEvent::Kind::Stop, name_, index_, pan_, volume_});
  }
  void SetPosition(uint32_t sample) override {
    position_ = std::min<size_t>(sample, samples_->size());
  }

  // Reaching the end stops the voice and rewinds it: with 100 samples, position 90 and a step of
  // 10 or more, it ends at position 0, ready to play again. Steps taken while it is stopped do not
  // move it.
  void Advance(uint32_t samples) {
    if (!playing_) return;
    position_ += samples;
    if (position_ < samples_->size()) return;
    playing_ = false;
    position_ = 0;
  }

  const std::string& Name() const { return name_; }
  const std::shared_ptr<const std::vector<uint8_t>>& Samples() const { return samples_; }
  // Raised before use, so the first duplicate gets 1 and 0 stays with the master. The count is
  // mutable because the master arrives as const.
  int NextDuplicateIndex() const { return ++duplicates_; }

 private:
  RecordingSoundDevice& device_;
  std::string name_;
  int index_;
  std::shared_ptr<const std::vector<uint8_t>> samples_;
  bool playing_ = false;
  size_t position_ = 0;
  int32_t pan_ = 0;
  int32_t volume_ = 0;
  mutable int duplicates_ = 0;
};

std::unique_ptr<SoundBuffer> RecordingSoundDevice::CreateBuffer(const std::string& name,
                                                                std::span<const uint8_t> samples,
                                                                int32_t& result) {
  if (failCreates > 0) {
    --failCreates;
    result = kFailureCode;
    return nullptr;
  }
  result = 0;
  auto copy = std::make_shared<const std::vector<uint8_t>>(samples.begin(), samples.end());
  // This separate copy outlasts the voices, while a master and its duplicates share the other one.
  created.emplace_back(name, *copy);
  return std::make_unique<Voice>(*this, name, 0, std::move(copy));
}

std::unique_ptr<SoundBuffer> RecordingSoundDevice::DuplicateBuffer(const SoundBuffer& master,
                                                                   int32_t& result) {
  if (failDuplicates > 0) {
    --failDuplicates;
    result = kFailureCode;
    return nullptr;
  }
  result = 0;
  // Only this device's buffers ever come back here.
  const auto& source = static_cast<const Voice&>(master);
  return std::make_unique<Voice>(*this, source.Name(), source.NextDuplicateIndex(),
                                 source.Samples());
}

void RecordingSoundDevice::Advance(uint32_t samples) {
  for (Voice* voice : voices_) voice->Advance(samples);
}

std::vector<EffectEvent> RecordingSoundDevice::EventsOf(EffectEvent::Kind kind) const {
  std::vector<EffectEvent> found;
  std::copy_if(events.begin(), events.end(), std::back_inserter(found),
               [kind](const EffectEvent& e) { return e.kind == kind; });
  return found;
}

std::string RecordingMidiPlayer::Open(const std::string& path) {
  Log("open " + path);
  // The attempt is logged even when it fails, and a failure leaves the open and playing state as
  // it was.
  if (!openError.empty()) return openError;
  open_ = true;
  playing_ = false;
  return {};
}

void RecordingMidiPlayer::Play() {
  Log("play");
  // Without a successful Open the call is logged but nothing plays. A tune does not run out by
  // itself; it plays until Stop, Close or another Open.
  playing_ = open_;
}

void RecordingMidiPlayer::Stop() {
  Log("stop");
  playing_ = false;
}

void RecordingMidiPlayer::SeekToStart() {
  Log("seek start");
}

void RecordingMidiPlayer::Close() {
  Log("close");
  open_ = false;
  playing_ = false;
}
