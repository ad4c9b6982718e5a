#include "sound/effects.h"

#include <algorithm>
#include <array>
#include <climits>
#include <memory>
#include <string>

#include "game/game.h"

namespace {

using SlotMember = std::unique_ptr<TDSPolySound> SoundSystem::*;

struct EffectSlotFile {
  SlotMember slot;
  const char* fileName;
};

// Creation order of the launcher's start-up.
constexpr std::array<EffectSlotFile, 8> kCreationOrder{{
    {&SoundSystem::SndFire, "fire.wav"},
    {&SoundSystem::SndStart, "start.wav"},
    {&SoundSystem::SndDokan, "dokan.wav"},
    {&SoundSystem::SndBeem1, "beem1.wav"},
    {&SoundSystem::SndPow, "pow.wav"},
    {&SoundSystem::SndKin, "kin.wav"},
    {&SoundSystem::SndBeem2, "beem2.wav"},
    {&SoundSystem::SndTame, "tame.wav"},
}};

// Slot order, in which the warm-up sounds them and shutdown frees them.
constexpr std::array<SlotMember, 8> kSlotOrder{
    &SoundSystem::SndFire, &SoundSystem::SndStart, &SoundSystem::SndDokan, &SoundSystem::SndBeem1,
    &SoundSystem::SndPow,  &SoundSystem::SndKin,   &SoundSystem::SndTame,  &SoundSystem::SndBeem2};

}  // namespace

void InitDirectSound(Game& g, SoundDevice* device) {
  g.sound.device = device;
  g.sound.SoundUnavailable = device != nullptr ? 0 : 1;
}

void DoneDirectSound(Game& g) {
  g.sound.device = nullptr;
}

void CreateEffectSlots(Game& g) {
  try {
    for (const auto& [slot, fileName] : kCreationOrder)
      g.sound.*slot = std::make_unique<TDSPolySound>(g, fileName);
  } catch (const SoundError&) {
    // Half a set of effects would count as sound while some slots stay
    // silent: every slot goes back to a silent stand-in (releasing the voices
    // made so far while the device is still there) and the effects are off.
    for (SlotMember slot : kSlotOrder) g.sound.*slot = std::make_unique<TDSPolySound>(g.sound);
    g.sound.SoundUnavailable = 1;
    throw;
  }
}

void DestroyEffectSlots(Game& g) {
  if (g.sound.SoundUnavailable != 0) return;
  for (SlotMember slot : kSlotOrder) g.sound.*slot = std::make_unique<TDSPolySound>(g.sound);
}

void SetEffectPan(Game& g, int32_t x) {
  // Wide enough for any x; Play clamps the pan to full left or right anyway.
  const int64_t pan = int64_t{x} * 10 - 3000;
  g.sound.EffectPan = static_cast<int32_t>(std::clamp<int64_t>(pan, INT32_MIN, INT32_MAX));
}

void WarmUpEffects(Game& g) {
  if (g.sound.EffectsWarmedUp != 0) return;
  if (g.sound.SoundUnavailable == 0) {
    for (SlotMember slot : kSlotOrder) {
      g.sound.EffectVolume = -10000;
      (g.sound.*slot)->Play();
    }
  }
  g.sound.EffectsWarmedUp = 1;
}
