#pragma once

#include <cstdint>
#include <memory>

#include "sound/effect_sound.h"

class WorldPort;

// An effect placed at a pixel x: the pan follows x, full volume, and nothing
// plays when the game has no sound.
void PlayEffectAt(WorldPort& out, const std::unique_ptr<TDSPolySound>& effect, int32_t x);

// An effect in the middle, at full volume.
void PlayEffectCentred(WorldPort& out, const std::unique_ptr<TDSPolySound>& effect);

// An effect as the pan and volume were left. Every play and stop of an effect
// goes through these two, which do nothing without sound.
void PlayEffect(WorldPort& out, const std::unique_ptr<TDSPolySound>& effect);
void StopEffect(WorldPort& out, const std::unique_ptr<TDSPolySound>& effect);
