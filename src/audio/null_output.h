#pragma once

#include <span>

#include "audio/audio_lock.h"
#include "audio/bus_clock.h"
#include "audio/master_bus.h"

// The sound device's stand-in: the master bus, its effect voices and two
// silent music players, pulled by hand instead of by an audio thread. A test
// or a front end without a sound card runs the real mixer through it, so
// voices and tracks start and end at the times they would on a device.
class NullOutput {
 public:
  explicit NullOutput(int rate);

  MasterBus& Bus() { return bus_; }
  // `ms` milliseconds pass: the bus renders them; the mix, until the next call.
  std::span<const float> Pass(int ms) { return clock_.Pass(ms); }

 private:
  NoAudioLock lock_;
  MasterBus bus_;
  BusClock clock_;
};
