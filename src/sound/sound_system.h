#pragma once

#include <cstdint>
#include <memory>

#include "ports/effect_voices.h"
#include "ports/midi_player.h"
#include "ports/volume_control.h"
#include "sound/effect_sound.h"
#include "sound/effects.h"
#include "sound/music.h"

// Sound effects and music of the running game, `g.sound`.
//
// Playing an effect where the game calls for one:
//   if (g.sound.SoundUnavailable == 0) g.sound.SndFire->Play();       // pan and volume as left
//   SetEffectPan(g.sound, x);                                         // placed at pixel x
//   g.sound.EffectVolume = 0;
//   if (g.sound.SoundUnavailable == 0) g.sound.SndStart->Play();
//   g.sound.SndTame->Stop();                                          // Stop needs no test
// Music: PlayMusic(g.sound, g, cue) with cues 0 stop, 1 stage, 2 boss, 3 clear, 4 launcher
// (the game finds the music files); StopMusicForFinale(g.sound) when the last final target falls.
//
// The slots are never null: until CreateEffectSlots runs (and in a game with
// no sound device) they are silent stand-ins, so any code may call them.
struct SoundSystem {
  SoundSystem();
  ~SoundSystem();

  // 1 when there is no sound device or a voice could not be made; then every
  // effect operation does nothing. Never set back to 0 once the game runs.
  int32_t SoundUnavailable = 1;
  // Pan and volume of the next Play, in hundredths of a decibel; both go
  // back to 0 after every play.
  int32_t EffectPan = 0;
  int32_t EffectVolume = 0;
  // Set once the first play has sounded every effect silently.
  int32_t EffectsWarmedUp = 0;

  std::unique_ptr<TDSPolySound> SndFire, SndStart, SndDokan, SndBeem1, SndPow, SndKin, SndTame,
      SndBeem2;

  // True once "boss.mid" has been opened in MediaPlayer1.
  bool BossMusicLoaded = false;

  // Backends (not owned). Null pieces are silent.
  SoundDevice* device = nullptr;
  MidiPlayer* trackPlayer = nullptr;   // the string-controlled tracks: start, stage, clear
  MidiPlayer* MediaPlayer1 = nullptr;  // the boss track, loaded once
  VolumeControl* volumes = nullptr;    // the output's volumes
};
