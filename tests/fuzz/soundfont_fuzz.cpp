// A soundfont file (the music's, which a setting may name): cut down to a
// few notes of a melodic instrument, a missing one (the fallback) and the
// drum kit. A cut must be a whole file, which cut again with the same notes
// gives a whole file or a clear refusal. The seed is a tiny hand-made soundfont: two
// presets, one with a global zone, zones split by key and velocity, and a
// stereo pair.
#include <cstring>
#include <string>

#include "fuzz_support.h"
#include "platform/soundfont_subset.h"

namespace {

const PlayedNotes kNotes = {
    {{0, 0}, {{40, 100}, {90, 30}}},
    {{0, 5}, {{60, 64}}},
    {{128, 0}, {{36, 127}, {40, 1}}},
};

uint32_t Get32(const std::vector<uint8_t>& bytes, size_t at) {
  return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | uint32_t{bytes[at + 3]} << 24;
}

// A RIFF file whose header covers exactly what follows it.
bool IsWholeRiff(const std::vector<uint8_t>& bytes) {
  return bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0 &&
         Get32(bytes, 4) == bytes.size() - 8;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string folder = EnterFuzzFolder();
  WriteFuzzFile("fuzz.sf2", data, size);
  std::string error;
  const std::vector<uint8_t> cut = SubsetSoundfont(folder + "/fuzz.sf2", kNotes, error);
  Require(cut.empty() != error.empty());
  if (cut.empty()) return 0;
  Require(IsWholeRiff(cut));
  WriteFuzzFile("cut.sf2", cut.data(), cut.size());
  const std::vector<uint8_t> again = SubsetSoundfont(folder + "/cut.sf2", kNotes, error);
  Require(again.empty() || IsWholeRiff(again));
  return 0;
}
