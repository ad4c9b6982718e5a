#include "video/encoder_thread.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// The encoder thread against an encoder that writes down what reaches it.

namespace {

struct Log {
  std::vector<std::string> calls;
  int failAt = -1;  // the call, counted from 0, that fails
};

class LoggingEncoder final : public VideoEncoderBackend {
 public:
  explicit LoggingEncoder(Log& log) : log_(log) {}
  bool Open(const VideoSettings& settings, std::string&) override {
    return Note("open " + settings.outFile);
  }
  bool AddFrame(const uint8_t* pixels, const PaletteEntry* palette, std::string& error) override {
    // A frame is told apart by its first and last pixel and a palette entry.
    return Note("frame " + std::to_string(pixels[0]) + " " + std::to_string(pixels[640 * 480 - 1]) +
                    " " + std::to_string(palette[255].red),
                error);
  }
  bool AddSound(const int16_t* samples, size_t frames, std::string& error) override {
    return Note("sound " + std::to_string(frames) + " " + std::to_string(samples[2 * frames - 1]),
                error);
  }
  bool Finish(std::string& error) override { return Note("finish", error); }
  // Every failure here is the output's.
  bool OutputFailed() const override { return failed_; }

 private:
  bool Note(const std::string& call) {
    std::string ignored;
    return Note(call, ignored);
  }
  bool Note(const std::string& call, std::string& error) {
    const bool fails = static_cast<int>(log_.calls.size()) == log_.failAt;
    log_.calls.push_back(call);
    if (fails) error = "disk full at " + call;
    failed_ = failed_ || fails;
    return !fails;
  }
  Log& log_;
  bool failed_ = false;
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
};

std::vector<std::string> Expected(int frames) {
  std::vector<std::string> calls = {"open out.mp4"};
  for (int n = 0; n < frames; ++n) {
    calls.push_back("frame " + std::to_string(n) + " " + std::to_string(n + 1) + " " +
                    std::to_string(2 * n));
    calls.push_back("sound " + std::to_string(2000 + n) + " " + std::to_string(-n));
  }
  return calls;
}

TEST(EncoderThread, PassesEveryCallOnInOrderWithItsOwnCopies) {
  Log log;
  Feed feed;
  std::string error;
  {
    EncoderThread encoder(std::make_unique<LoggingEncoder>(log));
    ASSERT_TRUE(encoder.Open({"out.mp4"}, error)) << error;
    for (int n = 0; n < 40; ++n) ASSERT_TRUE(feed.Frame(encoder, n, error)) << error;
    ASSERT_TRUE(encoder.Finish(error)) << error;
    EXPECT_FALSE(encoder.OutputFailed());
  }
  std::vector<std::string> want = Expected(40);
  want.push_back("finish");
  EXPECT_EQ(log.calls, want);
}

// Given up before Finish: what was queued still reaches the encoder, which is
// then destroyed unfinished (it removes its part-written file).
TEST(EncoderThread, AnEncoderGivenUpGetsWhatWasQueuedButNoFinish) {
  Log log;
  Feed feed;
  std::string error;
  {
    EncoderThread encoder(std::make_unique<LoggingEncoder>(log));
    ASSERT_TRUE(encoder.Open({"out.mp4"}, error));
    for (int n = 0; n < 6; ++n) ASSERT_TRUE(feed.Frame(encoder, n, error));
  }
  EXPECT_EQ(log.calls, Expected(6));
}

// The encoder's error comes back from a later call and from Finish, and
// nothing more reaches the encoder after it.
TEST(EncoderThread, TheFirstErrorAnswersEveryLaterCall) {
  for (int failAt : {1, 2, 9}) {
    Log log;
    log.failAt = failAt;
    Feed feed;
    std::string error;
    EncoderThread encoder(std::make_unique<LoggingEncoder>(log));
    ASSERT_TRUE(encoder.Open({"out.mp4"}, error));
    bool refused = false;
    for (int n = 0; n < 40 && !refused; ++n) refused = !feed.Frame(encoder, n, error);
    EXPECT_TRUE(refused) << "failing call " << failAt;
    EXPECT_EQ(error, "disk full at " + log.calls.at(failAt));
    std::string finished;
    EXPECT_FALSE(encoder.Finish(finished));
    EXPECT_EQ(finished, error);
    EXPECT_TRUE(encoder.OutputFailed()) << "failing call " << failAt;
    EXPECT_EQ(log.calls.size(), static_cast<size_t>(failAt + 1)) << "failing call " << failAt;
  }
}

TEST(EncoderThread, AnEncoderThatCannotOpenStartsNoThread) {
  Log log;
  log.failAt = 0;
  std::string error;
  EncoderThread encoder(std::make_unique<LoggingEncoder>(log));
  EXPECT_FALSE(encoder.Open({"out.mp4"}, error));
  EXPECT_EQ(log.calls, std::vector<std::string>{"open out.mp4"});
}

}  // namespace
