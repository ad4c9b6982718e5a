/*
 * Writes a replay block into a trace file image and reads it back, with attention to the training
 * mark. The mark is the lowest bit of the byte just before the block, whose high half belongs to
 * the trace. Reading checks both that byte and the checksum, so a test that alters the image must
 * reseal it to get past the checksum.
 */
#include "records/replay_block.h"

#include <gtest/gtest.h>

#include "records/crc32.h"

namespace {

using File = std::array<uint8_t, kTraceFileBytes>;

PassLog SomePass(bool training) {
  PassLog log;
  log.frames = 1234;
  log.score = 56;
  log.lastHash = 0xCAFEF00D;
  log.end = PassEnd::Stopped;
  log.checkpoints = {1, 2};
  log.keys = {{300, 77, kNoShift}};
  log.training = training;
  return log;
}

// Recomputes the CRC over the bytes before the checksum field and stores it low byte first:
// 0x11223344 becomes 44 33 22 11.
void Reseal(File& f) {
  const uint32_t crc = Crc32(f.data(), kBlockChecksumByte);
  for (int i = 0; i < 4; ++i) f[kBlockChecksumByte + i] = static_cast<uint8_t>(crc >> (8 * i));
}

TEST(ReplayBlock, ATrainingPlayIsMarkedAndReadBackAsOne) {
  for (const bool training : {false, true}) {
    File f{};
    f[kBlockFirstByte - 1] = 0xA0;  // the fire of frame 6000 stays
    ASSERT_TRUE(WriteReplayBlock(SomePass(training), f));
    EXPECT_EQ(f[kBlockFirstByte - 1], training ? 0xA1 : 0xA0);
    PassLog read;
    ASSERT_EQ(ReadReplayBlock(f, read), BlockStatus::Valid) << training;
    EXPECT_EQ(read.training, training);
    EXPECT_EQ(read.frames, 1234);
    EXPECT_EQ(read.keys.size(), 1u);
    EXPECT_EQ(IsTrainingTrace(f), training);
  }
}

TEST(ReplayBlock, OtherBitsBesideTheTrainingMarkAreStillRefused) {
  // 0x03 contains the valid training bit as well, which shows that one extra bit is enough for
  // refusal.
  for (const uint8_t low : {0x02, 0x04, 0x08, 0x03}) {
    File f{};
    ASSERT_TRUE(WriteReplayBlock(SomePass(false), f));
    f[kBlockFirstByte - 1] |= low;
    // The changed byte must be covered by a matching checksum, or the result could be BadChecksum
    // and BadCounts would go untested.
    Reseal(f);
    PassLog read;
    EXPECT_EQ(ReadReplayBlock(f, read), BlockStatus::BadCounts) << int{low};
    EXPECT_FALSE(IsTrainingTrace(f));
  }
}

TEST(ReplayBlock, ASpoiltTrainingBlockIsNoTrainingTraceButNoValidOneEither) {
  File f{};
  ASSERT_TRUE(WriteReplayBlock(SomePass(true), f));
  // Flipping one checksum bit guarantees a mismatch while the training mark itself stays set.
  f[kBlockChecksumByte] ^= 1;
  PassLog read;
  EXPECT_EQ(ReadReplayBlock(f, read), BlockStatus::BadChecksum);
  EXPECT_FALSE(IsTrainingTrace(f));
}

}  // namespace
