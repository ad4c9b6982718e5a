#include "sound/effects.h"

#include <algorithm>
#include <array>
#include <climits>
#include <memory>
#include <string>

#include "sound/sound_system.h"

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

void InitDirectSound(SoundSystem& sound, SoundDevice* device) {
  sound.device = device;
  sound.SoundUnavailable = device != nullptr ? 0 : 1;
}

void DoneDirectSound(SoundSystem& sound) {
  sound.device = nullptr;
}

void CreateEffectSlots(SoundSystem& sound, DataFiles& files, Host* host) {
  try {
    for (const auto& [slot, fileName] : kCreationOrder)
      sound.*slot = std::make_unique<TDSPolySound>(sound, files, host, fileName);
  } catch (const SoundError&) {
    // Half a set of effects would count as sound while some slots stay
    // silent: every slot goes back to a silent stand-in (releasing the voices
    // made so far while the device is still there) and the effects are off.
    for (SlotMember slot : kSlotOrder) sound.*slot = std::make_unique<TDSPolySound>(sound);
    sound.SoundUnavailable = 1;
    throw;
  }
}

void DestroyEffectSlots(SoundSystem& sound) {
  if (sound.SoundUnavailable != 0) return;
  for (SlotMember slot : kSlotOrder) sound.*slot = std::make_unique<TDSPolySound>(sound);
}

void SetEffectPan(SoundSystem& sound, int32_t x) {
  // Wide enough for any x; Play clamps the pan to full left or right anyway.
  const int64_t pan = int64_t{x} * 10 - 3000;
  sound.EffectPan = static_cast<int32_t>(std::clamp<int64_t>(pan, INT32_MIN, INT32_MAX));
}

void WarmUpEffects(SoundSystem& sound) {
  if (sound.EffectsWarmedUp != 0) return;
  if (sound.SoundUnavailable == 0) {
    for (SlotMember slot : kSlotOrder) {
      sound.EffectVolume = -10000;
      (sound.*slot)->Play();
    }
  }
  sound.EffectsWarmedUp = 1;
}
