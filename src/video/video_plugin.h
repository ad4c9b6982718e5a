#pragma once

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <string>

#include "ports/presenter.h"

// The video plugin's side of the program: FFmpeg's libraries are loaded only
// with the plugin, when a video is made, never when the game starts.

struct VideoSettings {
  std::string outFile;  // .mp4 (H.264, AAC), .webm (VP9, Opus) or .mkv (FFV1, FLAC)
  int scale = 2;        // whole-number factor of the 640x480 picture, nearest neighbour
  int frameTimeMs = 45;
  int soundRate = 0;  // rate of the stereo samples given to AddSound; 0: no sound stream
};

// The output extensions, in the order of the plugin's containers.
inline constexpr const char* kVideoExtensions[] = {".mp4", ".webm", ".mkv"};

// The container of an output name (its extension, in any case) as an index
// into kVideoExtensions; -1 for another extension.
inline int VideoContainerIndex(const std::string& outFile) {
  std::string ext = std::filesystem::path(outFile).extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (size_t i = 0; i < std::size(kVideoExtensions); ++i) {
    if (ext == kVideoExtensions[i]) return static_cast<int>(i);
  }
  return -1;
}

// The encoder inside the plugin, behind the program's VideoEncoder.
class VideoEncoderBackend {
 public:
  virtual ~VideoEncoderBackend() = default;
  virtual bool Open(const VideoSettings& settings, std::string& error) = 0;
  virtual bool AddFrame(const uint8_t* pixels, const PaletteEntry* palette, std::string& error) = 0;
  virtual bool AddSound(const int16_t* samples, size_t frames, std::string& error) = 0;
  virtual bool Finish(std::string& error) = 0;
  // The failure was the output file's: it could not be made or written whole.
  virtual bool OutputFailed() const = 0;
};

// The plugin's file, and its one entry point, looked up by name: a new
// encoder that the caller owns.
inline constexpr const char* kVideoPluginFile = "tessara-video.so";
inline constexpr const char* kVideoPluginEntry = "TessaraNewVideoEncoder";
using NewVideoEncoderFunction = VideoEncoderBackend* (*)();
