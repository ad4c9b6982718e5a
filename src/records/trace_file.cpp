#include "records/trace_file.h"

#include "play/game.h"
#include "records/file_io.h"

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

bool LoadTrace(Game& g, const std::string& fileName) {
  if (ReadFileInto(fileName, g.trace.TraceBuffer.data(), g.trace.TraceBuffer.size()) < 0)
    return false;
  UnpackTrace(g);
  return true;
}
