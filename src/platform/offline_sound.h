#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "audio/audio_lock.h"
#include "audio/bus_clock.h"
#include "audio/master_bus.h"

struct Game;

// The whole sound of a play rendered without a device, frame by frame, through
// the same master bus the sound card hears: for sound files and videos.
//
//   OfflineSound sound(g, FindSoundfont(settings.SoundFont), warning);  // before the play starts
//   ... in the frame observer, once per presented frame:
//   std::span<const int16_t> samples = sound.FramePassedInt16(45);
//
// The effects and both music players are connected to the game as the
// launcher's start-up leaves them, so the play's own calls drive them.
class OfflineSound {
 public:
  static constexpr int kRate = 48000;

  // Creates the effect slots from the game folder and loads the boss track.
  // Without a usable soundfont the music is silent and `warning` says why.
  OfflineSound(Game& g, const std::string& soundfont, std::string& warning);
  ~OfflineSound();
  OfflineSound(const OfflineSound&) = delete;
  OfflineSound& operator=(const OfflineSound&) = delete;

  // A frame lasting `ms` milliseconds has passed: its sound, as interleaved
  // stereo samples. Frames never lose a fraction of a sample over a play.
  // The span holds until the next call.
  std::span<const float> FramePassed(int ms);
  std::span<const int16_t> FramePassedInt16(int ms);

  MasterBus& Bus() { return bus_; }
  // Stereo frames rendered so far.
  int64_t FramesRendered() const { return clock_.FramesRendered(); }

 private:
  Game& game_;
  NoAudioLock lock_;
  MasterBus bus_;
  BusClock clock_;
  std::vector<int16_t> block16_;
};

// A sample of the bus as a 16-bit value, rounded to nearest.
int16_t ToInt16(float sample);
