/*
 * Opens the sound output on SDL's audio driver and checks effects, music and the silent fallbacks.
 * OpenSoundDevice ties the output to game->sound, through which the effect slots and PlayMusic
 * then work. A missing soundfont costs only the music players, while a missing device gives a null
 * output and sets SoundUnavailable.
 */
#include "platform/sound_output.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "support/test_support.h"

namespace {

// The dummy driver consumes audio in real time; give it a generous bound.
bool WaitUntil(const std::function<bool()>& done) {
  // Waits at most 400 times 10 ms, about four seconds, and asks once more at the end so that a
  // finish during the last delay still counts.
  for (int i = 0; i < 400 && !done(); ++i) SDL_Delay(10);
  return done();
}

TEST(SoundOutputTest, PlaysEffectsThroughTheDevice) {
  TestGame game;
  auto output = OpenSoundDevice(*game);
  ASSERT_NE(output, nullptr) << "SDL_AUDIODRIVER=dummy gives a device";
  EXPECT_EQ(game->sound.SoundUnavailable, 0);
  EXPECT_GT(output->Rate(), 0);
  CreateEffectSlots(game->sound, *game, game->host);

  int32_t result = 0;
  auto voice = output->Mixer().CreateBuffer("probe", std::vector<uint8_t>(2205, 200), result);
  voice->PlayOnce();
  // The voice ends only as its samples are consumed, so this shows that the device really pulls
  // from the mixer.
  EXPECT_TRUE(WaitUntil([&] { return !voice->IsPlaying(); }));
  game->sound.SndFire->Play();
  game->sound.SndFire->Stop();

  // The slots go first, then the game's link to the device, then the output itself; afterwards the
  // game must hold no pointer to it.
  DestroyEffectSlots(game->sound);
  DoneDirectSound(game->sound);
  output.reset();
  EXPECT_EQ(game->sound.device, nullptr);
  EXPECT_EQ(game->sound.trackPlayer, nullptr);
}

TEST(SoundOutputTest, MusicCuesReachTheFluidSynthPlayers) {
  TestGame game;
  auto output = OpenSoundDevice(*game);
  ASSERT_NE(output, nullptr);
  if (output->TrackPlayer() == nullptr) GTEST_SKIP() << "no General MIDI soundfont installed";
  EXPECT_EQ(LoadBossMusic(game->sound, *game), "");
  // Cue 4 starts the track player, cue 2 switches from it to the boss player, and cue 0 stops that
  // one.
  PlayMusic(game->sound, *game, 4);
  EXPECT_TRUE(output->TrackPlayer()->IsPlaying());
  PlayMusic(game->sound, *game, 2);
  EXPECT_FALSE(output->TrackPlayer()->IsPlaying());
  EXPECT_TRUE(output->BossPlayer()->IsPlaying());
  PlayMusic(game->sound, *game, 0);
  EXPECT_FALSE(output->BossPlayer()->IsPlaying());
}

TEST(SoundOutputTest, WithoutAUsableSoundfontOnlyTheMusicIsSilent) {
  // The file exists and can be read, but 64 times the letter x is no soundfont.
  const std::string bad = MakeTempDir() + "/broken.sf2";
  WriteBytes(bad, std::vector<unsigned char>(64, 'x'));
  TestGame game;
  SoundOptions options;
  options.soundfont = bad;
  testing::internal::CaptureStderr();
  auto output = OpenSoundDevice(*game, options);
  const std::string warning = testing::internal::GetCapturedStderr();
  ASSERT_NE(output, nullptr);
  EXPECT_NE(warning.find("the music is off"), std::string::npos) << warning;
  EXPECT_EQ(output->TrackPlayer(), nullptr);
  EXPECT_EQ(game->sound.trackPlayer, nullptr);
  EXPECT_EQ(game->sound.MediaPlayer1, nullptr);
  EXPECT_EQ(game->sound.SoundUnavailable, 0);
  // Without players a cue must pass quietly, and loading the boss music must report no error.
  PlayMusic(game->sound, *game, 4);
  EXPECT_EQ(LoadBossMusic(game->sound, *game), "");
  int32_t result = 0;
  auto voice = output->Mixer().CreateBuffer("probe", std::vector<uint8_t>(2205, 200), result);
  voice->PlayOnce();
  EXPECT_TRUE(WaitUntil([&] { return !voice->IsPlaying(); }));
}

TEST(SoundOutputTest, WithoutADeviceTheGameIsSilent) {
  const char* saved = std::getenv("SDL_AUDIODRIVER");
  // Copied because setenv may invalidate the pointer from getenv.
  const std::string driver = saved != nullptr ? saved : "";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  TestGame game;
  // Starts at 0, so the 1 below can come only from the failed opening.
  game->sound.SoundUnavailable = 0;
  EXPECT_EQ(OpenSoundDevice(*game), nullptr);
  EXPECT_EQ(game->sound.SoundUnavailable, 1);
  CreateEffectSlots(game->sound, *game, game->host);
  game->sound.SndFire->Play();
  if (driver.empty())
    unsetenv("SDL_AUDIODRIVER");
  else
    setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
}

}  // namespace
