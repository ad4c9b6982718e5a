// Videos of replays: the lossless one decoded and compared pixel for pixel with
// the frames --png writes, every container's streams and length, and the ways
// an export can fail without leaving a file behind.
#include "frontend_common/video_export.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "support/run_headless.h"
#include "support/test_support.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace {

// Length of the recorded trace, and so the number of pictures each full replay of it must give.
constexpr int kFrames = 60;

// FFmpeg's closing and freeing calls take the address of a pointer and set it to null. The
// deleters pass the address of their own parameter, as unique_ptr has no pointer to lend.
struct FormatCloser {
  void operator()(AVFormatContext* f) const { avformat_close_input(&f); }
};
struct CodecFreer {
  void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct FrameFreer {
  void operator()(AVFrame* f) const { av_frame_free(&f); }
};
using FramePtr = std::unique_ptr<AVFrame, FrameFreer>;

// Every picture of the first video stream of a file (a PNG is a one-picture file).
std::vector<FramePtr> DecodePictures(const std::string& path) {
  std::vector<FramePtr> pictures;
  AVFormatContext* raw = nullptr;
  // On failure FFmpeg frees the context itself, so ownership is taken only after a successful
  // open. The caller sees a failure as an empty or short list.
  if (avformat_open_input(&raw, path.c_str(), nullptr, nullptr) < 0) return pictures;
  std::unique_ptr<AVFormatContext, FormatCloser> format(raw);
  avformat_find_stream_info(raw, nullptr);
  const int stream = av_find_best_stream(raw, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
  if (stream < 0) return pictures;
  const AVCodecParameters* par = raw->streams[stream]->codecpar;
  std::unique_ptr<AVCodecContext, CodecFreer> codec(
      avcodec_alloc_context3(avcodec_find_decoder(par->codec_id)));
  avcodec_parameters_to_context(codec.get(), par);
  if (avcodec_open2(codec.get(), codec->codec, nullptr) < 0) return pictures;
  AVPacket* packet = av_packet_alloc();
  // One packet may yield no picture or several, so this takes pictures until the decoder has none
  // ready. Each one is moved into the list, and the loop then needs a newly allocated frame.
  auto receive = [&] {
    for (FramePtr frame(av_frame_alloc()); avcodec_receive_frame(codec.get(), frame.get()) == 0;
         frame.reset(av_frame_alloc())) {
      pictures.push_back(std::move(frame));
    }
  };
  while (av_read_frame(raw, packet) >= 0) {
    if (packet->stream_index == stream) avcodec_send_packet(codec.get(), packet);
    // The packet is reused for the next read, so its data has to be released first, also for
    // packets of other streams.
    av_packet_unref(packet);
    receive();
  }
  // A null packet tells the decoder that the input has ended, and it hands out the pictures it was
  // still holding. Without this the last frames could be missing from the count.
  avcodec_send_packet(codec.get(), nullptr);
  receive();
  av_packet_free(&packet);
  return pictures;
}

// The colour of a palette PNG's pixel as 0xRRGGBB.
uint32_t PngColour(const AVFrame& png, int x, int y) {
  // Rows are linesize bytes apart, which can be more than the width because of padding.
  const uint8_t index = png.data[0][y * png.linesize[0] + x];
  // The second plane is the palette, one 32-bit colour per index with alpha in the top byte; the
  // mask drops the alpha so the result compares with VideoColour.
  return reinterpret_cast<const uint32_t*>(png.data[1])[index] & 0xFFFFFF;
}

// Expects BGR0, four bytes per pixel with blue first: the bytes 10 20 30 00 (hex) give 0x302010.
uint32_t VideoColour(const AVFrame& video, int x, int y) {
  const uint8_t* p = video.data[0] + y * video.linesize[0] + 4 * x;
  return uint32_t{p[2]} << 16 | uint32_t{p[1]} << 8 | p[0];
}

class VideoExportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(RunTessara({"--frames", std::to_string(kFrames), "--keys",
                          std::string(TESSARA_SOURCE_DIR) + "/tests/data/clear_stage.keys",
                          "--save-trace", trace}),
              0);
  }
  // Must stay above `trace`, whose initial value uses it; members are initialised in the order
  // they are declared.
  std::string dir = MakeTempDir();
  std::string trace = dir + "/short.tr";
};

TEST_F(VideoExportTest, LosslessVideoHoldsEveryFrameThatPngWritesScaled) {
  ASSERT_EQ(RunTessara({"--trace", trace, "--png", dir + "/png"}), 0);
  ASSERT_EQ(RunTessara({"--trace", trace, "--video", dir + "/v.mkv", "--video-scale", "2"}), 0);
  const std::vector<FramePtr> video = DecodePictures(dir + "/v.mkv");
  ASSERT_EQ(video.size(), static_cast<size_t>(kFrames));
  for (int f = 0; f < kFrames; ++f) {
    char name[32];
    // The PNG files count from 1, so the picture at index 0 belongs to frame_000001.png.
    std::snprintf(name, sizeof name, "/png/frame_%06d.png", f + 1);
    const std::vector<FramePtr> png = DecodePictures(dir + name);
    ASSERT_EQ(png.size(), 1u) << name;
    // The two colour readers rely on exactly these pixel layouts, and the loops on this size, so a
    // mismatch ends the test before any pixel is read.
    ASSERT_EQ(png[0]->format, AV_PIX_FMT_PAL8);
    ASSERT_EQ(video[f]->format, AV_PIX_FMT_BGR0);
    ASSERT_EQ(video[f]->width, 1280);
    ASSERT_EQ(video[f]->height, 960);
    // Differences are counted so that a bad frame gives one report, not up to 1,228,800.
    int wrong = 0;
    for (int y = 0; y < 960; ++y) {
      for (int x = 0; x < 1280; ++x) {
        // At scale 2 each PNG pixel covers a 2 by 2 block: video columns 0 and 1 map to PNG column
        // 0, and column 1279 to 639.
        wrong += VideoColour(*video[f], x, y) != PngColour(*png[0], x / 2, y / 2);
      }
    }
    EXPECT_EQ(wrong, 0) << "frame " << f + 1;
  }
}

TEST_F(VideoExportTest, EveryContainerHasItsStreamsAndLastsFramesTimesFrameTime) {
  struct Case {
    const char* file;
    const char* speed;
    const char* streams;
  };
  // `speed` is the frame time in milliseconds, different for each container so that a fixed rate
  // would be noticed. `streams` is ffprobe's output, video codec first.
  const Case cases[] = {{"v.mkv", "45", "ffv1\nflac\n"},
                        {"v.mp4", "40", "h264\naac\n"},
                        {"v.webm", "30", "vp9\nopus\n"}};
  for (const Case& c : cases) {
    const std::string out = dir + "/" + c.file;
    ASSERT_EQ(
        RunTessara({"--trace", trace, "--video", out, "--video-scale", "1", "--speed", c.speed}), 0)
        << c.file;
    EXPECT_EQ(RunCommand("ffprobe -v error -show_entries stream=codec_name -of csv=p=0 " + out).out,
              c.streams);
    const double seconds = std::stod(
        RunCommand("ffprobe -v error -show_entries format=duration -of csv=p=0 " + out).out);
    const double frameTime = std::stod(c.speed) / 1000.0;
    // The length may be off by one frame at most: for the mp4, 60 frames of 0.04 s make 2.4 s, so
    // 2.36 to 2.44 passes.
    EXPECT_LE(std::fabs(seconds - kFrames * frameTime), frameTime) << c.file << ": " << seconds;
  }
}

TEST_F(VideoExportTest, FailedOrCancelledExportLeavesNoFile) {
  std::vector<unsigned char> bytes = ReadBytes(trace);
  // One missing byte at the end is enough for the trace to be refused.
  bytes.pop_back();
  WriteBytes(dir + "/cut.tr", bytes);
  const std::string out = dir + "/v.mp4";
  // Status 1 is expected for the cut trace and the .avi name; status 2 for the missing folder, the
  // scale of 5 and the absent --trace.
  EXPECT_EQ(RunTessara({"--trace", dir + "/cut.tr", "--video", out}), 1);
  EXPECT_EQ(RunTessara({"--trace", trace, "--video", dir + "/no/such/dir/v.mp4"}), 2);
  EXPECT_EQ(RunTessara({"--trace", trace, "--video", dir + "/v.avi"}), 1);
  EXPECT_EQ(RunTessara({"--trace", trace, "--video", out, "--video-scale", "5"}), 2);
  EXPECT_EQ(RunTessara({"--video", out}), 2);

  VideoJob job;
  job.traceFile = trace;
  job.video.outFile = out;
  job.video.scale = 1;
  // Starts non-empty to show that ExportVideo clears it: a cancelled export returns false with no
  // message, which is how a caller tells it from a failed one.
  std::string error = "stale";
  EXPECT_FALSE(ExportVideo(
      job, [](long done, long) { return done < 10; }, error));
  EXPECT_EQ(error, "");
  // Checks the whole folder, not just the output name, so a partial file left under another name
  // is found too. Only short.tr and cut.tr may remain.
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    EXPECT_TRUE(entry.path().extension() == ".tr") << entry.path();
  }
}

}  // namespace
