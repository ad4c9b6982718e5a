#pragma once

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>

// A 16-bit stereo PCM WAV file written as it grows; the sizes in its header
// are filled in by Close.
class WavWriter {
 public:
  WavWriter() = default;
  ~WavWriter();
  WavWriter(const WavWriter&) = delete;
  WavWriter& operator=(const WavWriter&) = delete;

  // False when the file cannot be created.
  bool Open(const std::string& path, int rate);
  // Interleaved stereo samples.
  bool Append(std::span<const int16_t> samples);
  // False when any write failed.
  bool Close();

 private:
  std::FILE* file_ = nullptr;
  int rate_ = 0;
  uint64_t dataBytes_ = 0;
  bool failed_ = false;
};
