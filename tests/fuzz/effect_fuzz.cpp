// The effect files: the input is "fire.wav", read into its slot as start-up
// reads it (the other seven are the game's own); then the effect is played on
// several voices through the real mixer and mixed to the end.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <vector>

#include "fuzz_support.h"
#include "platform/audio_lock.h"
#include "platform/effect_mixer.h"
#include "sound/effects.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  WriteFuzzFile("fire.wav", data, size);
  FuzzGame game;
  Game& g = *game;
  NoAudioLock lock;
  EffectMixer mixer(lock, 44100);
  InitDirectSound(g.sound, &mixer);
  bool created = false;
  try {
    created = SurvivesFatalEnd(game, [&] { CreateEffectSlots(g.sound, g, g.host); });
  } catch (const SoundError&) {
    // A refused buffer is the device's documented error, shown by the launcher.
  }
  if (created) {
    FuzzedDataProvider tail(data, size);
    std::vector<float> out(2 * 4096);
    // Enough output to run the longest possible effect to its end.
    for (int block = 0; block < 60; ++block) {
      if (block < 12) {
        SetEffectPan(g.sound, tail.ConsumeIntegralInRange(-100, 740));
        g.sound.EffectVolume = tail.ConsumeIntegralInRange(-12000, 100);
        g.sound.SndFire->Play();
      }
      mixer.Mix(out.data(), 4096);
      for (float v : out) Require(std::isfinite(v));
    }
    g.sound.SndFire->Stop();
  }
  DestroyEffectSlots(g.sound);
  DoneDirectSound(g.sound);
  return 0;
}
