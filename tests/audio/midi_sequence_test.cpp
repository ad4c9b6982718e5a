#include "audio/midi_sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/midi_bytes.h"

namespace {

constexpr int kRate = 48000;

TEST(MidiSequenceTest, TicksBecomeFramesThroughTempoChangesAndRunningStatus) {
  const auto file = OneTrack({
      0x00, 0x90, 60,   100,                     // note on at 0
      0x83, 0x60, 61,   90,                      // running status, one beat later (120 bpm)
      0x00, 0xFF, 0x51, 0x03, 0x0F, 0x42, 0x40,  // tempo: 1,000,000 us a beat
      0x83, 0x60, 0x80, 60,   0,                 // one slow beat later
      0x00, 0xFF, 0x06, 0x04, 'l',  'o',  'o',
      'p',  0x83, 0x60, 0xFF, 0x2F, 0x00,  // the end, one more slow beat on
  });
  MidiSequence sequence;
  std::string error;
  ASSERT_TRUE(ParseMidiFile(file, kRate, sequence, error)) << error;
  ASSERT_EQ(sequence.messages.size(), 3u);
  EXPECT_EQ(sequence.messages[0].frame, 0u);
  EXPECT_EQ(sequence.messages[1].frame, 24000u);
  EXPECT_EQ(sequence.messages[1].status, 0x90);
  EXPECT_EQ(sequence.messages[1].data1, 61);
  EXPECT_EQ(sequence.messages[2].frame, 72000u);
  EXPECT_EQ(sequence.loopFrame, 72000u);
  EXPECT_EQ(sequence.endFrame, 120000u);
}

TEST(MidiSequenceTest, DamagedOrUnsupportedFilesAreRefused) {
  const std::vector<std::vector<uint8_t>> bad = {
      {'M', 'T', 'h', 'd'},
      OneTrack({0x00, 0x90, 60}),                         // cut short
      OneTrack({0x00, 60, 100, 0x00, 0xFF, 0x2F, 0x00}),  // running status with nothing before
      OneTrack({0x00, 0xFF, 0x2F, 0x00}, 0xE7, 0x28),     // timecode division
  };
  for (const auto& file : bad) {
    MidiSequence sequence;
    std::string error;
    EXPECT_FALSE(ParseMidiFile(file, kRate, sequence, error));
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
