#pragma once

#include <array>
#include <cstdint>

struct Game;

constexpr int kScenerySlots = 100;

// One landscape object: a picture that slides left; it marks no cell.
struct SceneryObject {
  int32_t SceneryX = 0, SceneryY = 0;  // top-left corner, pixels
  int32_t SceneryKind = 0;             // 0: empty
  int32_t ScenerySpeed = 0;            // leftward step; 0 one pixel every other frame; -1 own rule
};

struct SceneryTable {
  std::array<SceneryObject, kScenerySlots + 1> Entry{};  // entry 0 unused
};

// Every kind to 0 (the pass reset does this before ResetScenery).
void ClearScenery(Game& g);
// The landscape of the start of the stage.
void ResetScenery(Game& g);
// Pass 1 is the back layer with the ground strip, pass 2 the front layer.
void DrawScenery(Game& g, int32_t pass);
