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

// Runs another encoder on threads of its own, one for the pictures and one for
// the sound, so that the caller's next frame (the replay, the music
// synthesiser) is made while this one is converted and encoded, and the sound
// is coded beside the picture rather than between two. The encoder is given
// AddFrame and AddSound from the two threads at once, each kind in the order
// the caller gave it. Frames and sound are copied into fixed rings of slots,
// which no frame allocates once the sound buffers have grown to a frame's
// samples; a full ring makes the caller wait. The encoder's first error is
// the answer to every later call, and after it neither thread calls again.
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
  struct Picture {
    std::array<uint8_t, 640 * 480> pixels;
    std::array<PaletteEntry, 256> palette;
  };
  struct Sound {
    std::vector<int16_t> samples;  // interleaved stereo
  };
  // A ring of slots that one thread empties in the order they were filled.
  template <typename Slot>
  struct Lane {
    std::vector<Slot> slots = std::vector<Slot>(kSlots);
    size_t filled = 0;     // slots published, in all
    size_t consumed = 0;   // slots the thread has finished with
    bool closing = false;  // the thread ends once the ring is empty
    std::thread thread;
  };

  // The slot of `lane` to fill next, once its thread has emptied it; null after an error.
  template <typename Slot>
  Slot* Reserve(Lane<Slot>& lane, std::string& error);
  template <typename Slot>
  void Publish(Lane<Slot>& lane);
  // Hands each published slot to `encode` until the lane closes or a call fails.
  template <typename Slot, typename Encode>
  void Run(Lane<Slot>& lane, Encode encode);
  template <typename Slot>
  void Close(Lane<Slot>& lane);
  void Stop();

  std::unique_ptr<VideoEncoderBackend> encoder_;
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  Lane<Picture> pictures_;
  Lane<Sound> sounds_;
  int running_ = 0;  // threads that may still call the encoder
  bool failed_ = false;
  std::string error_;
};
