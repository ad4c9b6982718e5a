/*
 * Plays and stops effects through the sound system's shared pan and volume, which are set before
 * the play begins; a null effect or unavailable sound ends in a silent no-op.
 */
#include "world/world_sounds.h"

#include "sound/effects.h"
#include "sound/sound_system.h"
#include "world/world_port.h"

void PlayEffectAt(WorldPort& out, const std::unique_ptr<TDSPolySound>& effect, int32_t x) {
  SetEffectPan(out.Sound(), x);
  // Zero is full volume here.
  out.Sound().EffectVolume = 0;
  PlayEffect(out, effect);
}

void PlayEffectCentred(WorldPort& out, const std::unique_ptr<TDSPolySound>& effect) {
  out.Sound().EffectPan = 0;
  out.Sound().EffectVolume = 0;
  PlayEffect(out, effect);
}

void PlayEffect(WorldPort& out, const std::unique_ptr<TDSPolySound>& effect) {
  if (out.Sound().SoundUnavailable == 0 && effect) effect->Play();
}

void StopEffect(WorldPort& out, const std::unique_ptr<TDSPolySound>& effect) {
  if (out.Sound().SoundUnavailable == 0 && effect) effect->Stop();
}
