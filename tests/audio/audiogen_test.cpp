/*
 * Tests the generated music and effects through the files they become. Short patterns are wrapped
 * into a song by OnePart, written to a temporary folder and read back by Written; NoteOns and
 * ErrorOf then extract the notes or the error message. The remaining tests check the lengths of
 * the real songs, the bytes of a written effect and the samples the effect recipes make.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "effect_synth.h"
#include "song.h"
#include "support/test_support.h"
#include "wav_file.h"

namespace {

// The song plays section A and then the same section two semitones higher, so a pattern's notes
// appear twice in the file.
Song OnePart(const std::string& pattern, int channel = 0) {
  SongPart part{"Test", channel, 5, 100, 64, 0, 50, {{"A", pattern}}};
  return {"test.mid", "Test", 120, {part}, {"A", "A+2"}};
}

// An error thrown while writing passes through to the caller, which ErrorOf relies on.
std::vector<unsigned char> Written(const Song& song) {
  const std::string path = MakeTempDir() + "/" + song.fileName;
  WriteMidiFile(song, path);
  return ReadBytes(path);
}

// Note-on events (status 0x9n) as (note, velocity) in file order.
std::vector<std::pair<int, int>> NoteOns(const std::vector<unsigned char>& file) {
  std::vector<std::pair<int, int>> notes;
  // Looks at each byte offset instead of following track events. Velocity 0 is left out because
  // MIDI treats such a note-on as a note-off.
  for (size_t i = 0; i + 2 < file.size(); ++i)
    if ((file[i] & 0xF0) == 0x90 && file[i + 1] < 128 && file[i + 2] > 0 && file[i + 2] < 128)
      notes.emplace_back(file[i + 1], file[i + 2]);
  return notes;
}

std::string ErrorOf(const Song& song) {
  try {
    Written(song);
  } catch (const std::runtime_error& error) {
    return error.what();
  }
  // An empty result means that nothing was thrown; it then contains none of the expected messages,
  // so the test fails.
  return "";
}

TEST(MidiNotationTest, NotesChordsVelocitiesAndTransposition) {
  // E4 has no length of its own and keeps the 4 of the note before it. That makes 4 + 4 + 8 = 16
  // sixteenths, one full bar.
  const auto notes = NoteOns(Written(OnePart("v80 C4:4 E4 v100 G3+Bb3:8 |")));
  const std::vector<std::pair<int, int>> expected = {
      {60, 80}, {64, 80}, {55, 100}, {58, 100},  // section A
      {62, 80}, {66, 80}, {57, 100}, {60, 100},  // A+2
  };
  EXPECT_EQ(notes, expected);
}

TEST(MidiNotationTest, DrumsKeepTheirNotesWhenTransposed) {
  // Channel 9, counted from 0, is the General MIDI drum channel, where a note number selects an
  // instrument; raising it by two would change the drum. The expected 90 is the velocity without a
  // v mark.
  const auto notes = NoteOns(Written(OnePart("K+H:4 S:4 r:8 |", 9)));
  const std::vector<std::pair<int, int>> expected = {{36, 90}, {42, 90}, {38, 90},
                                                     {36, 90}, {42, 90}, {38, 90}};
  EXPECT_EQ(notes, expected);
}

TEST(MidiNotationTest, ReportsWhereAPatternGoesWrong) {
  const std::pair<std::string, std::string> cases[] = {
      {"C4:4 C4:4 C4:4 | C4:16 |", "bar holds 12 sixteenths in Test, section A, bar 1"},
      {"C4:16 | C4:8", "does not end on a bar line in Test, section A, bar 2"},
      {"H4:16 |", "bad note 'H4' in Test, section A, bar 1"},
      {"C#:16 |", "bad octave in 'C#' in Test, section A, bar 1"},
  };
  // The message is searched for as a part of the error, so text around it may change.
  for (const auto& [pattern, message] : cases)
    EXPECT_NE(ErrorOf(OnePart(pattern)).find(message), std::string::npos) << pattern;
  EXPECT_NE(ErrorOf(OnePart("Q:16 |", 9)).find("unknown drum 'Q'"), std::string::npos);
}

TEST(MidiNotationTest, WritesAFormatOneFileWithTempoAndLength) {
  // Two bars played in two sections give four bars, or 16 beats; with the tail that is 17 beats of
  // half a second, 8.5 seconds.
  const Song song = OnePart("C4:16 | D4:16 |");
  const auto file = Written(song);
  ASSERT_GT(file.size(), 22u);
  EXPECT_EQ(std::string(file.begin(), file.begin() + 4), "MThd");
  // Header numbers are big-endian: the format fills bytes 8 and 9 and the track count bytes 10 and
  // 11, so the low bytes are read.
  EXPECT_EQ(file[9], 1);   // format 1
  EXPECT_EQ(file[11], 2);  // conductor and one part
  // Four bars at 120 beats a minute plus one beat of tail.
  EXPECT_DOUBLE_EQ(SongSeconds(song), 8.5);
}

TEST(GameMusicTest, TracksHaveTheirLengths) {
  std::map<std::string, double> seconds;
  for (const Song& song : GameSongs()) seconds[song.fileName] = SongSeconds(song);
  // Two songs sharing a file name would fall into one map entry and lower this count.
  ASSERT_EQ(seconds.size(), 4u);
  // The stage track outlasts the stage up to the boss (frame 3150 of the
  // stage script, 3200 frames from the start) at the standard 45 ms a frame.
  EXPECT_GT(seconds["tessara.mid"], 3200 * 0.045);
  EXPECT_GT(seconds["boss.mid"], 90.0);
  EXPECT_GT(seconds["start.mid"], 60.0);
  EXPECT_LT(seconds["clear.mid"], 15.0);
}

TEST(EffectWavTest, OddEffectIsPaddedWithSilenceNotAFileByte) {
  const std::string path = MakeTempDir() + "/odd.wav";
  ASSERT_TRUE(WriteEffectWav(path, {128, 200, 128}));
  const auto bytes = ReadBytes(path);
  // Three samples become four data bytes. The tag at 92 and the size at 96 take four bytes each,
  // so samples start at 100 and the middle one is at 101.
  ASSERT_EQ(bytes.size(), kEffectDataOffset + 4);
  EXPECT_EQ(std::string(bytes.begin() + 92, bytes.begin() + 96), "data");
  EXPECT_EQ(bytes[96], 4);
  EXPECT_EQ(bytes[101], 200);
  // 128 is the midpoint of unsigned 8-bit sound, so the padding byte is silent.
  EXPECT_EQ(bytes.back(), 128);
}

TEST(EffectWavTest, EveryEffectFitsTheGamesLimitAndNeverClips) {
  for (const EffectRecipe& recipe : EffectRecipes()) {
    const auto samples = recipe.make();
    // The limit applies to the whole file, so the header bytes count too.
    EXPECT_LE(samples.size() + kEffectDataOffset, 100000u) << recipe.fileName;
    // Starting and ending at the midpoint avoids a jump from or to silence, which would be heard
    // as a click.
    EXPECT_EQ(samples.front(), 128) << recipe.fileName;
    EXPECT_EQ(samples.back(), 128) << recipe.fileName;
    // Allows 2 to 254, which is 126 steps to either side of 128.
    for (uint8_t s : samples) ASSERT_TRUE(s > 1 && s < 255) << recipe.fileName;
  }
}

}  // namespace
