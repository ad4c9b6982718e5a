#include "audio/wav_writer.h"

#include <array>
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
  out.Put32(dataBytes + kHeaderBytes - 8);
  out.PutTag("WAVE");
  out.PutTag("fmt ");
  out.Put32(16);
  out.Put16(1);
  out.Put16(kChannels);
  out.Put32(static_cast<uint32_t>(rate));
  out.Put32(static_cast<uint32_t>(rate * kChannels * kBytesPerSample));
  out.Put16(kChannels * kBytesPerSample);
  out.Put16(8 * kBytesPerSample);
  out.PutTag("data");
  out.Put32(dataBytes);
  return header;
}

}  // namespace

WavWriter::~WavWriter() {
  Close();
}

bool WavWriter::Open(const std::string& path, int rate) {
  Close();
  file_ = std::fopen(path.c_str(), "wb");
  if (file_ == nullptr) return false;
  dataBytes_ = 0;
  failed_ = false;
  const auto header = Header(rate, 0);
  failed_ = std::fwrite(header.data(), 1, header.size(), file_) != header.size();
  rate_ = rate;
  return !failed_;
}

bool WavWriter::Append(std::span<const int16_t> samples) {
  if (file_ == nullptr || failed_) return false;
  if (dataBytes_ + samples.size_bytes() > kMaxDataBytes) return !(failed_ = true);
  std::vector<uint8_t> bytes(samples.size_bytes());
  ByteWriter out(bytes.data());
  for (int16_t sample : samples) out.Put16(static_cast<uint16_t>(sample));
  failed_ = std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size();
  dataBytes_ += bytes.size();
  return !failed_;
}

bool WavWriter::Close() {
  if (file_ == nullptr) return !failed_;
  if (!failed_) {
    const auto header = Header(rate_, static_cast<uint32_t>(dataBytes_));
    failed_ = std::fseek(file_, 0, SEEK_SET) != 0 ||
              std::fwrite(header.data(), 1, header.size(), file_) != header.size();
  }
  failed_ = std::fclose(file_) != 0 || failed_;
  file_ = nullptr;
  return !failed_;
}
