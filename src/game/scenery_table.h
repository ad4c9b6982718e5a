#pragma once

#include <array>
#include <cstdint>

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
