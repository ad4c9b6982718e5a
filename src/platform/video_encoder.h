#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "ports/presenter.h"
#include "video/video_plugin.h"

// The container and codecs of an output name; false for an unknown extension.
bool KnownVideoExtension(const std::string& outFile);

// Whether the video plugin can be loaded; false with the reason when not.
// The first call loads it; it stays loaded for the rest of the process.
bool VideoPluginAvailable(std::string& error);

// Writes a video through the video plugin, which holds FFmpeg's libraries. A
// video that fails or is given up (the encoder destroyed before Finish)
// leaves nothing behind.
class VideoEncoder {
 public:
  VideoEncoder();
  ~VideoEncoder();
  VideoEncoder(const VideoEncoder&) = delete;
  VideoEncoder& operator=(const VideoEncoder&) = delete;

  // Loads the plugin if need be; false with the reason when it is missing.
  bool Open(const VideoSettings& settings, std::string& error);
  // One frame of 640x480 palette indexes, shown for the frame time.
  bool AddFrame(const uint8_t* pixels, const PaletteEntry* palette, std::string& error);
  // Interleaved stereo samples at the settings' sound rate.
  bool AddSound(const int16_t* samples, size_t frames, std::string& error);
  bool Finish(std::string& error);
  // The failure was the output file's: it could not be made or written whole.
  bool OutputFailed() const;

 private:
  std::unique_ptr<VideoEncoderBackend> backend_;
};
