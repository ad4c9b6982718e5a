// The effect files: the input is "fire.wav", read into its slot as start-up
// reads it; then the effect is played on several voices through the real
// mixer and mixed to the end. The other seven slots hold the start of the
// game's own shot sound, a few dozen samples: start-up resamples every slot,
// and whole sounds would spend most of each input on files the input does
// not change.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "audio/audio_lock.h"
#include "audio/effect_mixer.h"
#include "fuzz_support.h"
#include "sound/effect_sound.h"
#include "sound/effects.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const std::vector<unsigned char> shot = [] {
    std::ifstream in(std::string(TESSARA_GAME_DIR) + "/fire.wav", std::ios::binary);
    std::vector<unsigned char> bytes(kEffectHeaderBytes + 50 + kEffectTailBytes);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!in) std::abort();
    return bytes;
  }();
  for (const char* name :
       {"start.wav", "dokan.wav", "beem1.wav", "pow.wav", "kin.wav", "beem2.wav", "tame.wav"}) {
    WriteFuzzFile(name, shot.data(), shot.size());
  }
  return 0;
}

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
    constexpr int kBlock = 1024, kPlays = 12;
    std::vector<float> out(2 * kBlock);
    // Enough output to run the last play to its end: the effect holds fewer
    // samples than the file has bytes, each becoming at most this many frames.
    const int framesPerSample =
        (mixer.OutputRate() + EffectMixer::kSourceRate - 1) / EffectMixer::kSourceRate;
    const int blocks = kPlays + 2 + static_cast<int>(size) * framesPerSample / kBlock;
    for (int block = 0; block < blocks; ++block) {
      if (block < kPlays) {
        SetEffectPan(g.sound, tail.ConsumeIntegralInRange(-100, 740));
        g.sound.EffectVolume = tail.ConsumeIntegralInRange(-12000, 100);
        g.sound.SndFire->Play();
      }
      mixer.Mix(out.data(), kBlock);
      // v - v is 0 for every finite v and NaN otherwise: one test per block
      // instead of a traced comparison per sample.
      float nonFinite = 0.0f;
      for (float v : out) nonFinite += v - v;
      Require(nonFinite == 0.0f);
    }
    // Every play has ended: the last block is silence.
    Require(std::all_of(out.begin(), out.end(), [](float v) { return v == 0.0f; }));
    g.sound.SndFire->Stop();
  }
  DestroyEffectSlots(g.sound);
  DoneDirectSound(g.sound);
  return 0;
}
