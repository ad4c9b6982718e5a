/*
 * Plays out the loss of the craft, one step per call while Dying is above 0, with BlastFrameA as
 * the clock that times the sounds, bursts and sparks. When that clock passes 80, Dying becomes 2,
 * the value EndingStep waits for.
 */
#include "play/craft_explosion.h"

#include "display/blast.h"
#include "game/game.h"
#include "play/craft_drawing.h"
#include "sound/music.h"
#include "world/sparks.h"
#include "world/world_sounds.h"

namespace {

constexpr int32_t kLastBlastFrame = 5;
constexpr int32_t kExplosionOver = 80;
constexpr int32_t kFallStep = 10;

void SoundTheLoss(Game& g) {
  PlayEffect(g, g.sound.SndDokan);
  if (g.s.MusicOff == 0) PlayMusic(g.sound, g, 0);
  StopEffect(g, g.sound.SndTame);
}

// Sparks fly from a random point of the wreck: the y offset is drawn first.
void ThrowWreckSparks(Game& g) {
  // Separate statements fix the order of the two draws; as arguments of one call their order would
  // be unspecified.
  const int32_t a = RandomBelow(g.world, 40);
  const int32_t b = RandomBelow(g.world, 40);
  SpawnSparks(g.world, g.s.CraftX + b, g.s.CraftY + a, 15, 1);
}

}  // namespace

void ExplodeCraft(Game& g) {
  PlayState& s = g.s;
  if (s.FrameNo < 45 || s.Dying <= 0) return;
  if (s.BlastFrameA == 0) SoundTheLoss(g);
  if (s.BlastFrameA < 4) {
    s.TiltFrame = 7;
    DrawCraft(g);
  }
  if (s.BlastFrameA >= 4 && s.BlastFrameA <= 12) ThrowWreckSparks(g);
  if (s.BlastFrameA <= kLastBlastFrame)
    DrawBlast(g.display, s.CraftX, s.CraftY - 20, s.BlastFrameA);
  ++s.BlastFrameA;
  if (s.BlastFrameB <= kLastBlastFrame)
    DrawBlast(g.display, s.CraftX + 10, s.CraftY - 10, s.BlastFrameB);
  // The second burst holds its frame 0 until BlastFrameA reaches 4, then advances once per call;
  // the third waits for 7.
  if (s.BlastFrameA > 3) ++s.BlastFrameB;
  if (s.BlastFrameC <= kLastBlastFrame)
    DrawBlast(g.display, s.CraftX + 20, s.CraftY + 10, s.BlastFrameC);
  if (s.BlastFrameA > 6) ++s.BlastFrameC;
  if (s.BlastFrameA > kExplosionOver) s.Dying = 2;
  s.CraftY += kFallStep;
}
