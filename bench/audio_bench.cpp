// Cost of the audio thread's work and the delay from Play to the first sample.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "audio/effect_mixer.h"
#include "audio/master_bus.h"
#include "game/game.h"
#include "platform/fluid_midi_player.h"
#include "platform/sound_output.h"
#include "platform/soundfont.h"

namespace {

constexpr int kRate = 44100;
constexpr int kBlock = 512;
constexpr int kLongestEffect = 100000 - 100;

struct EightyVoices {
  explicit EightyVoices(EffectMixer& mixer) {
    int32_t result = 0;
    for (int effect = 0; effect < 8; ++effect) {
      std::vector<uint8_t> samples(kLongestEffect);
      for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<uint8_t>(128 + (i * (effect + 3)) % 64);
      masters.push_back(mixer.CreateBuffer("bench", samples, result));
      for (int v = 0; v < 10; ++v) voices.push_back(mixer.DuplicateBuffer(*masters.back(), result));
    }
  }
  void Restart() {
    for (auto& voice : voices) {
      voice->SetPosition(0);
      voice->SetPan(static_cast<int32_t>(voices.size() % 7) * 1000 - 3000);
      voice->PlayOnce();
    }
  }
  std::vector<std::unique_ptr<SoundBuffer>> masters, voices;
};

// Time per iteration over the audio seconds each iteration renders.
void ReportRealtimeFraction(benchmark::State& state, int secondsPerIteration) {
  state.counters["realtime_fraction"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * secondsPerIteration,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Mixing one second of output with all 80 effect voices sounding.
void BM_MixOneSecondEightyVoices(benchmark::State& state) {
  NoAudioLock lock;
  EffectMixer mixer(lock, kRate);
  EightyVoices voices(mixer);
  std::vector<float> out(2 * kBlock);
  for (auto _ : state) {
    voices.Restart();
    for (int done = 0; done < kRate; done += kBlock) mixer.Mix(out.data(), kBlock);
    benchmark::DoNotOptimize(out.data());
  }
  ReportRealtimeFraction(state, 1);
}
BENCHMARK(BM_MixOneSecondEightyVoices)->Unit(benchmark::kMillisecond);

// The whole audio callback for one second: 80 voices plus both music players.
void BM_MixOneSecondWithMusic(benchmark::State& state) {
  const std::string soundfont = FindSoundfont();
  if (soundfont.empty()) {
    state.SkipWithError("no General MIDI soundfont");
    return;
  }
  NoAudioLock lock;
  EffectMixer mixer(lock, kRate);
  EightyVoices voices(mixer);
  std::string error;
  auto stage = FluidMidiPlayer::Create(lock, soundfont, kRate, error);
  auto boss = FluidMidiPlayer::Create(lock, soundfont, kRate, error);
  stage->Open(std::string(TESSARA_GAME_DIR) + "/tessara.mid");
  boss->Open(std::string(TESSARA_GAME_DIR) + "/boss.mid");
  stage->Play();
  boss->Play();
  std::vector<float> out(2 * kBlock);
  for (auto _ : state) {
    voices.Restart();
    for (int done = 0; done < kRate; done += kBlock) {
      mixer.Mix(out.data(), kBlock);
      stage->RenderAdd(out.data(), kBlock);
      boss->RenderAdd(out.data(), kBlock);
    }
    benchmark::DoNotOptimize(out.data());
  }
  ReportRealtimeFraction(state, 1);
}
BENCHMARK(BM_MixOneSecondWithMusic)->Unit(benchmark::kMillisecond);

// The master bus as a play drives it: 80 effect voices, the stage track
// playing and the boss track loaded and waiting.
struct BusWithStageTrack {
  BusWithStageTrack() : bus(lock, kRate) {
    std::unique_ptr<RenderedMidiPlayer> track, boss;
    CreateMusicPlayers(lock, FindSoundfont(), kRate, track, boss, error);
    bus.SetMusic(std::move(track), std::move(boss));
    if (!Ready()) return;
    voices = std::make_unique<EightyVoices>(bus.Mixer());
    bus.TrackPlayer()->Open(std::string(TESSARA_GAME_DIR) + "/tessara.mid");
    bus.BossPlayer()->Open(std::string(TESSARA_GAME_DIR) + "/boss.mid");
    bus.TrackPlayer()->Play();
  }
  bool Ready() { return bus.TrackPlayer() != nullptr; }
  // One second with every effect voice restarted at its start.
  void RenderSecond() {
    voices->Restart();
    for (int done = 0; done < kRate; done += kBlock) bus.Render(out.data(), kBlock);
    benchmark::DoNotOptimize(out.data());
  }
  NoAudioLock lock;
  std::string error;
  MasterBus bus;
  std::unique_ptr<EightyVoices> voices;
  std::vector<float> out = std::vector<float>(2 * kBlock);
};

// One second at a time, the track going on from one iteration to the next.
void BM_BusOneSecondOneTrackPlaying(benchmark::State& state) {
  BusWithStageTrack play;
  if (!play.Ready()) {
    state.SkipWithError("no General MIDI soundfont");
    return;
  }
  for (auto _ : state) play.RenderSecond();
  ReportRealtimeFraction(state, 1);
}
BENCHMARK(BM_BusOneSecondOneTrackPlaying)->Unit(benchmark::kMillisecond);

// The stage from its start until the boss arrives at the standard speed: the
// whole form of the stage track, its busy parts as well as its quiet opening.
void BM_BusStageUntilBoss(benchmark::State& state) {
  constexpr int kStageSeconds = 144;
  BusWithStageTrack play;
  if (!play.Ready()) {
    state.SkipWithError("no General MIDI soundfont");
    return;
  }
  for (auto _ : state) {
    play.bus.TrackPlayer()->SeekToStart();
    play.bus.TrackPlayer()->Play();
    for (int second = 0; second < kStageSeconds; ++second) play.RenderSecond();
  }
  ReportRealtimeFraction(state, kStageSeconds);
}
BENCHMARK(BM_BusStageUntilBoss)->Unit(benchmark::kMillisecond)->Iterations(1);

// A lock that keeps the longest time it was held, as the audio thread
// would feel it.
class HoldTimingLock : public AudioLock {
 public:
  void Lock() override {
    mutex_.lock();
    since_ = std::chrono::steady_clock::now();
  }
  void Unlock() override {
    longest_ = std::max(longest_, std::chrono::steady_clock::now() - since_);
    mutex_.unlock();
  }
  double LongestMs() {
    std::lock_guard<std::mutex> guard(mutex_);
    return std::chrono::duration<double, std::milli>(longest_).count();
  }
  void Forget() {
    std::lock_guard<std::mutex> guard(mutex_);
    longest_ = {};
  }

 private:
  std::mutex mutex_;
  std::chrono::steady_clock::time_point since_;
  std::chrono::steady_clock::duration longest_{};
};

// The boss cue on the game thread: the time Play takes on the boss player
// (its cut not made yet, as at the cue), with the cut made on the game thread
// (0) or on a worker (1, as a live device's players do), and the longest hold
// of the audio lock until the track sounds, the audio thread's first render
// after the cut included. The soundfont is the one the game finds
// (TESSARA_SOUNDFONT chooses another).
void BM_BossCueOnTheGameThread(benchmark::State& state) {
  HoldTimingLock lock;
  std::unique_ptr<RenderedMidiPlayer> track, boss;
  std::string error;
  CreateMusicPlayers(lock, FindSoundfont(), kRate, track, boss, error, state.range(0) == 1);
  if (!boss) {
    state.SkipWithError("no General MIDI soundfont");
    return;
  }
  auto* player = static_cast<FluidMidiPlayer*>(boss.get());
  double longestHold = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // Another track drops the last cut; the boss track then waits for its own.
    player->Open(std::string(TESSARA_GAME_DIR) + "/clear.mid");
    player->Open(std::string(TESSARA_GAME_DIR) + "/boss.mid");
    player->SeekToStart();
    lock.Forget();
    state.ResumeTiming();
    player->Play();
    state.PauseTiming();
    player->WaitForCut();
    std::vector<float> out(2 * kBlock);
    lock.Lock();
    player->RenderAdd(out.data(), kBlock);
    lock.Unlock();
    if (!player->IsPlaying()) state.SkipWithError("the boss track does not sound");
    longestHold = std::max(longestHold, lock.LongestMs());
    state.ResumeTiming();
  }
  state.counters["longest_lock_ms"] = longestHold;
}
BENCHMARK(BM_BossCueOnTheGameThread)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(15);

// From Play to the audio thread mixing the voice's first sample, through the
// SDL device (the dummy driver unless SDL_AUDIODRIVER says otherwise), at the
// buffer size given as argument.
void BM_PlayToFirstSample(benchmark::State& state) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  auto game = std::make_unique<Game>();
  SoundOptions options;
  options.bufferFrames = static_cast<int>(state.range(0));
  auto output = OpenSoundDevice(*game, options);
  if (!output) {
    state.SkipWithError("no audio device");
    return;
  }
  int32_t result = 0;
  auto voice =
      output->Mixer().CreateBuffer("probe", std::vector<uint8_t>(kLongestEffect, 160), result);
  auto* mixed = static_cast<EffectMixer::Voice*>(voice.get());
  const auto period =
      std::chrono::microseconds(1000000LL * output->BufferFrames() / output->Rate());
  int phase = 0;
  for (auto _ : state) {
    voice->Stop();
    voice->SetPosition(0);
    // Play lands anywhere between two callbacks, not right after one.
    std::this_thread::sleep_for(period * (phase++ % 7) / 7);
    const auto start = std::chrono::steady_clock::now();
    voice->PlayOnce();
    while (mixed->Position() == 0) {
    }
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  state.counters["buffer_ms"] = 1000.0 * output->BufferFrames() / output->Rate();
  voice.reset();
  output.reset();
}
BENCHMARK(BM_PlayToFirstSample)
    ->Arg(256)
    ->Arg(512)
    ->Arg(1024)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(50);

}  // namespace
