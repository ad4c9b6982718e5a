#include "records/trace_file.h"

#include <algorithm>

#include "game/game.h"
#include "play/replay_log.h"
#include "ports/file_io.h"

namespace {

// The file is the packed form of 20000 values: position 0 and 18001..19999
// belong to no frame; 1..6000, 6001..12000 and 12001..18000 are the three
// channels of frames 1..6000.
constexpr int kChannelCount = 3;

uint8_t* ChannelEntry(TraceChannels& t, int position) {
  if (position < 1 || position > kChannelCount * kTraceFrames) return nullptr;
  const int channel = (position - 1) / kTraceFrames;
  const int frame = (position - 1) % kTraceFrames + 1;
  switch (channel) {
    case 0:
      return &t.TraceMoveX[frame];
    case 1:
      return &t.TraceMoveY[frame];
    default:
      return &t.TraceFire[frame];
  }
}

uint8_t ValueAt(TraceChannels& t, int position) {
  const uint8_t* entry = ChannelEntry(t, position);
  return entry ? static_cast<uint8_t>(*entry & 0x0F) : 0;
}

void StoreValue(TraceChannels& t, int position, uint8_t value) {
  if (uint8_t* entry = ChannelEntry(t, position)) *entry = value;
}

}  // namespace

const char* TraceFileOfMode(const Game& g) {
  return g.s.PracticeMode == 1 ? "tr_ren.dat" : "tr.dat";
}

void PackTrace(Game& g) {
  TraceChannels& t = g.trace;
  for (int k = 0; k < kTraceFileBytes; ++k) {
    t.TraceBuffer[k] = static_cast<uint8_t>(ValueAt(t, 2 * k) << 4 | ValueAt(t, 2 * k + 1));
  }
  if (const auto log = LogForTrace(g)) WriteReplayBlock(*log, t.TraceBuffer);
}

void UnpackTrace(Game& g) {
  TraceChannels& t = g.trace;
  for (int k = 0; k < kTraceFileBytes; ++k) {
    StoreValue(t, 2 * k, static_cast<uint8_t>(t.TraceBuffer[k] >> 4));
    StoreValue(t, 2 * k + 1, static_cast<uint8_t>(t.TraceBuffer[k] & 0x0F));
  }
}

bool SaveTraceFile(Game& g, const std::string& fileName) {
  PackTrace(g);
  return WriteFileFrom(fileName, g.trace.TraceBuffer.data(), g.trace.TraceBuffer.size());
}

bool SaveTrace(Game& g) {
  return SaveTraceFile(g, TraceFileOfMode(g));
}

bool LoadTrace(Game& g, const std::string& fileName, TraceRead* read) {
  // One byte more than a trace holds tells an oversized file from a whole one.
  std::array<uint8_t, kTraceFileBytes + 1> bytes{};
  const long size = ReadFileInto(fileName, bytes.data(), bytes.size());
  if (read) read->size = size;
  if (size < 0) return false;
  std::copy_n(bytes.begin(), std::min<long>(size, kTraceFileBytes), g.trace.TraceBuffer.begin());
  const BlockStatus block = UnpackTraceFile(g, size == kTraceFileBytes);
  if (read) read->block = block;
  return true;
}

BlockStatus UnpackTraceFile(Game& g, bool whole) {
  UnpackTrace(g);
  PassLog log;
  const BlockStatus block = ReadReplayBlock(g.trace.TraceBuffer, log);
  g.replay.channels.reset();
  if (whole && block == BlockStatus::Valid) g.replay.channels = std::move(log);
  return block;
}
