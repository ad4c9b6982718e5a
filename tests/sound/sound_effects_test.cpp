/*
 * Checks the sound effect code against a recording device, from reading an effect file to picking
 * a voice and starting it. The fixture connects the device to a game; a test then builds an effect
 * from a generated file, plays or stops it, and reads back the events the device kept. Tests move
 * time with device.Advance, counted in samples, so the moment a voice ends is exact. Pan and
 * volume reach Play through fields of game->sound, which a successful play uses up.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <numeric>

#include "headless/recording_sound.h"
#include "sound/effects.h"
#include "support/test_support.h"

namespace {

using Kind = EffectEvent::Kind;

// An effect file: a 100-byte header of 0xEE, then `samples` bytes counting up from 1.
std::string WriteEffect(const std::string& dir, const std::string& name, size_t samples) {
  std::vector<unsigned char> bytes(kEffectHeaderBytes + samples, 0xEE);
  // The count wraps as a byte, so sample i holds (i + 1) mod 256: sample 255 is 0 and sample 256
  // is 1 again.
  std::iota(bytes.begin() + kEffectHeaderBytes, bytes.end(), static_cast<unsigned char>(1));
  const std::string path = dir + "/" + name;
  WriteBytes(path, bytes);
  return path;
}

class SoundEffectsTest : public ::testing::Test {
 protected:
  SoundEffectsTest() { InitDirectSound(game->sound, &device); }
  ~SoundEffectsTest() override { DestroyEffectSlots(game->sound); }

  std::unique_ptr<TDSPolySound> MakeEffect(const std::string& name, size_t samples) {
    return std::make_unique<TDSPolySound>(game->sound, *game, game->host,
                                          WriteEffect(dir, name, samples));
  }

  // Declared before game, so it is destroyed after it and the pointer given to InitDirectSound
  // stays valid for the game's whole life.
  RecordingSoundDevice device;
  TestGame game;
  std::string dir = MakeTempDir();
};

TEST(SetEffectPanTest, MapsScreenXToPan) {
  TestGame game;
  // Pan is 10 per pixel from x = 300 and is not clamped here: 639 gives (639 - 300) * 10 = 3390,
  // and -100 gives -4000.
  const std::pair<int32_t, int32_t> cases[] = {{300, 0}, {0, -3000}, {639, 3390}, {-100, -4000}};
  for (auto [x, pan] : cases) {
    SetEffectPan(game->sound, x);
    EXPECT_EQ(game->sound.EffectPan, pan) << "x " << x;
  }
}

TEST(ReadEffectFileTest, SkipsHeaderAndEndsOnTenSamplesOf129) {
  const std::string dir = MakeTempDir();
  std::vector<uint8_t> samples;

  ASSERT_TRUE(ReadEffectFile(WriteEffect(dir, "short.wav", 10), samples));
  // The last ten samples are overwritten with 129, so a ten-sample file keeps nothing of its own
  // count.
  EXPECT_EQ(samples, std::vector<uint8_t>(10, 129));

  ASSERT_TRUE(ReadEffectFile(WriteEffect(dir, "long.wav", 150000), samples));
  ASSERT_EQ(samples.size(), kEffectMaxFileBytes - kEffectHeaderBytes);
  EXPECT_EQ(samples[0], 1);
  EXPECT_EQ(samples[99889], static_cast<uint8_t>(99890));
  for (size_t i = samples.size() - 10; i < samples.size(); ++i) EXPECT_EQ(samples[i], 129);

  ASSERT_TRUE(ReadEffectFile(WriteEffect(dir, "header.wav", 0), samples));
  EXPECT_TRUE(samples.empty());
  EXPECT_FALSE(ReadEffectFile(dir + "/absent.wav", samples));
}

TEST_F(SoundEffectsTest, BuildsMasterAndTenVoicesFromTheFile) {
  auto effect = MakeEffect("kin.wav", 50);
  ASSERT_EQ(device.created.size(), 1u);
  EXPECT_EQ(device.created[0].second.size(), 50u);
  EXPECT_EQ(device.created[0].second[39], 40);
  EXPECT_EQ(device.created[0].second[40], 129);
  // One pump after the buffer is made and one before it is filled, each handling what is pending.
  EXPECT_EQ(game.host.pumpCount, 2);
}

TEST_F(SoundEffectsTest, ElevenQuickPlaysStartTenVoicesAndDropTheEleventh) {
  auto effect = MakeEffect("fire.wav", 1000);
  for (int i = 0; i < 11; ++i) effect->Play();
  auto plays = device.EventsOf(Kind::Play);
  ASSERT_EQ(plays.size(), 10u);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(plays[i].voice, i + 1);
  // Turns go from 1 to 10 and back to 1. The eleventh play finds voice 1 still sounding and is
  // dropped, yet it uses up the turn, leaving 2.
  EXPECT_EQ(effect->NextVoice, 2);

  // Voice 2's turn: once every voice has finished it starts again.
  device.Advance(1000);
  effect->Play();
  plays = device.EventsOf(Kind::Play);
  ASSERT_EQ(plays.size(), 11u);
  EXPECT_EQ(plays.back().voice, 2);
}

TEST_F(SoundEffectsTest, TurnsVoiceStillSoundingIsSkippedEvenWhenOthersAreFree) {
  auto longEffect = MakeEffect("beem2.wav", 1000);
  longEffect->Play();  // voice 1 sounds for 1000 samples
  for (int i = 0; i < 9; ++i) longEffect->Play();
  device.Advance(999);  // all still sounding
  longEffect->Play();   // voice 1: still playing, dropped
  EXPECT_EQ(device.EventsOf(Kind::Play).size(), 10u);
  device.Advance(1);
  longEffect->Play();  // voice 2: finished, starts
  EXPECT_EQ(device.EventsOf(Kind::Play).back().voice, 2);
}

TEST_F(SoundEffectsTest, PlayClampsPanAndClearsPanAndVolume) {
  auto effect = MakeEffect("pow.wav", 100);
  const std::pair<int32_t, int32_t> cases[] = {{20000, 10000}, {-20000, -10000}, {1234, 1234}};
  // Three plays take voices 1, 2 and 3, so none is dropped though time stands still. Both fields
  // are set on each pass because Play resets them to 0.
  for (auto [pan, played] : cases) {
    game->sound.EffectPan = pan;
    game->sound.EffectVolume = -1500;
    effect->Play();
    EXPECT_EQ(device.EventsOf(Kind::Play).back().pan, played);
    EXPECT_EQ(device.EventsOf(Kind::Play).back().volume, -1500);
    EXPECT_EQ(game->sound.EffectPan, 0);
    EXPECT_EQ(game->sound.EffectVolume, 0);
  }
}

TEST_F(SoundEffectsTest, StopRewindsEveryVoiceAndKeepsTheTurn) {
  auto effect = MakeEffect("tame.wav", 100);
  effect->Play();
  device.Advance(60);
  effect->Stop();
  EXPECT_EQ(device.EventsOf(Kind::Stop).size(), 10u);
  EXPECT_EQ(effect->NextVoice, 2);

  for (int i = 0; i < 10; ++i) effect->Play();  // voices 2..10, then voice 1 again
  EXPECT_EQ(device.EventsOf(Kind::Play).size(), 11u);
  // Rewound, voice 1 has 100 samples to go, not 40: after 41 it still sounds.
  device.Advance(41);
  // The tenth play above left the turn at 2, so it is set back to ask voice 1; had that voice
  // ended, a twelfth play would be recorded.
  effect->NextVoice = 1;
  effect->Play();
  EXPECT_EQ(device.EventsOf(Kind::Play).size(), 11u);
}

TEST_F(SoundEffectsTest, WithoutSoundEffectsDoNothingAndLeavePanAndVolume) {
  auto effect = MakeEffect("start.wav", 100);
  // Set after the effect is built with a working device, so the flag alone keeps Play and Stop
  // from reaching it. Play also leaves pan and volume uncleared.
  game->sound.SoundUnavailable = 1;
  game->sound.EffectPan = 500;
  game->sound.EffectVolume = -200;
  effect->Play();
  effect->Stop();
  EXPECT_TRUE(device.events.empty());
  EXPECT_EQ(game->sound.EffectPan, 500);
  EXPECT_EQ(game->sound.EffectVolume, -200);
}

TEST_F(SoundEffectsTest, NoDeviceAtStartMeansNoBufferAtAll) {
  InitDirectSound(game->sound, nullptr);
  EXPECT_EQ(game->sound.SoundUnavailable, 1);
  // The path names no file, yet nothing is reported: with sound unavailable the constructor does
  // not get as far as complaining about it.
  auto effect = std::make_unique<TDSPolySound>(game->sound, *game, game->host, dir + "/absent.wav");
  effect->Play();
  EXPECT_TRUE(device.created.empty());
  EXPECT_TRUE(game.host.messages.empty());
}

TEST_F(SoundEffectsTest, MissingFileEndsTheGameWithItsName) {
  const std::string path = dir + "/absent.wav";
  EXPECT_THROW(TDSPolySound(game->sound, *game, game->host, path), ProcessEnded);
  ASSERT_EQ(game.host.messages.size(), 1u);
  EXPECT_EQ(game.host.messages[0], "FILE NOT FOUND " + path);
}

TEST_F(SoundEffectsTest, RefusedBufferFailsWithTheResultCode) {
  device.failCreates = 1;
  try {
    MakeEffect("dokan.wav", 100);
    FAIL() << "no error";
  } catch (const SoundError& error) {
    EXPECT_STREQ(error.what(), "IDirectSound.CreateSoundBuffer failed: 88780078");
  }
}

TEST_F(SoundEffectsTest, VoiceThatCannotBeMadeSilencesAllEffects) {
  device.failDuplicates = 100;  // every attempt at voice 1
  auto effect = MakeEffect("beem1.wav", 100);
  EXPECT_EQ(game->sound.SoundUnavailable, 1);
  effect->Play();
  EXPECT_TRUE(device.EventsOf(Kind::Play).empty());

  // Cleared because the first effect set it, and a constructor that finds it set makes no buffers.
  // At 100 attempts a voice, 1000 failures cover all ten voices; a failed last voice throws, where
  // a failed first one sets the flag.
  game->sound.SoundUnavailable = 0;
  device.failDuplicates = 1000;  // the last voice fails too
  EXPECT_THROW(MakeEffect("beem1.wav", 100), SoundError);
}

TEST_F(SoundEffectsTest, HeaderOnlyFileGivesASilentEffect) {
  auto effect = MakeEffect("empty.wav", 0);
  effect->Play();
  effect->Stop();
  EXPECT_TRUE(device.created.empty());
  EXPECT_TRUE(device.events.empty());
}

TEST_F(SoundEffectsTest, StandInSlotsAreSilentUntilCreated) {
  SoundSystem& sound = game->sound;
  for (auto* slot : {&sound.SndFire, &sound.SndStart, &sound.SndDokan, &sound.SndBeem1,
                     &sound.SndPow, &sound.SndKin, &sound.SndTame, &sound.SndBeem2}) {
    // Slots point at an object before any effect is loaded, so Play and Stop can be called through
    // them without a null check.
    ASSERT_NE(*slot, nullptr);
    (*slot)->Play();
    (*slot)->Stop();
  }
  EXPECT_TRUE(device.events.empty());
}

TEST_F(SoundEffectsTest, WarmUpSoundsEverySlotSilentlyOnce) {
  const char* slotOrder[] = {"fire.wav", "start.wav", "dokan.wav", "beem1.wav",
                             "pow.wav",  "kin.wav",   "tame.wav",  "beem2.wav"};
  SoundSystem& sound = game->sound;
  std::unique_ptr<TDSPolySound>* slots[] = {&sound.SndFire,  &sound.SndStart, &sound.SndDokan,
                                            &sound.SndBeem1, &sound.SndPow,   &sound.SndKin,
                                            &sound.SndTame,  &sound.SndBeem2};
  int i = 0;
  for (auto* slot : slots) *slot = MakeEffect(slotOrder[i++], 100);

  WarmUpEffects(game->sound);
  // The second call must add nothing: each effect still has nine free voices, so a repeat would
  // show as 16 plays instead of 8.
  WarmUpEffects(game->sound);
  const auto plays = device.EventsOf(Kind::Play);
  ASSERT_EQ(plays.size(), 8u);
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(std::filesystem::path(plays[k].effect).filename(), slotOrder[k]);
    EXPECT_EQ(plays[k].volume, -10000);
  }
  EXPECT_EQ(sound.EffectsWarmedUp, 1);
}

TEST(WarmUpTest, WithoutSoundOnlyMarksTheWarmUpDone) {
  TestGame game;
  // Play without sound leaves EffectVolume alone, so a warm-up that set it to -10000 regardless
  // would leave that value behind.
  WarmUpEffects(game->sound);
  EXPECT_EQ(game->sound.EffectsWarmedUp, 1);
  EXPECT_EQ(game->sound.EffectVolume, 0);
}

}  // namespace
