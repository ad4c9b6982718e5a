/*
 * Gives every effect slot a silent effect, so none starts out null.
 */
#include "sound/sound_system.h"

SoundSystem::SoundSystem() {
  for (auto* slot :
       {&SndFire, &SndStart, &SndDokan, &SndBeem1, &SndPow, &SndKin, &SndTame, &SndBeem2})
    *slot = std::make_unique<TDSPolySound>(*this);
}

SoundSystem::~SoundSystem() = default;
