#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ports/effect_voices.h"
#include "ports/midi_player.h"

// Sound backends without sound: they keep what the game asked of them, for
// tests and for runs without an audio device.

// One voice operation as the game made it.
struct EffectEvent {
  enum class Kind { Play, Stop };
  Kind kind;
  std::string effect;  // the name the buffer was created under
  int voice;           // 0 the master, 1.. the duplicates in creation order
  int32_t pan;
  int32_t volume;
};

// An effect device whose voices play in virtual time: a voice sounds until
// Advance has moved it past its last sample. The device must outlive its buffers.
class RecordingSoundDevice : public SoundDevice {
 public:
  std::unique_ptr<SoundBuffer> CreateBuffer(const std::string& name,
                                            std::span<const uint8_t> samples,
                                            int32_t& result) override;
  std::unique_ptr<SoundBuffer> DuplicateBuffer(const SoundBuffer& master, int32_t& result) override;

  // Moves every playing voice on by this many samples.
  void Advance(uint32_t samples);
  // Events of one kind, in order.
  std::vector<EffectEvent> EventsOf(EffectEvent::Kind kind) const;

  std::vector<EffectEvent> events;
  // Master samples of every buffer created, by name, in creation order.
  std::vector<std::pair<std::string, std::vector<uint8_t>>> created;
  // Further attempts to create or duplicate fail with this code while > 0.
  int failCreates = 0;
  int failDuplicates = 0;
  static constexpr int32_t kFailureCode = static_cast<int32_t>(0x88780078u);

 private:
  class Voice;
  std::vector<Voice*> voices_;
  friend class Voice;
};

// A MIDI player that writes every call into a shared log as "NAME: call".
class RecordingMidiPlayer : public MidiPlayer {
 public:
  RecordingMidiPlayer(std::string name, std::vector<std::string>& log)
      : name_(std::move(name)), log_(log) {}
  std::string Open(const std::string& path) override;
  void Play() override;
  void Stop() override;
  void SeekToStart() override;
  void Close() override;
  bool IsPlaying() const override { return playing_; }

  // Open fails with this text when set.
  std::string openError;

 private:
  void Log(const std::string& call) { log_.push_back(name_ + ": " + call); }

  std::string name_;
  std::vector<std::string>& log_;
  bool open_ = false;
  bool playing_ = false;
};
