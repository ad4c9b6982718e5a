#include "video/encoder_thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// The encoder threads against an encoder that writes down what reaches it.
// Pictures and sound reach it on threads of their own, so each kind has its
// own list, which only that kind's thread writes.

namespace {

enum class Kind { Picture, Sound };

struct Log {
  std::vector<std::string> pictures, sounds;
  std::vector<std::string> others;  // Open and Finish, made on the caller's thread
  Kind failKind = Kind::Picture;
  int failAt = -1;  // the call of that kind, counted from 0, that fails
};

class LoggingEncoder : public VideoEncoderBackend {
 public:
  explicit LoggingEncoder(Log& log) : log_(log) {}
  bool Open(const VideoSettings& settings, std::string& error) override {
    log_.others.push_back("open " + settings.outFile);
    if (openFails) error = "cannot open";
    return !openFails;
  }
  bool AddFrame(const uint8_t* pixels, const PaletteEntry* palette, std::string& error) override {
    // A frame is told apart by its first and last pixel and a palette entry.
    return Note(Kind::Picture, log_.pictures,
                "frame " + std::to_string(pixels[0]) + " " + std::to_string(pixels[640 * 480 - 1]) +
                    " " + std::to_string(palette[255].red),
                error);
  }
  bool AddSound(const int16_t* samples, size_t frames, std::string& error) override {
    return Note(Kind::Sound, log_.sounds,
                "sound " + std::to_string(frames) + " " + std::to_string(samples[2 * frames - 1]),
                error);
  }
  bool Finish(std::string&) override {
    log_.others.push_back("finish");
    return true;
  }
  // Every failure here is the output's.
  bool OutputFailed() const override { return failed_; }

  bool openFails = false;

 private:
  bool Note(Kind kind, std::vector<std::string>& calls, const std::string& call,
            std::string& error) {
    const bool fails = kind == log_.failKind && static_cast<int>(calls.size()) == log_.failAt;
    calls.push_back(call);
    if (fails) {
      error = "disk full at " + call;
      failed_ = true;
    }
    return !fails;
  }
  Log& log_;
  std::atomic<bool> failed_ = false;
};

struct Feed {
  std::vector<uint8_t> pixels = std::vector<uint8_t>(640 * 480);
  std::vector<PaletteEntry> palette = std::vector<PaletteEntry>(256);
  std::vector<int16_t> samples = std::vector<int16_t>(2 * 2160);

  // Frame n and its sound, each made different from the one before: the
  // caller's buffers change as soon as a call returns, as the replay's do.
  bool Frame(VideoEncoderBackend& encoder, int n, std::string& error) {
    pixels.front() = static_cast<uint8_t>(n);
    pixels.back() = static_cast<uint8_t>(n + 1);
    palette[255].red = static_cast<uint8_t>(2 * n);
    const size_t frames = 2000 + static_cast<size_t>(n);
    samples[2 * frames - 1] = static_cast<int16_t>(-n);
    return encoder.AddFrame(pixels.data(), palette.data(), error) &&
           encoder.AddSound(samples.data(), frames, error);
  }
  // Frames 0 to count - 1 into a newly opened encoder.
  bool OpenAndFeed(VideoEncoderBackend& encoder, int count, std::string& error) {
    if (!encoder.Open({"out.mp4"}, error)) return false;
    for (int n = 0; n < count; ++n) {
      if (!Frame(encoder, n, error)) return false;
    }
    return true;
  }
};

std::vector<std::string> ExpectedPictures(int frames) {
  std::vector<std::string> calls;
  for (int n = 0; n < frames; ++n) {
    calls.push_back("frame " + std::to_string(n) + " " + std::to_string(n + 1) + " " +
                    std::to_string(2 * n));
  }
  return calls;
}

std::vector<std::string> ExpectedSounds(int frames) {
  std::vector<std::string> calls;
  for (int n = 0; n < frames; ++n)
    calls.push_back("sound " + std::to_string(2000 + n) + " " + std::to_string(-n));
  return calls;
}

// An encoder whose first picture waits for the first sound: were the two
// coded on one thread, one after the other, it would wait for ever (here, for
// the time limit) and say so.
class PictureAfterSound final : public LoggingEncoder {
 public:
  explicit PictureAfterSound(Log& log) : LoggingEncoder(log) {}
  bool AddFrame(const uint8_t* pixels, const PaletteEntry* palette, std::string& error) override {
    std::unique_lock lock(mutex_);
    if (!changed_.wait_for(lock, std::chrono::seconds(10), [this] { return sounds_ > 0; })) {
      error = "no sound was coded while the picture was";
      return false;
    }
    lock.unlock();
    return LoggingEncoder::AddFrame(pixels, palette, error);
  }
  bool AddSound(const int16_t* samples, size_t frames, std::string& error) override {
    const bool ok = LoggingEncoder::AddSound(samples, frames, error);
    {
      const std::lock_guard lock(mutex_);
      ++sounds_;
    }
    changed_.notify_all();
    return ok;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  int sounds_ = 0;
};

// Both encoders take every call in order; the second, whose pictures wait for
// a sound, shows that the sound is coded beside the picture.
TEST(EncoderThread, PassesEveryCallOnInOrderWithItsOwnCopies) {
  for (const bool pictureWaits : {false, true}) {
    Log log;
    Feed feed;
    std::string error;
    {
      std::unique_ptr<VideoEncoderBackend> logging;
      if (pictureWaits)
        logging = std::make_unique<PictureAfterSound>(log);
      else
        logging = std::make_unique<LoggingEncoder>(log);
      EncoderThread encoder(std::move(logging));
      ASSERT_TRUE(feed.OpenAndFeed(encoder, 40, error)) << error;
      ASSERT_TRUE(encoder.Finish(error)) << error;
      EXPECT_FALSE(encoder.OutputFailed());
    }
    EXPECT_EQ(log.pictures, ExpectedPictures(40)) << "picture waits: " << pictureWaits;
    EXPECT_EQ(log.sounds, ExpectedSounds(40)) << "picture waits: " << pictureWaits;
    EXPECT_EQ(log.others, (std::vector<std::string>{"open out.mp4", "finish"}));
  }
}

// Given up before Finish: what was queued still reaches the encoder, which is
// then destroyed unfinished (it removes its part-written file).
TEST(EncoderThread, AnEncoderGivenUpGetsWhatWasQueuedButNoFinish) {
  Log log;
  Feed feed;
  std::string error;
  {
    EncoderThread encoder(std::make_unique<LoggingEncoder>(log));
    ASSERT_TRUE(feed.OpenAndFeed(encoder, 6, error)) << error;
  }
  EXPECT_EQ(log.pictures, ExpectedPictures(6));
  EXPECT_EQ(log.sounds, ExpectedSounds(6));
  EXPECT_EQ(log.others, std::vector<std::string>{"open out.mp4"});
}

// The encoder's error, from either thread, comes back from a later call and
// from Finish; nothing more of that kind reaches the encoder after it, and the
// other kind stops within what the caller had queued.
TEST(EncoderThread, TheFirstErrorAnswersEveryLaterCall) {
  constexpr int kFrames = 40, kRing = 4;
  for (const auto& [kind, failAt] :
       {std::pair{Kind::Picture, 0}, {Kind::Sound, 0}, {Kind::Picture, 5}, {Kind::Sound, 9}}) {
    const std::string name =
        (kind == Kind::Picture ? "picture " : "sound ") + std::to_string(failAt);
    Log log;
    log.failKind = kind;
    log.failAt = failAt;
    Feed feed;
    std::string error;
    EncoderThread encoder(std::make_unique<LoggingEncoder>(log));
    ASSERT_TRUE(encoder.Open({"out.mp4"}, error));
    bool refused = false;
    for (int n = 0; n < kFrames && !refused; ++n) refused = !feed.Frame(encoder, n, error);
    EXPECT_TRUE(refused) << name;
    std::string finished;
    EXPECT_FALSE(encoder.Finish(finished)) << name;
    const std::vector<std::string>& failing = kind == Kind::Picture ? log.pictures : log.sounds;
    const std::vector<std::string>& other = kind == Kind::Picture ? log.sounds : log.pictures;
    ASSERT_EQ(failing.size(), static_cast<size_t>(failAt + 1)) << name;
    EXPECT_EQ(error, "disk full at " + failing.back()) << name;
    EXPECT_EQ(finished, error) << name;
    EXPECT_TRUE(encoder.OutputFailed()) << name;
    EXPECT_LE(other.size(), static_cast<size_t>(failAt + 1 + kRing)) << name;
    EXPECT_EQ(log.others, std::vector<std::string>{"open out.mp4"}) << name;
  }
}

TEST(EncoderThread, AnEncoderThatCannotOpenStartsNoThread) {
  Log log;
  auto logging = std::make_unique<LoggingEncoder>(log);
  logging->openFails = true;
  std::string error;
  EncoderThread encoder(std::move(logging));
  EXPECT_FALSE(encoder.Open({"out.mp4"}, error));
  EXPECT_EQ(error, "cannot open");
  EXPECT_FALSE(encoder.OutputFailed());
  EXPECT_EQ(log.others, std::vector<std::string>{"open out.mp4"});
  EXPECT_TRUE(log.pictures.empty() && log.sounds.empty());
}

}  // namespace
