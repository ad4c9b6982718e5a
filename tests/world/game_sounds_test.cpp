/*
 * Checks the game's sound files byte by byte, then loads the effects into a recording device to
 * see what is created and played. The two parts belong together: CreateEffectSlots passes on a
 * file's contents from byte 100, so the first test pins the samples to that offset. The device has
 * to be attached with InitDirectSound before the slots are created.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "headless/recording_sound.h"
#include "sound/effects.h"
#include "support/test_support.h"
#include "world/world_sounds.h"

namespace {

// Reads a little-endian number. The top byte is cast first because, as an int, a value of 128 or
// more shifted by 24 would not fit.
uint32_t U32(const std::vector<unsigned char>& b, size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

std::string Tag(const std::vector<unsigned char>& b, size_t at) {
  return std::string(b.begin() + static_cast<std::ptrdiff_t>(at),
                     b.begin() + static_cast<std::ptrdiff_t>(at + 4));
}

const char* const kEffectFiles[] = {"fire.wav", "start.wav", "dokan.wav", "beem1.wav",
                                    "pow.wav",  "kin.wav",   "tame.wav",  "beem2.wav"};

TEST(GameSoundsTest, EffectsAreWavFilesWhoseSamplesStartAtByte100) {
  for (const char* name : kEffectFiles) {
    SCOPED_TRACE(name);
    const auto bytes = ReadBytes(GameFile(name));
    ASSERT_GT(bytes.size(), 110u);
    EXPECT_LE(bytes.size(), 100000u);
    EXPECT_EQ(Tag(bytes, 0), "RIFF");
    EXPECT_EQ(U32(bytes, 4), bytes.size() - 8);
    EXPECT_EQ(Tag(bytes, 8), "WAVE");
    EXPECT_EQ(Tag(bytes, 12), "fmt ");
    EXPECT_EQ(U32(bytes, 24), 22050u);         // samples per second
    EXPECT_EQ(bytes[22] | bytes[23] << 8, 1);  // mono
    EXPECT_EQ(bytes[34] | bytes[35] << 8, 8);  // bits per sample
    EXPECT_EQ(Tag(bytes, 92), "data");
    EXPECT_EQ(U32(bytes, 96), bytes.size() - 100);
    // In 8-bit WAV data silence is 128, not 0.
    EXPECT_EQ(bytes[100], 128);  // starts and ends on silence
    EXPECT_EQ(bytes.back(), 128);
  }
}

TEST(GameSoundsTest, MusicFilesAreStandardMidiFiles) {
  for (const char* name : {"start.mid", "tessara.mid", "clear.mid", "boss.mid"}) {
    const auto bytes = ReadBytes(GameFile(name));
    ASSERT_GT(bytes.size(), 14u) << name;
    EXPECT_EQ(Tag(bytes, 0), "MThd") << name;
    // The format is a big-endian word at bytes 8 and 9. The header takes 14 bytes, so the first
    // track starts there.
    EXPECT_EQ(bytes[9], 1) << name;  // format 1
    EXPECT_EQ(Tag(bytes, 14), "MTrk") << name;
  }
}

TEST(GameSoundsTest, SlotsAreCreatedInTheirOrderFromTheGameFolder) {
  RecordingSoundDevice device;
  TestGame game;
  InitDirectSound(game->sound, &device);
  CreateEffectSlots(game->sound, *game, game->host);
  const char* creationOrder[] = {"fire.wav", "start.wav", "dokan.wav", "beem1.wav",
                                 "pow.wav",  "kin.wav",   "beem2.wav", "tame.wav"};
  ASSERT_EQ(device.created.size(), 8u);
  for (size_t i = 0; i < 8; ++i) {
    const auto& [name, samples] = device.created[i];
    EXPECT_EQ(name, creationOrder[i]);
    EXPECT_EQ(samples.size(), ReadBytes(GameFile(name)).size() - 100) << name;
    // The files end in 128 but the device gets 129, so the last sample is changed on the way.
    EXPECT_EQ(samples.back(), 129) << name;
  }
  // The tame slot is created after beem2 although it comes before it in kEffectFiles, so a mix-up
  // of the two would show here.
  PlayEffect(*game, game->sound.SndTame);
  EXPECT_EQ(device.EventsOf(EffectEvent::Kind::Play).at(0).effect, "tame.wav");
  DestroyEffectSlots(game->sound);
}

TEST(GameSoundsTest, ASlotThatCannotBeMadeSilencesEveryEffect) {
  RecordingSoundDevice device;
  TestGame game;
  InitDirectSound(game->sound, &device);
  device.failCreates = 1;
  EXPECT_THROW(CreateEffectSlots(game->sound, *game, game->host), SoundError);
  EXPECT_EQ(game->sound.SoundUnavailable, 1);
  SoundSystem& sound = game->sound;
  // A failed creation still leaves a slot object behind each pointer, so playing and stopping need
  // no null check and simply do nothing.
  for (auto* slot : {&sound.SndFire, &sound.SndStart, &sound.SndDokan, &sound.SndBeem1,
                     &sound.SndPow, &sound.SndKin, &sound.SndTame, &sound.SndBeem2}) {
    ASSERT_NE(*slot, nullptr);
    PlayEffect(*game, *slot);
    StopEffect(*game, *slot);
  }
  EXPECT_TRUE(device.events.empty());
  DestroyEffectSlots(game->sound);
}

}  // namespace
