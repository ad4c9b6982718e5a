#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "ports/presenter.h"

struct VideoSettings {
  std::string outFile;  // .mp4 (H.264, AAC), .webm (VP9, Opus) or .mkv (FFV1, FLAC)
  int scale = 2;        // whole-number factor of the 640x480 picture, nearest neighbour
  int frameTimeMs = 45;
  int soundRate = 0;  // rate of the stereo samples given to AddSound; 0: no sound stream
};

// The container and codecs of an output name; false for an unknown extension.
bool KnownVideoExtension(const std::string& outFile);

// Writes a video through FFmpeg's libraries into a temporary file beside the
// output, which only Finish moves into place: a video that fails or is given up
// (the encoder destroyed before Finish) leaves nothing behind.
class VideoEncoder {
 public:
  VideoEncoder();
  ~VideoEncoder();
  VideoEncoder(const VideoEncoder&) = delete;
  VideoEncoder& operator=(const VideoEncoder&) = delete;

  bool Open(const VideoSettings& settings, std::string& error);
  // One frame of 640x480 palette indexes, shown for the frame time.
  bool AddFrame(const uint8_t* pixels, const PaletteEntry* palette, std::string& error);
  // Interleaved stereo samples at the settings' sound rate.
  bool AddSound(const int16_t* samples, size_t frames, std::string& error);
  bool Finish(std::string& error);
  // The failure was the output file's: it could not be made or written whole.
  bool OutputFailed() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
