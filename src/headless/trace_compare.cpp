/*
 * Replays two traces and compares them through the state line of each presented frame.
 * CompareTraces first runs both without keeping pictures, which is enough to find where they part.
 * Only when they differ and a video is wanted does it run both again, this time keeping the frames
 * around that point. ReplayWatcher fills a Replayed during each run; the reporting and video
 * functions then match the two plays by frame index.
 */
#include "headless/trace_compare.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

#include "frontend_common/replay_run.h"
#include "headless/state_log_line.h"
#include "platform/video_encoder.h"
#include "ports/frame_observer.h"

namespace {

// Each play takes a quarter of the video's picture, side by side in its middle band.
constexpr int kHalfWidth = kScreenWidth / 2;
constexpr int kHalfHeight = kScreenHeight / 2;
// Leaves equal margins above and below: a screen 400 rows high would put the band on rows 100 to
// 299.
constexpr int kBandTop = (kScreenHeight - kHalfHeight) / 2;

using HalfPicture = std::array<uint8_t, kHalfWidth * kHalfHeight>;

// What one replay showed: every frame's state line, and the pictures of the
// frames a video needs, halved.
struct Replayed {
  std::vector<std::string> lines;
  // Grows in step with palettes, one entry in each for every frame kept, so one index serves both.
  // It counts from the first kept frame, unlike the index into lines.
  std::vector<HalfPicture> pictures;
  std::vector<std::array<PaletteEntry, 256>> palettes;
};

class ReplayWatcher : public FrameObserver {
 public:
  ReplayWatcher(Replayed& out, long pictureFrom, long pictureTo)
      : out_(out), from_(pictureFrom), to_(pictureTo) {}
  void PassStarted(Game&) override {}
  void FramePresented(Game& g) override {
    // The size before the push is this frame's index from 0. The range excludes its end, so 0 to 0
    // keeps no picture.
    const long index = static_cast<long>(out_.lines.size());
    out_.lines.push_back(StateLogLine(g));
    if (index >= from_ && index < to_) KeepPicture(g);
  }

 private:
  void KeepPicture(const Game& g) {
    HalfPicture& half = out_.pictures.emplace_back();
    for (int y = 0; y < kHalfHeight; ++y) {
      for (int x = 0; x < kHalfWidth; ++x) {
        // Takes every second pixel of every second row. Averaging would not work, since the bytes
        // are palette indices and a mean of two would name an unrelated colour.
        half[y * kHalfWidth + x] = g.display.BackBuffer[(2 * y) * kScreenWidth + 2 * x];
      }
    }
    out_.palettes.push_back(g.display.PaletteEntries);
  }

  Replayed& out_;
  long from_, to_;
};

bool Replay(const CompareJob& job, const std::string& file, long pictureFrom, long pictureTo,
            Replayed& out) {
  ReplayRun run(job.programDir, job.dataDir, job.practice);
  std::string error;
  if (!run.Load(file, error)) {
    std::fprintf(stderr, "tessara: %s\n", error.c_str());
    return false;
  }
  ReplayWatcher watcher(out, pictureFrom, pictureTo);
  run.game->observer = &watcher;
  try {
    run.Run();
  } catch (const ProcessEnded&) {
    std::fprintf(stderr, "tessara: the replay of %s ended the game\n", file.c_str());
    return false;
  }
  return true;
}

// The index of the first frame whose lines differ, or one ends before the other; -1 for none.
long FirstDifference(const Replayed& a, const Replayed& b) {
  // Given both ends, std::mismatch stops at the shorter play. If A has 3 lines and B starts with
  // the same 3 but has 5, the result is 3; only equal lengths with equal lines give -1.
  const auto [at, _] =
      std::mismatch(a.lines.begin(), a.lines.end(), b.lines.begin(), b.lines.end());
  if (at == a.lines.end() && a.lines.size() == b.lines.size()) return -1;
  return static_cast<long>(at - a.lines.begin());
}

std::string FrameNoOf(const std::string& line) {
  return line.substr(0, line.find(','));
}

void ReportDifference(const Replayed& a, const Replayed& b, long index) {
  const auto lineAt = [index](const Replayed& r) {
    return index < static_cast<long>(r.lines.size()) ? r.lines[index] : std::string("(ended)");
  };
  // When A has already ended, B must have a line at this index, because FirstDifference returns no
  // index beyond the longer play.
  const std::string& shown =
      index < static_cast<long>(a.lines.size()) ? a.lines[index] : b.lines[index];
  std::printf("first difference at frame %s (presented frame %ld)\nA: %s\nB: %s\n",
              FrameNoOf(shown).c_str(), index + 1, lineAt(a).c_str(), lineAt(b).c_str());
}

void PutHalf(std::array<uint8_t, kScreenPixels>& frame, const HalfPicture& half, int left) {
  for (int y = 0; y < kHalfHeight; ++y) {
    std::copy_n(half.begin() + y * kHalfWidth, kHalfWidth,
                frame.begin() + (kBandTop + y) * kScreenWidth + left);
  }
}

// Both plays side by side over the frames kept; a play that has ended stays black.
bool WriteSideBySide(const CompareJob& job, const Replayed& a, const Replayed& b) {
  VideoSettings settings;
  settings.outFile = job.videoFile;
  settings.scale = job.videoScale;
  settings.frameTimeMs = job.frameTimeMs;
  VideoEncoder encoder;
  std::string error;
  bool made = encoder.Open(settings, error);
  const size_t frames = std::max(a.pictures.size(), b.pictures.size());
  // Once a call fails, made stays false and no further encoder call runs, so error keeps the first
  // failure's message.
  for (size_t i = 0; made && i < frames; ++i) {
    std::array<uint8_t, kScreenPixels> frame{};
    if (i < a.pictures.size()) PutHalf(frame, a.pictures[i], 0);
    if (i < b.pictures.size()) PutHalf(frame, b.pictures[i], kHalfWidth);
    // A video frame carries one palette for both halves: A's while A still has pictures, then B's.
    const auto& palette = i < a.palettes.size() ? a.palettes[i] : b.palettes[i];
    made = encoder.AddFrame(frame.data(), palette.data(), error);
  }
  made = made && encoder.Finish(error);
  if (!made) std::fprintf(stderr, "tessara: %s\n", error.c_str());
  return made;
}

}  // namespace

int CompareTraces(const CompareJob& job) {
  Replayed a, b;
  if (!Replay(job, job.fileA, 0, 0, a) || !Replay(job, job.fileB, 0, 0, b)) return 2;
  const long index = FirstDifference(a, b);
  if (index < 0) {
    std::printf("no difference in %zu frames\n", a.lines.size());
    return 0;
  }
  ReportDifference(a, b, index);
  if (job.videoFile.empty()) return 1;
  // Whole frames only: 2000 / 45 gives 44. The lower bound of 1 keeps a frame time of 0 from
  // dividing by zero.
  const long twoSeconds = 2000 / std::max(job.frameTimeMs, 1);
  // The end is exclusive, hence the + 1. A difference at index 10 with 44 frames either side gives
  // 0 to 55, reported below as frames 1 to 55.
  const long from = std::max(0L, index - twoSeconds), to = index + twoSeconds + 1;
  Replayed pictureA, pictureB;
  if (!Replay(job, job.fileA, from, to, pictureA) || !Replay(job, job.fileB, from, to, pictureB) ||
      !WriteSideBySide(job, pictureA, pictureB)) {
    return 2;
  }
  std::printf("%s: frames %ld to %ld side by side\n", job.videoFile.c_str(), from + 1, to);
  return 1;
}
