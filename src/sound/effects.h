#pragma once

#include <cstdint>

#include "ports/sound_backend.h"

struct Game;

// Connects the effect device at process start; a null device leaves the game
// silent (SoundUnavailable 1).
void InitDirectSound(Game& g, SoundDevice* device);
// Forgets the device at process end (sound is unavailable from then on);
// the slots must be destroyed first.
void DoneDirectSound(Game& g);

// Loads the eight effect slots from the game folder (launcher start-up).
// Throws SoundError when the device refuses an effect; ends the game when a
// file is missing.
void CreateEffectSlots(Game& g);
// Frees the slots at shutdown (when sound is available) and leaves silent
// stand-ins.
void DestroyEffectSlots(Game& g);

// EffectPan for an event at screen x: x 300 is the centre.
void SetEffectPan(Game& g, int32_t x);

// The first play of the process sounds every effect once at volume -10000.
void WarmUpEffects(Game& g);
