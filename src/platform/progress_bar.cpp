/*
 * Measures a job's pace from its start and redraws one terminal line with it. Show marks the line
 * as drawn, and Finish goes through Abandon, which ends that line before the closing text is
 * printed. Without a terminal Show returns early, so no stray newline is written.
 */
#include "platform/progress_bar.h"

#include <unistd.h>

#include <algorithm>

namespace {

constexpr int kBarWidth = 30;

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

ProgressPace PaceOf(long done, long total, double seconds) {
  // Keeps both divisions from zero; 100 of 300 done in 4 s gives a rate of 25 and 8 s left.
  if (done <= 0 || seconds <= 0) return {};
  const double rate = static_cast<double>(done) / seconds;
  return {rate, static_cast<double>(std::max(total - done, 0L)) / rate};
}

ProgressBar::ProgressBar(std::FILE* out)
    : out_(out),
      terminal_(isatty(fileno(out)) == 1),
      start_(std::chrono::steady_clock::now()),
      lastDraw_(start_) {}

void ProgressBar::Show(long done, long total) {
  if (!terminal_ || total <= 0) return;
  const auto now = std::chrono::steady_clock::now();
  // The limit is waived for the first draw and once done reaches total, so the full bar is shown.
  if (done < total && drawn_ && now - lastDraw_ < std::chrono::milliseconds(100)) return;
  lastDraw_ = now;
  drawn_ = true;
  const ProgressPace pace = PaceOf(done, total, SecondsSince(start_));
  // Multiplying before dividing matters in whole numbers: 50 of 200 fills 7 of the 30 places.
  const int filled = static_cast<int>(kBarWidth * done / total);
  std::string bar(static_cast<size_t>(filled), '#');
  bar.resize(kBarWidth, '-');
  std::fprintf(out_, "\r[%s] %ld/%ld frames, %.0f frames/s, %.0f s left ", bar.c_str(), done, total,
               pace.framesPerSecond, pace.secondsLeft);
  std::fflush(out_);
}

void ProgressBar::Finish(const std::string& what, long frames) {
  Abandon();
  const double elapsed = SecondsSince(start_);
  std::fprintf(out_, "tessara: wrote %s: %ld frames in %.1f s (%.0f frames/s)\n", what.c_str(),
               frames, elapsed, elapsed > 0 ? frames / elapsed : 0.0);
}

void ProgressBar::Abandon() {
  if (drawn_) std::fputc('\n', out_);
  drawn_ = false;
}
