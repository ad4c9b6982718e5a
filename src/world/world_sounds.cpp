/*
 * Plays and stops sound effects, with pan and volume held in the shared sound state.
 */
#include "world/world_sounds.h"

#include "game/game.h"
#include "sound/effects.h"

void PlayEffectAt(Game& g, const std::unique_ptr<TDSPolySound>& effect, int32_t x) {
  SetEffectPan(g.sound, x);
  // 0 is full volume here, not silence. It must be set before PlayEffect, which takes no volume of
  // its own.
  g.sound.EffectVolume = 0;
  PlayEffect(g, effect);
}

void PlayEffectCentred(Game& g, const std::unique_ptr<TDSPolySound>& effect) {
  g.sound.EffectPan = 0;
  g.sound.EffectVolume = 0;
  PlayEffect(g, effect);
}

void PlayEffect(Game& g, const std::unique_ptr<TDSPolySound>& effect) {
  if (g.sound.SoundUnavailable == 0 && effect) effect->Play();
}

void StopEffect(Game& g, const std::unique_ptr<TDSPolySound>& effect) {
  if (g.sound.SoundUnavailable == 0 && effect) effect->Stop();
}
