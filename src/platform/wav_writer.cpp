/*
 * Writes 16-bit stereo PCM to a WAV file whose length is not known at the start. Open writes a
 * header with a data size of zero, Append adds samples and counts their bytes, and Close goes back
 * to write the header again with the real size. The first failure sticks: later appends are
 * refused and Close reports it.
 */
#include "platform/wav_writer.h"

#include <vector>

namespace {

constexpr int kChannels = 2;
constexpr int kBytesPerSample = 2;
constexpr long kHeaderBytes = 44;
// A RIFF size field holds 32 bits.
constexpr uint64_t kMaxDataBytes = 0xFFFFFFFFull - kHeaderBytes;

void Put16(std::vector<uint8_t>& out, uint32_t value) {
  out.push_back(static_cast<uint8_t>(value));
  out.push_back(static_cast<uint8_t>(value >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}

void PutTag(std::vector<uint8_t>& out, const char* tag) {
  out.insert(out.end(), tag, tag + 4);
}

std::vector<uint8_t> Header(int rate, uint32_t dataBytes) {
  std::vector<uint8_t> out;
  PutTag(out, "RIFF");
  // The RIFF size leaves out its own tag and size field, so 1000 data bytes give 1036.
  Put32(out, dataBytes + kHeaderBytes - 8);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put32(out, 16);
  Put16(out, 1);
  Put16(out, kChannels);
  Put32(out, static_cast<uint32_t>(rate));
  Put32(out, static_cast<uint32_t>(rate * kChannels * kBytesPerSample));
  Put16(out, kChannels * kBytesPerSample);
  Put16(out, 8 * kBytesPerSample);
  PutTag(out, "data");
  Put32(out, dataBytes);
  return out;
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
  const std::vector<uint8_t> header = Header(rate, 0);
  failed_ = std::fwrite(header.data(), 1, header.size(), file_) != header.size();
  rate_ = rate;
  return !failed_;
}

bool WavWriter::Append(std::span<const int16_t> samples) {
  if (file_ == nullptr || failed_) return false;
  // Checked before writing, so the byte count always fits the header's 32-bit fields.
  if (dataBytes_ + samples.size_bytes() > kMaxDataBytes) return !(failed_ = true);
  std::vector<uint8_t> bytes;
  bytes.reserve(samples.size_bytes());
  // Split into bytes, low one first, so the file is the same whatever the machine's byte order.
  for (int16_t sample : samples) Put16(bytes, static_cast<uint16_t>(sample));
  failed_ = std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size();
  dataBytes_ += bytes.size();
  return !failed_;
}

bool WavWriter::Close() {
  if (file_ == nullptr) return !failed_;
  if (!failed_) {
    const std::vector<uint8_t> header = Header(rate_, static_cast<uint32_t>(dataBytes_));
    failed_ = std::fseek(file_, 0, SEEK_SET) != 0 ||
              std::fwrite(header.data(), 1, header.size(), file_) != header.size();
  }
  // fclose comes first in the condition so that it runs even after a failure; it also flushes, and
  // may be what reveals a full disk.
  failed_ = std::fclose(file_) != 0 || failed_;
  file_ = nullptr;
  return !failed_;
}
