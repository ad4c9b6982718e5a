/*
 * Finds an effect's level by its bare file name and converts it from decibels to a linear factor.
 */
#include "audio/effect_mix.h"

#include <cmath>
#include <filesystem>

namespace {

struct EffectRow {
  const char* fileName;
  double gainDb;
};

constexpr EffectRow kEffectGains[] = {
    {"fire.wav", -9.6}, {"start.wav", -6.7}, {"dokan.wav", -1.7}, {"beem1.wav", -9.1},
    {"pow.wav", -3.9},  {"kin.wav", -10.2},  {"tame.wav", -10.8}, {"beem2.wav", -6.7},
};

}  // namespace

double EffectGainDb(const std::string& fileName) {
  // Directories are dropped before the exact, case-sensitive comparison.
  const std::string name = std::filesystem::path(fileName).filename().string();
  for (const EffectRow& row : kEffectGains)
    if (name == row.fileName) return row.gainDb;
  return 0.0;
}

float EffectGain(const std::string& fileName) {
  // For example, -6.7 dB becomes about 0.46, and the 0 of an unlisted file becomes 1.
  return static_cast<float>(std::pow(10.0, EffectGainDb(fileName) / 20.0));
}
