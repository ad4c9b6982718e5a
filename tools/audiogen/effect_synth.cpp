#include "effect_synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "wav_file.h"

namespace {

constexpr double kRate = kEffectRate;
constexpr double kTwoPi = 2.0 * std::numbers::pi;
// The loudest sample of every effect, leaving a step of room for the dither.
constexpr double kFullRange = 0.97;

// Deterministic white noise in -1..1.
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed) {}
  double Next() {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<double>(state_ >> 8) / 8388608.0 - 1.0;
  }

 private:
  uint32_t state_;
};

// One-pole low-pass; `cutoff` in Hz may change per sample.
class LowPass {
 public:
  double Step(double input, double cutoff) {
    const double a = 1.0 - std::exp(-kTwoPi * cutoff / kRate);
    state_ += a * (input - state_);
    return state_;
  }

 private:
  double state_ = 0.0;
};

// The band between two low-passes, the upper one of two poles so little
// leaks above it: noise with body, no rumble and no hiss.
class BandPass {
 public:
  double Step(double input, double low, double high) {
    const double below = upper2_.Step(upper_.Step(input, high), high);
    return below - lower_.Step(below, low);
  }

 private:
  LowPass upper_, upper2_, lower_;
};

// A phase accumulator for swept oscillators.
class Phase {
 public:
  double Advance(double frequency) {
    phase_ += frequency / kRate;
    phase_ -= std::floor(phase_);
    return phase_;
  }

 private:
  double phase_ = 0.0;
};

double Sine(double phase) {
  return std::sin(kTwoPi * phase);
}
double Saw(double phase) {
  return 2.0 * phase - 1.0;
}
double Square(double phase, double duty = 0.5) {
  return phase < duty ? 1.0 : -1.0;
}
double Triangle(double phase) {
  return 1.0 - 4.0 * std::abs(phase - 0.5);
}

// Linear attack, then exponential decay with the given time constant.
double Envelope(double t, double attack, double decay) {
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / decay);
}

// Raised-cosine fade over the last `seconds` of a sound of length `total`.
double FadeOut(double t, double total, double seconds) {
  const double left = total - t;
  if (left >= seconds) return 1.0;
  return 0.5 - 0.5 * std::cos(std::numbers::pi * std::max(left, 0.0) / seconds);
}

// Takes out what lies below hearing, offset included: a one-pole high-pass
// at 20 Hz, then whatever mean is left.
void RemoveDc(std::vector<double>& sound) {
  const double a = std::exp(-kTwoPi * 20.0 / kRate);
  double previousIn = 0.0, previousOut = 0.0;
  for (double& v : sound) {
    const double out = a * (previousOut + v - previousIn);
    previousIn = v;
    v = previousOut = out;
  }
  double mean = 0.0;
  for (double v : sound) mean += v;
  mean /= static_cast<double>(std::max<size_t>(sound.size(), 1));
  for (double& v : sound) v -= mean;
}

// Scales the sound to the full 8-bit range (the game sets each effect's
// level when it loads) and quantises it with triangular dither, so that quiet
// tails keep their shape instead of turning into steps; no offset, and a
// short fade at both ends (the dither's too) so it starts and stops on exact
// silence without a click.
std::vector<uint8_t> Finish(std::vector<double> sound) {
  RemoveDc(sound);
  double loudest = 1e-9;
  for (double v : sound) loudest = std::max(loudest, std::abs(v));
  const size_t fade = std::min<size_t>(sound.size() / 4, 66);  // 3 ms
  std::vector<double> edges(sound.size(), 1.0);
  double faded = 0, edgeSum = 0;
  for (size_t i = 0; i < sound.size(); ++i) {
    if (i < fade) edges[i] = static_cast<double>(i) / fade;
    if (sound.size() - i <= fade) edges[i] = static_cast<double>(sound.size() - 1 - i) / fade;
    sound[i] *= edges[i] / loudest * kFullRange * 127.0;
    faded += sound[i];
    edgeSum += edges[i];
  }
  // The fades leave a little offset of their own; it goes along the same edges.
  const double offset = edgeSum > 0 ? faded / edgeSum : 0.0;
  Noise dither(static_cast<uint32_t>(sound.size()));
  std::vector<uint8_t> samples(sound.size());
  for (size_t i = 0; i < sound.size(); ++i) {
    const double step = (dither.Next() + dither.Next()) / 2.0 * edges[i];  // triangular, -1..1
    const double v = 128.0 + sound[i] - offset * edges[i] + step;
    samples[i] = static_cast<uint8_t>(std::clamp(std::lround(v), 2L, 254L));
  }
  return samples;
}

template <typename Voice>
std::vector<double> Render(double seconds, Voice voice) {
  std::vector<double> sound(static_cast<size_t>(seconds * kRate));
  for (size_t i = 0; i < sound.size(); ++i) sound[i] = voice(static_cast<double>(i) / kRate);
  return sound;
}

// The craft's plain shot: a bright pulse falling in pitch, over in a blink.
std::vector<uint8_t> MakeFire() {
  Phase tone;
  Noise noise(7);
  LowPass air;
  constexpr double kLength = 0.13;
  return Finish(Render(kLength, [&](double t) {
    const double pitch = 600.0 + 1500.0 * std::exp(-t / 0.025);
    const double body = Square(tone.Advance(pitch), 0.3) * 0.7;
    const double hiss = air.Step(noise.Next(), 6000.0) * std::exp(-t / 0.01);
    return (body + hiss) * Envelope(t, 0.002, 0.035) * FadeOut(t, kLength, 0.02);
  }));
}

// A small enemy bursting: a noise puff over a short low thump.
std::vector<uint8_t> MakeStart() {
  Phase thump;
  Noise noise(11);
  LowPass tone;
  constexpr double kLength = 0.38;
  return Finish(Render(kLength, [&](double t) {
    const double cutoff = 300.0 + 4000.0 * std::exp(-t / 0.06);
    const double puff = tone.Step(noise.Next(), cutoff) * 2.2;
    const double low = Sine(thump.Advance(160.0 - 90.0 * t / kLength)) * std::exp(-t / 0.05) * 0.6;
    return (puff + low) * Envelope(t, 0.003, 0.09) * FadeOut(t, kLength, 0.06);
  }));
}

// The heavy explosion: rumbling low noise with a sinking boom under it, and
// a crunching middle that carries it on small speakers.
std::vector<uint8_t> MakeDokan() {
  Phase boom, growl;
  Noise noise(23);
  LowPass rumble, crackle;
  BandPass crunch;
  constexpr double kLength = 1.3;
  return Finish(Render(kLength, [&](double t) {
    const double low = rumble.Step(noise.Next(), 180.0 + 900.0 * std::exp(-t / 0.2)) * 1.6;
    const double crack = crackle.Step(noise.Next(), 3000.0) * std::exp(-t / 0.08) * 0.4;
    const double middle = crunch.Step(noise.Next(), 250.0, 1200.0 + 800.0 * std::exp(-t / 0.15)) *
                          7.0 * std::exp(-t / 0.28);
    const double snarl =
        Saw(growl.Advance(110.0 + 160.0 * std::exp(-t / 0.12))) * std::exp(-t / 0.2) * 0.35;
    const double sub =
        Sine(boom.Advance(35.0 + 60.0 * std::exp(-t / 0.15))) * std::exp(-t / 0.35) * 0.6;
    return (low + crack + middle + snarl + sub) * Envelope(t, 0.004, 0.32) *
           FadeOut(t, kLength, 0.3);
  }));
}

// An enemy's beam: a buzzing tone with a fast wobble, sliding down.
std::vector<uint8_t> MakeBeem1() {
  Phase tone, wobble;
  constexpr double kLength = 0.42;
  return Finish(Render(kLength, [&](double t) {
    const double vibrato = 1.0 + 0.04 * Sine(wobble.Advance(32.0));
    const double pitch = (900.0 - 500.0 * t / kLength) * vibrato;
    const double phase = tone.Advance(pitch);
    const double buzz = 0.6 * Saw(phase) + 0.4 * Square(phase, 0.25);
    return buzz * Envelope(t, 0.01, 0.25) * FadeOut(t, kLength, 0.08);
  }));
}

// The charged shot let go: a punchy downward sweep with a burst of air.
std::vector<uint8_t> MakePow() {
  Phase tone, sub;
  Noise noise(31);
  LowPass air;
  constexpr double kLength = 0.55;
  return Finish(Render(kLength, [&](double t) {
    const double pitch = 150.0 + 1400.0 * std::exp(-t / 0.07);
    const double sweep = Saw(tone.Advance(pitch)) * 0.6;
    const double body = Sine(sub.Advance(pitch * 0.5)) * 0.7;
    const double hiss = air.Step(noise.Next(), 2500.0) * std::exp(-t / 0.05) * 1.5;
    return (sweep + body + hiss) * Envelope(t, 0.003, 0.16) * FadeOut(t, kLength, 0.1);
  }));
}

// A shot glancing off armour: a few inharmonic ringing partials.
std::vector<uint8_t> MakeKin() {
  constexpr double kPartials[][3] = {
      {2350.0, 1.0, 0.09}, {3710.0, 0.6, 0.06}, {5130.0, 0.4, 0.04}, {6870.0, 0.25, 0.025}};
  Phase phases[4];
  Noise noise(43);
  constexpr double kLength = 0.3;
  return Finish(Render(kLength, [&](double t) {
    const double bend = 1.0 - 0.03 * t / kLength;
    double ring = noise.Next() * std::exp(-t / 0.003) * 0.5;
    for (int k = 0; k < 4; ++k)
      ring += Sine(phases[k].Advance(kPartials[k][0] * bend)) * kPartials[k][1] *
              std::exp(-t / kPartials[k][2]);
    return ring * Envelope(t, 0.001, 1.0) * FadeOut(t, kLength, 0.05);
  }));
}

// The charge building: a rising tone with a quickening shimmer that reaches
// its top when the shot is fully charged (17 frames of 45 ms) and holds there
// while the button is held.
std::vector<uint8_t> MakeTame() {
  Phase tone, shimmer;
  constexpr double kFullCharge = 17 * 0.045;
  constexpr double kLength = 3.0;
  return Finish(Render(kLength, [&](double t) {
    const double rise = std::min(t / kFullCharge, 1.0);
    const double pitch = 220.0 * std::pow(6.0, rise);
    const double phase = tone.Advance(pitch);
    const double voice = 0.7 * Triangle(phase) + 0.3 * Sine(2.0 * phase);
    const double tremolo = 0.75 + 0.25 * Sine(shimmer.Advance(8.0 + 30.0 * rise));
    const double swell = 0.35 + 0.65 * rise;
    return voice * tremolo * swell * Envelope(t, 0.03, 100.0) * FadeOut(t, kLength, 0.3);
  }));
}

// The boss's long beam: a roaring low chord with a hissing edge, lasting
// nearly as long as the beam itself at the standard speed.
std::vector<uint8_t> MakeBeem2() {
  Phase low, octave, fifth, wobble, pulse;
  Noise noise(59);
  LowPass edge, roar;
  BandPass band;
  constexpr double kLength = 4.4;  // an effect holds at most 99,900 samples
  return Finish(Render(kLength, [&](double t) {
    const double vibrato = 1.0 + 0.015 * Sine(wobble.Advance(6.0));
    // The root keeps the low end; the octave and fifth above it,
    // and a band of noise, give it body where small speakers play.
    const double chord = 0.5 * Saw(low.Advance(98.0 * vibrato)) +
                         Saw(octave.Advance(196.0 * vibrato)) +
                         0.7 * Saw(fifth.Advance(294.0 * vibrato));
    const double body = roar.Step(chord, 2000.0);
    const double hiss =
        edge.Step(noise.Next(), 5000.0) * 0.3 + band.Step(noise.Next(), 300.0, 1800.0) * 1.2;
    const double surge = 0.85 + 0.15 * Sine(pulse.Advance(3.0));
    return (body + hiss) * surge * Envelope(t, 0.06, 100.0) * FadeOut(t, kLength, 0.8);
  }));
}

}  // namespace

const std::vector<EffectRecipe>& EffectRecipes() {
  static const std::vector<EffectRecipe> recipes = {
      {"fire.wav", MakeFire},   {"start.wav", MakeStart}, {"dokan.wav", MakeDokan},
      {"beem1.wav", MakeBeem1}, {"pow.wav", MakePow},     {"kin.wav", MakeKin},
      {"tame.wav", MakeTame},   {"beem2.wav", MakeBeem2},
  };
  return recipes;
}
