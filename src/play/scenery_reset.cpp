/*
 * Fills the scenery table for a new start: a run of fixed entries, then groups whose positions
 * come from the game's random generator. Entries are written by index, so those not named here
 * keep what they held. The pass makes 32 draws from g.world, two for each random entry, and
 * adding, dropping or moving one shifts every later draw.
 */
#include "game/game.h"
#include "play/scenery.h"

namespace {

void Place(SceneryTable& t, int entry, int32_t kind, int32_t x, int32_t y, int32_t speed) {
  // The entry stores position first, so kind moves from second argument to third place.
  t.Entry[entry] = {x, y, kind, speed};
}

}  // namespace

// Only the kind is zeroed; positions and speeds stay until the entry is placed again.
void ClearScenery(Game& g) {
  for (SceneryObject& o : g.scenery.Entry) o.SceneryKind = 0;
}

// The order of the entries fixes the order of the random draws.
void ResetScenery(Game& g) {
  SceneryTable& t = g.scenery;
  Place(t, 1, 4, 570, 375, 1);
  for (int n = 4; n <= 6; ++n) {
    // Drawn in its own statement because C++ leaves the order of argument evaluation open, and x
    // must be drawn before y. A draw of 100 for n = 4 gives 300 + 80 = 380.
    const int32_t x = RandomBelow(g.world, 300) * 3 + 20 * n;
    Place(t, n, 2, x, 380 + RandomBelow(g.world, 20), 3);
  }
  for (int n = 7; n <= 11; ++n) {
    const int32_t x = RandomBelow(g.world, 300) * 3 + 20 * n;
    Place(t, n, 3, x, 340 + RandomBelow(g.world, 40), 7);
  }
  Place(t, 21, 1, 0, 432, 20);
  Place(t, 22, 1, 450, 435, 20);
  Place(t, 23, 1, 900, 432, 20);
  Place(t, 31, 11, 100, -10, 4);
  Place(t, 32, 11, 500, 10, 4);
  Place(t, 33, 12, 50, 85, 3);
  Place(t, 34, 13, 450, 90, 3);
  Place(t, 35, 13, 620, 75, 3);
  Place(t, 36, 13, 100, 125, 2);
  Place(t, 37, 14, 300, 130, 2);
  Place(t, 38, 14, 200, 160, 1);
  Place(t, 39, 15, 340, 165, 1);
  Place(t, 40, 15, 140, 195, 0);
  Place(t, 41, 15, 340, 200, 0);
  Place(t, 42, 15, 590, 205, 0);
  Place(t, 51, 23, 740, 377, 1);
  Place(t, 52, 22, 790, 395, 1);
  Place(t, 53, 21, 740, 428, 2);
  Place(t, 54, 21, 1190, 428, 2);
  Place(t, 55, 21, 1640, 428, 2);
  Place(t, 70, 31, 640, 450, 20);
  Place(t, 71, 31, 1140, 448, 20);
  Place(t, 72, 31, 1640, 451, 20);
  static constexpr int32_t kWaveKinds[3] = {35, 35, 36};
  static constexpr int32_t kWaveSpeeds[3] = {2, 2, 3};
  for (int i = 0; i < 3; ++i) {
    const int32_t x = 1840 + RandomBelow(g.world, 640);
    // The third wave, kind 36, has a base 10 higher on the screen than the other two.
    const int32_t y = (kWaveKinds[i] == 35 ? 399 : 389) + RandomBelow(g.world, 30);
    Place(t, 61 + i, kWaveKinds[i], x, y, kWaveSpeeds[i]);
  }
  static constexpr int32_t kRockKinds[5] = {33, 33, 33, 34, 34};
  static constexpr int32_t kRockSpeeds[5] = {5, 5, 5, 7, 7};
  for (int i = 0; i < 5; ++i) {
    const int32_t x = 1840 + RandomBelow(g.world, 640);
    Place(t, 65 + i, kRockKinds[i], x, 419 + RandomBelow(g.world, 30), kRockSpeeds[i]);
  }
}
