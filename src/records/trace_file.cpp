/*
 * Converts between the three input channels and the packed 10000-byte file, and keeps the replay
 * block in step with the channels. Saving packs the channels, adds the block and writes the
 * buffer; loading fills the buffer, unpacks it and then reads the block. ChannelEntry holds the
 * one mapping of positions that both directions use.
 */
#include "records/trace_file.h"

#include <algorithm>

#include "ports/file_io.h"

namespace {

// The file is the packed form of 20000 values: position 0 and 18001..19999
// belong to no frame; 1..6000, 6001..12000 and 12001..18000 are the three
// channels of frames 1..6000.
constexpr int kChannelCount = 3;

uint8_t* ChannelEntry(TraceChannels& t, int position) {
  if (position < 1 || position > kChannelCount * kTraceFrames) return nullptr;
  // Position 6000 is frame 6000 of TraceMoveX and 6001 is frame 1 of TraceMoveY; subtracting 1
  // first puts the border there.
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
  // The mask keeps a value above 15 from spilling into the other half of the byte.
  return entry ? static_cast<uint8_t>(*entry & 0x0F) : 0;
}

void StoreValue(TraceChannels& t, int position, uint8_t value) {
  if (uint8_t* entry = ChannelEntry(t, position)) *entry = value;
}

}  // namespace

const char* TraceFileOfMode(int32_t practiceMode) {
  return practiceMode == 1 ? "tr_ren.dat" : "tr.dat";
}

void PackTrace(TraceChannels& t, const std::optional<PassLog>& log) {
  for (int k = 0; k < kTraceFileBytes; ++k) {
    t.TraceBuffer[k] = static_cast<uint8_t>(ValueAt(t, 2 * k) << 4 | ValueAt(t, 2 * k + 1));
  }
  // Has to follow the loop, which writes 0 over the block bytes and fills in the inputs the
  // checksum covers.
  if (log) WriteReplayBlock(*log, t.TraceBuffer);
}

void UnpackTrace(TraceChannels& t) {
  for (int k = 0; k < kTraceFileBytes; ++k) {
    StoreValue(t, 2 * k, static_cast<uint8_t>(t.TraceBuffer[k] >> 4));
    StoreValue(t, 2 * k + 1, static_cast<uint8_t>(t.TraceBuffer[k] & 0x0F));
  }
}

bool WriteTraceFile(TraceChannels& t, const std::optional<PassLog>& log,
                    const std::string& fileName) {
  PackTrace(t, log);
  return WriteFileFrom(fileName, t.TraceBuffer.data(), t.TraceBuffer.size());
}

bool LoadTrace(TraceChannels& t, std::optional<PassLog>& block, const std::string& fileName,
               TraceRead* read) {
  // One byte more than a trace holds tells an oversized file from a whole one.
  std::array<uint8_t, kTraceFileBytes + 1> bytes{};
  const long size = ReadFileInto(fileName, bytes.data(), bytes.size());
  if (read) read->size = size;
  if (size < 0) return false;
  std::copy_n(bytes.begin(), std::min<long>(size, kTraceFileBytes), t.TraceBuffer.begin());
  const BlockStatus status = UnpackTraceFile(t, block, size == kTraceFileBytes);
  if (read) read->block = status;
  return true;
}

BlockStatus UnpackTraceFile(TraceChannels& t, std::optional<PassLog>& block, bool whole) {
  UnpackTrace(t);
  PassLog log;
  const BlockStatus status = ReadReplayBlock(t.TraceBuffer, log);
  // Cleared whatever the status, so the block of an earlier trace never stays with these channels.
  // An oversized file can return Valid here and still leave `block` empty.
  block.reset();
  if (whole && status == BlockStatus::Valid) block = std::move(log);
  return status;
}
