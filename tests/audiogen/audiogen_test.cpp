/*
 * Checks the generated music and effects by their results. Songs are written to a temporary MIDI
 * file, then either scanned as raw bytes or read back with ParseMidiFile, so the note text, the
 * timing and the game's own parser are tested together. Effects are made in memory as unsigned
 * 8-bit samples with silence at 128, and measured for level, offset, spectrum and pitch. The small
 * helpers at the head of each group do the writing and measuring; the lookups by file name throw
 * when nothing matches, which fails the calling test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <map>
#include <numbers>
#include <set>
#include <stdexcept>

#include "audio/effect_mix.h"
#include "audio/midi_sequence.h"
#include "effect_synth.h"
#include "song.h"
#include "support/test_support.h"
#include "wav_file.h"

namespace {

Song OnePart(const std::string& pattern, int channel = 0) {
  SongPart part{"Test", channel, 5, 100, 64, 0, 50, {{"A", pattern}}, 0, 127, false};
  // The form plays section A twice, the second time two semitones up, so the expected lists hold
  // the pattern's notes and then the same notes transposed.
  return {"test.mid", "Test", 120, {part}, {"A", "A+2"}, ""};
}

std::vector<unsigned char> Written(const Song& song) {
  const std::string path = MakeTempDir() + "/" + song.fileName;
  WriteMidiFile(song, path);
  return ReadBytes(path);
}

// Note-on events (status 0x9n) as (note, velocity) in file order.
std::vector<std::pair<int, int>> NoteOns(const std::vector<unsigned char>& file) {
  std::vector<std::pair<int, int>> notes;
  // A plain byte scan, not a parser: it needs a status byte written before each note, as running
  // status would hide notes from it. Velocity 0 is left out because it means note off.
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
  // Empty means the song was written without an error, and then a search for an expected message
  // fails.
  return "";
}

TEST(MidiNotationTest, NotesChordsVelocitiesAndTransposition) {
  // Length and velocity carry over: E4 has no length of its own and takes the 4 before it, so the
  // bar adds up to 4 + 4 + 8 = 16 sixteenths.
  const auto notes = NoteOns(Written(OnePart("v80 C4:4 E4 v100 G3+Bb3:8 |")));
  const std::vector<int> pitches = {60, 64, 55, 58, 62, 66, 57, 60};  // A, then A+2
  const std::vector<int> written = {80, 80, 100, 100, 80, 80, 100, 100};
  ASSERT_EQ(notes.size(), pitches.size());
  for (size_t i = 0; i < notes.size(); ++i) {
    EXPECT_EQ(notes[i].first, pitches[i]);
    EXPECT_NEAR(notes[i].second, written[i], 14) << i;  // leaning on the beat
  }
  EXPECT_GT(notes[0].second, notes[1].second);  // the downbeat is the stronger
}

TEST(MidiNotationTest, DrumsKeepTheirNotesWhenTransposedAndHatsSitUnderKickAndSnare) {
  // Channel 9 is the drum channel, where a note number picks an instrument; moving it by two would
  // turn the kick, 36, into the snare, 38.
  const auto notes = NoteOns(Written(OnePart("K+H:4 S:4 r:8 |", 9)));
  const std::vector<int> drums = {36, 42, 38, 36, 42, 38};
  ASSERT_EQ(notes.size(), drums.size());
  for (size_t i = 0; i < notes.size(); ++i) EXPECT_EQ(notes[i].first, drums[i]);
  EXPECT_LT(notes[1].second, notes[0].second - 20);
  EXPECT_LT(notes[1].second, notes[2].second - 20);
}

TEST(MidiNotationTest, NotesOutsideAPartsRangeMoveByOctaves) {
  Song song = OnePart("C2:4 C7:4 F2:8 |");
  song.parts[0].lowest = 41;
  song.parts[0].highest = 60;
  // Transposition comes before the octave shift: C7 is 96 and drops three octaves to 60, while in
  // A+2 it is 98 and drops four to 50. The other order would give 62, above the limit. Both limits
  // are themselves allowed, as 41 and 60 show.
  const auto notes = NoteOns(Written(song));
  const std::vector<int> pitches = {48, 60, 41, 50, 50, 43};  // A, then A+2
  ASSERT_EQ(notes.size(), pitches.size());
  for (size_t i = 0; i < notes.size(); ++i) EXPECT_EQ(notes[i].first, pitches[i]) << i;
}

TEST(MidiNotationTest, ReportsWhereAPatternGoesWrong) {
  const std::pair<std::string, std::string> cases[] = {
      {"C4:4 C4:4 C4:4 | C4:16 |", "bar holds 12 sixteenths in Test, section A, bar 1"},
      {"C4:16 | C4:8", "does not end on a bar line in Test, section A, bar 2"},
      {"H4:16 |", "bad note 'H4' in Test, section A, bar 1"},
      {"C#:16 |", "bad octave in 'C#' in Test, section A, bar 1"},
  };
  // Only part of the message is compared, so the writer may put other text around it.
  for (const auto& [pattern, message] : cases)
    EXPECT_NE(ErrorOf(OnePart(pattern)).find(message), std::string::npos) << pattern;
  EXPECT_NE(ErrorOf(OnePart("Q:16 |", 9)).find("unknown drum 'Q'"), std::string::npos);
}

TEST(MidiNotationTest, WritesAFormatOneFileWithTempoAndLength) {
  const Song song = OnePart("C4:16 | D4:16 |");
  const auto file = Written(song);
  ASSERT_GT(file.size(), 22u);
  EXPECT_EQ(std::string(file.begin(), file.begin() + 4), "MThd");
  // Header numbers are big-endian 16-bit values, so these are the low bytes of the format at 8 and
  // the track count at 10.
  EXPECT_EQ(file[9], 1);   // format 1
  EXPECT_EQ(file[11], 2);  // conductor and one part
  // Four bars at 120 beats a minute plus one beat of tail.
  EXPECT_DOUBLE_EQ(SongSeconds(song), 8.5);
}

const Song& GameSong(const std::string& fileName) {
  // The result refers into the list, so GameSongs() must return a reference to one that outlives
  // this call.
  for (const Song& song : GameSongs())
    if (song.fileName == fileName) return song;
  throw std::runtime_error("no song " + fileName);
}

TEST(GameMusicTest, TracksHaveTheirLengths) {
  EXPECT_GT(SongSeconds(GameSong("boss.mid")), 90.0);
  EXPECT_GT(SongSeconds(GameSong("start.mid")), 60.0);
  EXPECT_LT(SongSeconds(GameSong("clear.mid")), 15.0);
}

// The boss comes 3150 frames after the stage track starts.
constexpr double kBossFrame = 3150;

TEST(GameMusicTest, TheStageTrackIsHeardWholeBeforeTheBossAndRepeats) {
  const Song& stage = GameSong("tessara.mid");
  EXPECT_EQ(stage.loopFrom, "A");
  // Standard speed: the whole form, the climax in B minor included.
  EXPECT_LE(SongSeconds(stage), kBossFrame * 0.045);
  // In numbers: 3150 * 0.045 = 141.75 s is the most the track may last, and three quarters of
  // that, about 106.3 s, is the least.
  EXPECT_GT(SongSeconds(stage), kBossFrame * 0.045 * 0.75);  // and not much less
  // 40 ms a frame: the climax has begun; 30 ms: the lift into B minor has.
  EXPECT_LT(SecondsUntil(stage, "C+2"), kBossFrame * 0.040);
  // The limits are 126 s for the climax and 94.5 s for the lift; a longer section early in the
  // form pushes both starts later.
  EXPECT_LT(SecondsUntil(stage, "A+2"), kBossFrame * 0.030);
}

TEST(GameMusicTest, TheRepeatingTrackEndsOnItsLastBarWithALoopMarker) {
  const auto file = Written(GameSong("tessara.mid"));
  MidiSequence sequence;
  std::string error;
  ASSERT_TRUE(ParseMidiFile(file, 48000, sequence, error)) << error;
  // Stops the test when there is no marker, since loopFrame is dereferenced below.
  ASSERT_TRUE(sequence.loopFrame);
  const double beatFrames = 48000 * 60.0 / GameSong("tessara.mid").bpm;
  EXPECT_NEAR(static_cast<double>(*sequence.loopFrame), 16 * beatFrames, 2);  // after the intro
  // The tempo is written in whole microseconds a beat: a fraction of a millisecond over the song.
  EXPECT_NEAR(static_cast<double>(sequence.endFrame), SongSeconds(GameSong("tessara.mid")) * 48000,
              20);
}

// Where General MIDI instruments can really play, as MIDI notes.
struct InstrumentRange {
  // Programs count from 0, as in the program change message, and both ends of each range are
  // included.
  int firstProgram, lastProgram, lowest, highest;
};
// A program without a row here fails the range test, so a new instrument in a song needs a row
// too. The rows do not overlap, so their order is free.
constexpr InstrumentRange kRanges[] = {
    {4, 5, 28, 103},    // electric pianos
    {24, 31, 40, 88},   // guitars: E2..E6
    {32, 39, 23, 67},   // basses
    {47, 47, 41, 60},   // timpani: F2..C4
    {48, 51, 28, 100},  // string ensembles
    {56, 56, 52, 86},   // trumpet
    {61, 61, 34, 84},   // brass section
    {73, 73, 60, 96},   // flute
    {81, 81, 36, 96},   // saw lead
    {89, 89, 36, 96},   // warm pad
};

TEST(GameMusicTest, EveryNoteLiesInItsInstrumentsRange) {
  for (const Song& song : GameSongs()) {
    MidiSequence sequence;
    std::string error;
    ASSERT_TRUE(ParseMidiFile(Written(song), 48000, sequence, error)) << error;
    // Follows the current program of each channel, which relies on the messages being in playing
    // order. Channels start at program 0, which has no row in the table, so a pitched note before
    // its program change fails as well.
    int program[16] = {};
    for (const MidiMessage& m : sequence.messages) {
      const int channel = m.status & 0x0F;
      if ((m.status & 0xF0) == 0xC0) program[channel] = m.data1;
      // Drum notes are skipped because their numbers choose instruments, not pitches.
      if ((m.status & 0xF0) != 0x90 || m.data2 == 0 || channel == 9) continue;
      const InstrumentRange* range = nullptr;
      for (const InstrumentRange& r : kRanges)
        if (program[channel] >= r.firstProgram && program[channel] <= r.lastProgram) range = &r;
      ASSERT_NE(range, nullptr) << song.fileName << " program " << program[channel];
      EXPECT_GE(m.data1, range->lowest) << song.fileName << " program " << program[channel];
      EXPECT_LE(m.data1, range->highest) << song.fileName << " program " << program[channel];
    }
  }
}

TEST(GameMusicTest, LeadsSwellAndTakeVibratoOnLongNotes) {
  const auto file = Written(GameSong("boss.mid"));
  MidiSequence sequence;
  std::string error;
  ASSERT_TRUE(ParseMidiFile(file, 48000, sequence, error));
  // Sets count different values, so a controller sent many times at one value counts once and only
  // real movement reaches the minimums. Controller 11 is expression and 1 is modulation.
  std::set<int> expression, modulation;
  for (const MidiMessage& m : sequence.messages) {
    if (m.status != 0xB0) continue;  // the lead's channel
    if (m.data1 == 11) expression.insert(m.data2);
    if (m.data1 == 1) modulation.insert(m.data2);
  }
  EXPECT_GE(expression.size(), 5u);
  EXPECT_GE(modulation.size(), 4u);
}

TEST(GameMusicTest, PartsPlayABitLateAndTheDrumsKeepTheGrid) {
  const Song& stage = GameSong("tessara.mid");
  const auto file = Written(stage);
  EXPECT_EQ(file, Written(stage));  // the same file every time
  MidiSequence sequence;
  std::string error;
  // At this rate a frame is one tick: 480 to a beat.
  ASSERT_TRUE(ParseMidiFile(file, stage.bpm * 480 / 60, sequence, error)) << error;
  std::map<int, std::set<uint64_t>> lateness;  // by channel
  for (const MidiMessage& m : sequence.messages) {
    if ((m.status & 0xF0) != 0x90 || m.data2 == 0) continue;
    // A sixteenth is 480 / 4 = 120 ticks. A note played early would wrap round to a high
    // remainder, such as 119 for one tick early, and break the upper bound below.
    lateness[m.status & 0x0F].insert(m.frame % 120);  // ticks after the sixteenth
  }
  // With no drum notes at all the set would be empty and this would fail too.
  EXPECT_EQ(lateness[9], std::set<uint64_t>{0});
  for (const auto& [channel, late] : lateness) {
    if (channel == 9) continue;
    EXPECT_GE(late.size(), 4u) << "channel " << channel;
    EXPECT_LE(*late.rbegin(), channel == 0 ? 12u : 6u) << "channel " << channel;
  }
}

TEST(EffectWavTest, OddEffectIsPaddedWithSilenceNotAFileByte) {
  const std::string path = MakeTempDir() + "/odd.wav";
  ASSERT_TRUE(WriteEffectWav(path, {128, 200, 128}));
  const auto bytes = ReadBytes(path);
  // Three samples become four bytes of data, and the size field at 96 counts the added one. The
  // last byte must be 128, because 0 in unsigned 8-bit sound is the lowest level and would click.
  ASSERT_EQ(bytes.size(), kEffectDataOffset + 4);
  EXPECT_EQ(std::string(bytes.begin() + 92, bytes.begin() + 96), "data");
  EXPECT_EQ(bytes[96], 4);
  EXPECT_EQ(bytes[101], 200);
  EXPECT_EQ(bytes.back(), 128);
}

TEST(EffectWavTest, EveryEffectFitsTheGamesLimitAndNeverClips) {
  for (const EffectRecipe& recipe : EffectRecipes()) {
    const auto samples = recipe.make();
    // The limit is on the whole file, so the header's bytes count towards it.
    EXPECT_LE(samples.size() + kEffectDataOffset, 100000u) << recipe.fileName;
    EXPECT_EQ(samples.front(), 128) << recipe.fileName;
    EXPECT_EQ(samples.back(), 128) << recipe.fileName;
    // Allows 2 to 254, the same 126 steps on either side of silence; the outermost values are
    // taken as clipping.
    for (uint8_t s : samples) ASSERT_TRUE(s > 1 && s < 255) << recipe.fileName;
  }
}

std::vector<double> Levels(const std::vector<uint8_t>& samples) {
  std::vector<double> levels;
  for (uint8_t s : samples) levels.push_back((s - 128.0) / 128.0);
  return levels;
}

// Power spectrum of a sound zero-padded to a power of two: bin k is k * rate / size Hz.
std::vector<double> PowerSpectrum(const std::vector<double>& sound, size_t& size) {
  size = 1;
  while (size < sound.size()) size *= 2;
  std::vector<std::complex<double>> x(size);
  std::copy(sound.begin(), sound.end(), x.begin());
  // Puts the samples in bit-reversed order, which the in-place passes below need. j counts with
  // its bits mirrored: for size 8, i = 1, 2, 3 gives j = 4, 2, 6. Swapping only when i < j keeps a
  // pair from being swapped back.
  for (size_t i = 1, j = 0; i < size; ++i) {
    size_t bit = size >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(x[i], x[j]);
  }
  // Each pass joins neighbouring transforms of half the length into one of len, until a single
  // transform covers the whole sound.
  for (size_t len = 2; len <= size; len <<= 1) {
    const auto w = std::polar(1.0, -2 * std::numbers::pi / static_cast<double>(len));
    for (size_t i = 0; i < size; i += len) {
      std::complex<double> turn = 1;
      for (size_t k = 0; k < len / 2; ++k, turn *= w) {
        // Both values are copied first because the next two lines overwrite their places.
        const auto even = x[i + k], odd = x[i + k + len / 2] * turn;
        x[i + k] = even + odd;
        x[i + k + len / 2] = even - odd;
      }
    }
  }
  // The input is real, so the upper half of the spectrum mirrors the lower and is left out.
  std::vector<double> power(size / 2);
  for (size_t k = 0; k < power.size(); ++k) power[k] = std::norm(x[k]);
  return power;
}

// Share of the energy between two frequencies.
double BandShare(const std::vector<uint8_t>& samples, double low, double high) {
  size_t size = 0;
  const std::vector<double> power = PowerSpectrum(Levels(samples), size);
  double in = 0, all = 0;
  // Starts at bin 1 so that a constant offset does not count as energy. The low limit is included
  // and the high one is not, so bands that meet at 200 Hz share no bin.
  for (size_t k = 1; k < power.size(); ++k) {
    const double hz = static_cast<double>(k) * kEffectRate / static_cast<double>(size);
    all += power[k];
    if (hz >= low && hz < high) in += power[k];
  }
  return in / all;
}

const EffectRecipe& Recipe(const std::string& name) {
  for (const EffectRecipe& recipe : EffectRecipes())
    if (recipe.fileName == name) return recipe;
  throw std::runtime_error("no effect " + name);
}

TEST(EffectWavTest, EveryEffectUsesTheFullRangeAndTheGameSetsItsLevel) {
  for (const EffectRecipe& recipe : EffectRecipes()) {
    const auto samples = recipe.make();
    int loudest = 0;
    for (uint8_t s : samples) loudest = std::max(loudest, std::abs(s - 128));
    EXPECT_GE(loudest, 115) << recipe.fileName;  // within 1 dB of the top
    // Recipes are made near full scale and turned down at playback, which keeps their 8-bit
    // resolution; the gain must therefore be a real cut, between 1 and 15 dB.
    EXPECT_LT(EffectGainDb(recipe.fileName), -1.0) << recipe.fileName;
    EXPECT_GT(EffectGainDb(recipe.fileName), -15.0) << recipe.fileName;
  }
  EXPECT_EQ(EffectGainDb("unknown.wav"), 0.0);
  // The folder is ignored and decibels become an amplitude factor: -6 dB would be about 0.5.
  EXPECT_NEAR(EffectGain("/some/folder/beem2.wav"), std::pow(10.0, EffectGainDb("beem2.wav") / 20),
              1e-6);
}

// Where the charge fades out its last tenth of a second the sound is
// under one step of the 8-bit scale: plain rounding would leave a flat line
// there, the dither keeps it moving around silence.
TEST(EffectWavTest, QuietTailsAreDitheredNotRoundedAway) {
  const auto tame = Recipe("tame.wav").make();
  // Looks at the last twentieth of a second, less the final 80 samples. More than a tenth of these
  // must differ from 128.
  const size_t from = tame.size() - kEffectRate / 20, to = tame.size() - 80;
  int away = 0;
  for (size_t i = from; i < to; ++i) away += tame[i] != 128;
  EXPECT_GT(away, static_cast<int>(to - from) / 10);
  EXPECT_EQ(tame.back(), 128);
}

TEST(EffectSoundTest, NoEffectCarriesAnOffset) {
  for (const EffectRecipe& recipe : EffectRecipes()) {
    const std::vector<double> levels = Levels(recipe.make());
    double mean = 0, power = 0;
    for (double v : levels) {
      mean += v;
      power += v * v;
    }
    mean /= static_cast<double>(levels.size());
    power /= static_cast<double>(levels.size());
    // The offset against the sound itself; 8-bit rounding alone leaves about -60 dB.
    EXPECT_LT(10 * std::log10(mean * mean / power), -45.0) << recipe.fileName;
  }
}

TEST(EffectSoundTest, HeavySoundsHaveBodyAbove200Hz) {
  for (const char* name : {"dokan.wav", "beem2.wav"}) {
    // Both shares are parts of one total, so adding body takes from the low end and the reverse; a
    // change to either sound has to keep the two in balance.
    const auto samples = Recipe(name).make();
    EXPECT_GT(BandShare(samples, 200, 2000), 0.5) << name;
    EXPECT_GT(BandShare(samples, 20, 200), 0.1) << name;  // the low end stays
  }
}

// The tone's frequency over a short stretch, from its rising zero crossings.
double PitchAround(const std::vector<uint8_t>& samples, double seconds) {
  const auto from = static_cast<size_t>(seconds * kEffectRate);
  // A twentieth of a second, so the count times 20 is in Hz: 25 crossings give 500 Hz, and the
  // result moves in steps of 20 Hz. The whole stretch must lie inside the sound, as nothing checks
  // its end.
  const size_t span = kEffectRate / 20;
  int crossings = 0;
  for (size_t i = from + 1; i < from + span; ++i)
    crossings += samples[i - 1] < 128 && samples[i] >= 128;
  return crossings * 20.0;
}

TEST(EffectSoundTest, ChargeRisesUntilTheShotIsFullAndThenHolds) {
  const auto tame = Recipe("tame.wav").make();
  // That is 0.765 s. The last stretch measured starts 1.2 s later, so the sound has to last at
  // least 2.015 s.
  constexpr double kFull = 17 * 0.045;
  const double top = PitchAround(tame, kFull);
  EXPECT_LT(PitchAround(tame, kFull / 2), top * 0.7);
  EXPECT_NEAR(PitchAround(tame, kFull + 0.4), top, top * 0.05);
  EXPECT_NEAR(PitchAround(tame, kFull + 1.2), top, top * 0.05);
}

}  // namespace
