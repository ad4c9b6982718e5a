/*
 * Packs one PassLog into the tail of a trace file image and parses it back under strict checks.
 * Writing clears the area, fills the fixed fields, appends checkpoints and then keys, and stores
 * the checksum last, because it covers the packed inputs as well as the block. Reading goes
 * through marker, checksum and version before it touches the log, then tests the fixed values and
 * finally the lists; the first stage that fails decides the status. Both directions share the
 * offsets, so a layout change has to be made on both sides.
 */
#include "records/replay_block.h"

#include <algorithm>
#include <cstring>

#include "records/crc32.h"
#include "records/kept_replay_keys.h"

namespace {

constexpr uint8_t kMarker[4] = {'T', 'S', 'R', 'B'};
// In the low half of the byte before the block, which is 0 for every other
// trace: a reader that does not know the mark refuses the block.
constexpr uint8_t kTrainingMark = 0x01;

// Offsets in the file; the layout is fixed by version 1.
constexpr int kVersionAt = 9005;
constexpr int kEndAt = 9006;
constexpr int kSeedAt = 9007;
constexpr int kFramesAt = 9011;
constexpr int kScoreAt = 9015;
constexpr int kLastHashAt = 9019;
constexpr int kFlagsAt = 9023;  // SkipIntro, PracticeMode, FullBackground, MusicOff, ShowSwatch
constexpr int kSwatchColourAt = 9028;
constexpr int kMotesAt = 9032;  // 12 x int16
// A warp slot's Life sinks by one in every pass whose opening the skip chord
// cuts short, so it takes a full 32 bits.
constexpr int kSparkLifeAt = 9056;        // 50 x int32
constexpr int kSparkTypeAt = 9256;        // 50 x uint8
constexpr int kCheckpointCountAt = 9306;  // uint16
constexpr int kKeyCountAt = 9308;         // uint16
constexpr int kListsAt = 9310;            // checkpoints (4 bytes each), then keys (6 bytes each)
constexpr int kCheckpointBytes = 4;
constexpr int kKeyBytes = 6;

using File = std::array<uint8_t, kTraceFileBytes>;

// Lowest byte first, whatever the machine's own order: 500 (0x01F4) in two bytes becomes F4 01.
// Bits above the given width are dropped.
void Put(File& f, int at, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) f[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

uint32_t Get(const File& f, int at, int bytes) {
  uint32_t value = 0;
  for (int i = 0; i < bytes; ++i) value |= uint32_t{f[at + i]} << (8 * i);
  return value;
}

// Short fields are sign-extended by flipping the sign bit and subtracting it again: the bytes F6
// FF give 0xFFF6, the flip makes 0x7FF6, and taking off 0x8000 leaves -10.
int32_t GetSigned(const File& f, int at, int bytes) {
  const uint32_t value = Get(f, at, bytes);
  const int bits = 8 * bytes;
  if (bits == 32) return static_cast<int32_t>(value);
  const uint32_t sign = 1u << (bits - 1);
  return static_cast<int32_t>((value ^ sign) - sign);
}

// Stops just short of the checksum's own four bytes, so the sum comes out the same before they are
// stored and after.
uint32_t FileCrc(const File& f) {
  return Crc32(f.data(), kBlockChecksumByte);
}

size_t ListBytes(size_t checkpoints, size_t keys) {
  return checkpoints * kCheckpointBytes + keys * kKeyBytes;
}

// 9996 - 9310 = 686 bytes. A pass of 6000 frames has 12 checkpoints (48 bytes), which leaves 638
// bytes: 106 keys and 2 bytes of zeros.
constexpr size_t kListRoom = kBlockChecksumByte - kListsAt;

void PutCarried(File& f, const CarriedState& c) {
  Put(f, kSeedAt, c.Seed, 4);
  const int32_t flags[] = {c.SkipIntro, c.PracticeMode, c.FullBackground, c.MusicOff, c.ShowSwatch};
  for (int i = 0; i < 5; ++i) f[kFlagsAt + i] = static_cast<uint8_t>(flags[i]);
  Put(f, kSwatchColourAt, static_cast<uint32_t>(c.SwatchColour), 4);
  for (int j = 0; j < kCarriedMotes; ++j) {
    Put(f, kMotesAt + 2 * j, static_cast<uint32_t>(c.MoteRadius[j]), 2);
  }
  for (int i = 0; i < kCarriedSparks; ++i) {
    Put(f, kSparkLifeAt + 4 * i, static_cast<uint32_t>(c.SparkLife[i]), 4);
    f[kSparkTypeAt + i] = static_cast<uint8_t>(c.SparkType[i]);
  }
}

bool IsFlag(int32_t v) {
  return v == 0 || v == 1;
}

bool InCarriedRange(int32_t v) {
  return v >= -kCarriedValueRange && v <= kCarriedValueRange;
}

// False when a value is out of what any pass leaves behind.
bool GetCarried(const File& f, CarriedState& c) {
  c.Seed = Get(f, kSeedAt, 4);
  int32_t* flags[] = {&c.SkipIntro, &c.PracticeMode, &c.FullBackground, &c.MusicOff, &c.ShowSwatch};
  // Gathers the verdict while the loops run on: after a bad value the later tests are skipped, but
  // the fields are still filled.
  bool ok = true;
  for (int i = 0; i < 5; ++i) {
    *flags[i] = f[kFlagsAt + i];
    ok = ok && IsFlag(*flags[i]);
  }
  c.SwatchColour = GetSigned(f, kSwatchColourAt, 4);
  ok = ok && InCarriedRange(c.SwatchColour);
  for (int j = 0; j < kCarriedMotes; ++j) {
    c.MoteRadius[j] = GetSigned(f, kMotesAt + 2 * j, 2);
    ok = ok && c.MoteRadius[j] >= -10 && c.MoteRadius[j] < 100;
  }
  for (int i = 0; i < kCarriedSparks; ++i) {
    c.SparkLife[i] = GetSigned(f, kSparkLifeAt + 4 * i, 4);
    c.SparkType[i] = f[kSparkTypeAt + i];
    ok = ok && InCarriedRange(c.SparkLife[i]) && c.SparkLife[i] <= 15 && c.SparkType[i] <= 4;
  }
  return ok;
}

// Valid, or why the lists cannot be used.
BlockStatus GetLists(const File& f, PassLog& log) {
  const size_t checkpoints = Get(f, kCheckpointCountAt, 2);
  const size_t keys = Get(f, kKeyCountAt, 2);
  // A pass of 1499 frames must bring 1499 / 500 = 2 checkpoints. The room test has to come before
  // the loops, which index the file unchecked while the 16-bit counts could ask for far more than
  // the block holds.
  if (log.frames < 0 || checkpoints != static_cast<size_t>(log.frames / kCheckpointFrames) ||
      ListBytes(checkpoints, keys) > kListRoom) {
    return BlockStatus::BadCounts;
  }
  int at = kListsAt;
  for (size_t i = 0; i < checkpoints; ++i, at += kCheckpointBytes) {
    log.checkpoints.push_back(Get(f, at, 4));
  }
  int32_t previous = 0;
  for (size_t i = 0; i < keys; ++i, at += kKeyBytes) {
    ReplayKey k{GetSigned(f, at, 4), f[at + 4], f[at + 5]};
    // Keys must stand in time order, but equal frames are fine, as several presses can come
    // between two frames. Frame 0 is a press before the first frame began.
    if (k.frame < previous || k.frame > log.frames) return BlockStatus::BadCounts;
    if (!IsKeptReplayKey(k.key, k.shift)) return BlockStatus::BadKeys;
    previous = k.frame;
    log.keys.push_back(k);
  }
  // Only the written form is accepted, so a block read and written again is the same bytes.
  const bool rest =
      std::all_of(f.begin() + at, f.begin() + kBlockChecksumByte, [](uint8_t b) { return b == 0; });
  return rest ? BlockStatus::Valid : BlockStatus::BadCounts;
}

}  // namespace

bool WriteReplayBlock(const PassLog& log, File& f) {
  // Clearing comes before the size test, so a refused log leaves no older block behind. It also
  // supplies the zeros after the lists that GetLists insists on.
  std::fill(f.begin() + kBlockFirstByte, f.end(), 0);
  // The high half holds an input and must survive; a training mark from an earlier write goes.
  f[kBlockFirstByte - 1] &= 0xF0;
  if (ListBytes(log.checkpoints.size(), log.keys.size()) > kListRoom) return false;
  std::memcpy(&f[kBlockFirstByte], kMarker, sizeof kMarker);
  f[kVersionAt] = kBlockVersion;
  f[kEndAt] = static_cast<uint8_t>(log.end);
  if (log.training) f[kBlockFirstByte - 1] |= kTrainingMark;
  Put(f, kFramesAt, static_cast<uint32_t>(log.frames), 4);
  Put(f, kScoreAt, static_cast<uint32_t>(log.score), 4);
  Put(f, kLastHashAt, log.lastHash, 4);
  PutCarried(f, log.start);
  // Two bytes are enough for either count: the room test above limits checkpoints to 171 and keys
  // to 114.
  Put(f, kCheckpointCountAt, static_cast<uint32_t>(log.checkpoints.size()), 2);
  Put(f, kKeyCountAt, static_cast<uint32_t>(log.keys.size()), 2);
  int at = kListsAt;
  for (uint32_t hash : log.checkpoints) {
    Put(f, at, hash, 4);
    at += kCheckpointBytes;
  }
  for (const ReplayKey& k : log.keys) {
    Put(f, at, static_cast<uint32_t>(k.frame), 4);
    f[at + 4] = k.key;
    f[at + 5] = k.shift;
    at += kKeyBytes;
  }
  Put(f, kBlockChecksumByte, FileCrc(f), 4);
  return true;
}

// Missing, BadChecksum and BadVersion leave `log` untouched. BadCounts and BadKeys can leave it
// partly filled, so its contents count only when the result is Valid.
BlockStatus ReadReplayBlock(const File& f, PassLog& log) {
  if (std::memcmp(&f[kBlockFirstByte], kMarker, sizeof kMarker) != 0) return BlockStatus::Missing;
  if (Get(f, kBlockChecksumByte, 4) != FileCrc(f)) return BlockStatus::BadChecksum;
  if (f[kVersionAt] != kBlockVersion) return BlockStatus::BadVersion;
  log = PassLog{};
  const uint8_t end = f[kEndAt];
  log.frames = GetSigned(f, kFramesAt, 4);
  log.score = GetSigned(f, kScoreAt, 4);
  log.lastHash = Get(f, kLastHashAt, 4);
  // The mask comes to 0x0E, so a low bit other than the training mark refuses the block.
  // GetCarried stands last in the chain: when an earlier test fails, log.start keeps its defaults.
  const bool ok = end >= static_cast<uint8_t>(PassEnd::ResultOver) &&
                  end <= static_cast<uint8_t>(PassEnd::Saved) &&
                  (f[kBlockFirstByte - 1] & ~kTrainingMark & 0x0F) == 0 && log.score >= 0 &&
                  GetCarried(f, log.start);
  log.end = static_cast<PassEnd>(end);
  log.training = (f[kBlockFirstByte - 1] & kTrainingMark) != 0;
  return ok ? GetLists(f, log) : BlockStatus::BadCounts;
}

bool IsTrainingTrace(const File& f) {
  PassLog log;
  return ReadReplayBlock(f, log) == BlockStatus::Valid && log.training;
}

// The switch has no default case, so a compiler can warn when a new status lacks a text.
const char* BlockStatusText(BlockStatus status) {
  switch (status) {
    case BlockStatus::Valid:
      return "the replay block is valid";
    case BlockStatus::Missing:
      return "the trace has no replay block";
    case BlockStatus::BadChecksum:
      return "the trace's checksum does not match: the file was changed or damaged";
    case BlockStatus::BadVersion:
      return "the replay block has a version this game cannot read";
    case BlockStatus::BadCounts:
      return "the replay block holds impossible counts or values";
    case BlockStatus::BadKeys:
      return "the replay block holds a key press that no recorder keeps";
  }
  return "";
}
