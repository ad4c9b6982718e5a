/*
 * Builds a charge while fire is held and looses it on release, with ChargeCount counting frames
 * and ChargeLevel derived from it.
 */
#include "play/craft_fire.h"

#include <algorithm>

#include "game/game.h"
#include "world/player_shots.h"
#include "world/world_sounds.h"

namespace {

constexpr int32_t kChargeSoundCount = 3;  // the fourth frame held
constexpr int32_t kCountsPerLevel = 5;
constexpr int32_t kFullCharge = 4;

void ReleaseFire(Game& g) {
  PlayState& s = g.s;
  g.world.FireHeld = 0;
  // Tested before the count is cleared, since the sound starts only at count 3.
  if (s.ChargeCount >= kChargeSoundCount) StopEffect(g, g.sound.SndTame);
  s.ChargeCount = 0;
  if (s.ChargeLevel == kFullCharge && s.Dying == 0) FireShot(g.world, g, kShotCharged);
  // Level 1 fires nothing here, so letting go at counts 5 to 9 gives no second shot.
  if ((s.ChargeLevel == 2 || s.ChargeLevel == 3) && s.Dying == 0) {
    s.ChargeCount = 0;
    FireShot(g.world, g, kShotNormal);
  }
  s.ChargeLevel = 0;
}

void BuildCharge(Game& g) {
  PlayState& s = g.s;
  ++s.ChargeCount;
  if (s.ChargeCount < kChargeSoundCount) return;
  if (s.ChargeCount == kChargeSoundCount) PlayEffectCentred(g, g.sound.SndTame);
  // Count 12 gives level 12 / 5 = 2; from count 20 on the level stays at 4.
  s.ChargeLevel = std::min(s.ChargeCount / kCountsPerLevel, kFullCharge);
}

}  // namespace

void UpdateCharge(Game& g) {
  const PlayState& s = g.s;
  if (s.HeldFire == 0 && s.StickButtons == 0 && s.AutoFirePulse == 0 && g.world.Phase < 4) {
    ReleaseFire(g);
  }
  if (g.world.FireHeld == 1 && s.Dying == 0) BuildCharge(g);
}
