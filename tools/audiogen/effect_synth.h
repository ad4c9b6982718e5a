#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The game's eight sound effects, synthesised: 8-bit unsigned mono samples
// at 22050 per second, at full range (the game sets their levels) and
// dithered, starting and ending on silence (128).
struct EffectRecipe {
  const char* fileName;
  std::vector<uint8_t> (*make)();
};

const std::vector<EffectRecipe>& EffectRecipes();
