#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "ports/file_io.h"

// A 16-bit stereo PCM WAV file written as it grows; the sizes in its header
// are filled in by Close, which alone gives the file its name: a file never
// closed (a failed write, an interrupted run) leaves nothing behind.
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
  // Gives the file up: nothing is left at the path.
  void Abandon();

 private:
  OutputFile file_;
  int rate_ = 0;
  uint64_t dataBytes_ = 0;
  bool failed_ = false;
};
