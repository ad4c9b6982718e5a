/*
 * Streams samples to a file behind a 44-byte header. Open writes that header with a data size of
 * 0, Append counts the bytes it adds, and Close rewrites the header with the final size before
 * committing. A failed write sets failed_, after which Append refuses samples and Close abandons
 * the file.
 */
#include "audio/wav_writer.h"

#include <array>
#include <cstdio>
#include <vector>

namespace {

constexpr int kChannels = 2;
constexpr int kBytesPerSample = 2;
constexpr size_t kHeaderBytes = 44;
// A RIFF size field holds 32 bits.
constexpr uint64_t kMaxDataBytes = 0xFFFFFFFFull - kHeaderBytes;

// Writes little-endian fields one after another into a buffer of known size.
class ByteWriter {
 public:
  explicit ByteWriter(uint8_t* out) : out_(out) {}
  void Put16(uint32_t value) {
    *out_++ = static_cast<uint8_t>(value);
    *out_++ = static_cast<uint8_t>(value >> 8);
  }
  void Put32(uint32_t value) {
    Put16(value & 0xFFFF);
    Put16(value >> 16);
  }
  void PutTag(const char* tag) {
    for (int i = 0; i < 4; ++i) *out_++ = static_cast<uint8_t>(tag[i]);
  }

 private:
  uint8_t* out_;
};

std::array<uint8_t, kHeaderBytes> Header(int rate, uint32_t dataBytes) {
  std::array<uint8_t, kHeaderBytes> header{};
  ByteWriter out(header.data());
  out.PutTag("RIFF");
  // Leaves out the RIFF tag and this field itself: 100 data bytes give 136.
  out.Put32(dataBytes + kHeaderBytes - 8);
  out.PutTag("WAVE");
  out.PutTag("fmt ");
  out.Put32(16);
  out.Put16(1);
  out.Put16(kChannels);
  out.Put32(static_cast<uint32_t>(rate));
  // Bytes per second: 48000 Hz gives 192000.
  out.Put32(static_cast<uint32_t>(rate * kChannels * kBytesPerSample));
  out.Put16(kChannels * kBytesPerSample);
  out.Put16(8 * kBytesPerSample);
  out.PutTag("data");
  out.Put32(dataBytes);
  return header;
}

}  // namespace

WavWriter::~WavWriter() {
  // The result is lost here; call Close directly to learn of a failure.
  Close();
}

bool WavWriter::Open(const std::string& path, int rate) {
  // Finishes a file still open from an earlier Open before the state is reset.
  Close();
  failed_ = false;
  dataBytes_ = 0;
  rate_ = rate;
  if (!file_.Open(path)) return false;
  const auto header = Header(rate, 0);
  failed_ = !file_.Write(header.data(), header.size());
  return !failed_;
}

bool WavWriter::Append(std::span<const int16_t> samples) {
  if (!file_.IsOpen() || failed_) return false;
  // Checked before writing, so both header sizes fit in 32 bits; going over marks the whole file
  // as failed.
  if (dataBytes_ + samples.size_bytes() > kMaxDataBytes) return !(failed_ = true);
  std::vector<uint8_t> bytes(samples.size_bytes());
  ByteWriter out(bytes.data());
  for (int16_t sample : samples) out.Put16(static_cast<uint16_t>(sample));
  failed_ = !file_.Write(bytes.data(), bytes.size());
  dataBytes_ += bytes.size();
  return !failed_;
}

bool WavWriter::Close() {
  // A repeated Close does nothing more, so the destructor may follow an explicit one.
  if (!file_.IsOpen()) return !failed_;
  const auto header = Header(rate_, static_cast<uint32_t>(dataBytes_));
  failed_ = failed_ || file_.Seek(0, SEEK_SET) != 0 || !file_.Write(header.data(), header.size());
  if (failed_) {
    file_.Abandon();
    return false;
  }
  failed_ = !file_.Commit();
  return !failed_;
}

void WavWriter::Abandon() {
  file_.Abandon();
}
