/*
 * Builds RIFF WAV files in memory and writes each to disk in one go. Both writers append header
 * fields and samples in file order to a byte buffer, then save it. Sizes are computed up front
 * because the buffer is never patched afterwards.
 */
#include "wav_file.h"

#include <fstream>

namespace {

class ByteWriter {
 public:
  void Text(const char* fourCC) { bytes_.insert(bytes_.end(), fourCC, fourCC + 4); }
  void U16(uint32_t value) {
    // Shifting puts the low byte first whatever the host's byte order; bits above the low 16 are
    // dropped.
    for (int i = 0; i < 2; ++i) bytes_.push_back(static_cast<uint8_t>(value >> (8 * i)));
  }
  void U32(uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<uint8_t>(value >> (8 * i)));
  }
  void Zeros(size_t count) { bytes_.insert(bytes_.end(), count, 0); }
  void Raw(const void* data, size_t count) {
    const auto* begin = static_cast<const uint8_t*>(data);
    bytes_.insert(bytes_.end(), begin, begin + count);
  }
  size_t Size() const { return bytes_.size(); }
  bool Save(const std::string& path) const {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes_.data()),
              static_cast<std::streamsize>(bytes_.size()));
    return static_cast<bool>(out);
  }

 private:
  std::vector<uint8_t> bytes_;
};

void FormatChunk(ByteWriter& out, int channels, int rate, int bits) {
  // Bytes per frame across the channels: 2 channels at 16 bits give 4, so a rate of 44100 yields
  // 176400 bytes per second.
  const int blockAlign = channels * bits / 8;
  out.Text("fmt ");
  out.U32(16);
  out.U16(1);  // PCM
  out.U16(static_cast<uint32_t>(channels));
  out.U32(static_cast<uint32_t>(rate));
  out.U32(static_cast<uint32_t>(rate * blockAlign));
  out.U16(static_cast<uint32_t>(blockAlign));
  out.U16(static_cast<uint32_t>(bits));
}

}  // namespace

bool WriteEffectWav(const std::string& path, const std::vector<uint8_t>& effect) {
  // RIFF header 12 + fmt chunk 24 + padding chunk 8 + 48 + data header 8 = 100.
  constexpr uint32_t kPadding = 48;
  // Chunks are word-aligned; a pad byte after the data would be read as a
  // sample by the game, so an odd effect gets one more silent sample instead.
  std::vector<uint8_t> samples = effect;
  // 128 is the midpoint of unsigned 8-bit audio, hence silence.
  if (samples.size() % 2 != 0) samples.push_back(128);
  ByteWriter out;
  out.Text("RIFF");
  // The RIFF size leaves out its own first 8 bytes: a 3-byte effect becomes 4 samples, giving 96
  // in a 104-byte file. It relies on kPadding and kEffectDataOffset agreeing.
  out.U32(static_cast<uint32_t>(kEffectDataOffset - 8 + samples.size()));
  out.Text("WAVE");
  FormatChunk(out, 1, kEffectRate, 8);
  out.Text("JUNK");
  out.U32(kPadding);
  out.Zeros(kPadding);
  out.Text("data");
  out.U32(static_cast<uint32_t>(samples.size()));
  out.Raw(samples.data(), samples.size());
  return out.Save(path);
}

bool WriteStereoWav(const std::string& path, const std::vector<int16_t>& interleaved, int rate) {
  const uint32_t dataBytes = static_cast<uint32_t>(interleaved.size() * sizeof(int16_t));
  ByteWriter out;
  out.Text("RIFF");
  // 36 is WAVE 4, fmt chunk 24 and data header 8.
  out.U32(36 + dataBytes);
  out.Text("WAVE");
  FormatChunk(out, 2, rate, 16);
  out.Text("data");
  out.U32(dataBytes);
  for (int16_t sample : interleaved) out.U16(static_cast<uint16_t>(sample));
  return out.Save(path);
}
