#pragma once

#include <array>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "video/video_plugin.h"

// Runs another encoder on a thread of its own, so that the caller's next
// frame (the replay, the music synthesiser) is made while this one is
// converted and encoded. Frames and sound are copied into a fixed ring of
// slots, which no frame allocates once the sound buffers have grown to a
// frame's samples; a full ring makes the caller wait. The encoder's first
// error is the answer to every later call.
class EncoderThread final : public VideoEncoderBackend {
 public:
  explicit EncoderThread(std::unique_ptr<VideoEncoderBackend> encoder);
  ~EncoderThread() override;

  bool Open(const VideoSettings& settings, std::string& error) override;
  bool AddFrame(const uint8_t* pixels, const PaletteEntry* palette, std::string& error) override;
  bool AddSound(const int16_t* samples, size_t frames, std::string& error) override;
  bool Finish(std::string& error) override;
  bool OutputFailed() const override;

 private:
  static constexpr size_t kSlots = 4;
  struct Slot {
    enum class Kind { Frame, Sound, End } kind = Kind::Frame;
    std::array<uint8_t, 640 * 480> pixels;
    std::array<PaletteEntry, 256> palette;
    std::vector<int16_t> samples;  // interleaved stereo
  };

  // The slot to fill next, once the thread has emptied it; null after an error.
  Slot* Reserve(std::string& error);
  void Publish();
  void Run();
  void Stop();

  std::unique_ptr<VideoEncoderBackend> encoder_;
  std::vector<Slot> slots_{kSlots};
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  size_t filled_ = 0;    // slots published, in all
  size_t consumed_ = 0;  // slots the thread has finished with
  bool failed_ = false;
  std::string error_;
  std::thread thread_;
};
