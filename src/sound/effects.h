#pragma once

#include <cstdint>

#include "ports/effect_voices.h"

class DataFiles;
class Host;
struct SoundSystem;

// Connects the effect device at process start; a null device leaves the game
// silent (SoundUnavailable 1).
void InitDirectSound(SoundSystem& sound, SoundDevice* device);
// Forgets the device at process end (sound is unavailable from then on);
// the slots must be destroyed first.
void DoneDirectSound(SoundSystem& sound);

// Loads the eight effect slots from the game folder (launcher start-up).
// Throws SoundError when the device refuses an effect; ends the game when a
// file is missing. The host (when there is one) runs its pending events
// while the effects are built.
void CreateEffectSlots(SoundSystem& sound, DataFiles& files, Host* host);
// Frees the slots at shutdown (when sound is available) and leaves silent
// stand-ins.
void DestroyEffectSlots(SoundSystem& sound);

// EffectPan for an event at screen x: x 300 is the centre.
void SetEffectPan(SoundSystem& sound, int32_t x);

// The first play of the process sounds every effect once at volume -10000.
void WarmUpEffects(SoundSystem& sound);
