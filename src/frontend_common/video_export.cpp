/*
 * Renders the replay of a trace into a video. ExportVideo loads the trace, finds out how many
 * frames to show, and only then lets Encode open the encoder and run the replay, because the
 * progress and the stopping point both depend on that total. During the run the game's observer
 * passes each presented picture, with the sound of its frame time, to the encoder, and sets
 * StopPlay on an error, a cancel or the last frame.
 */
#include "frontend_common/video_export.h"

#include <algorithm>
#include <memory>
#include <span>
#include <vector>

#include "frontend_common/replay_run.h"
#include "game/game.h"
#include "platform/offline_sound.h"
#include "platform/soundfont.h"
#include "play/driver.h"
#include "ports/frame_observer.h"
#include "records/sound_settings.h"
#include "records/trace_file.h"
#include "replay_host/headless_host.h"
#include "sound/effect_sound.h"
#include "world/stage_script.h"

namespace {

ReplayRun JobRun(const VideoJob& job) {
  return ReplayRun(job.programDir, job.dataDir, job.practice);
}

// Counts the frames of a replay, ending it at the limit.
class FrameCounter : public FrameObserver {
 public:
  explicit FrameCounter(long limit) : limit_(limit) {}
  void PassStarted(Game&) override {}
  void FramePresented(Game& g) override {
    // The count rises before the test, so with a limit of 3 the third frame ends the replay; a
    // negative limit never does.
    if (++frames >= limit_ && limit_ >= 0) g.s.StopPlay = true;
  }
  long frames = 0;

 private:
  long limit_;
};

// A trace with a replay block says how many frames it shows; any other is replayed once to count.
long FramesOfReplay(const VideoJob& job, const Game& loaded) {
  long frames = 0;
  if (loaded.replay.channels) {
    frames = ShownFrames(*loaded.replay.channels);
  } else {
    // The counting replay runs on a second game, so the one already loaded is still unplayed when
    // Encode runs it.
    ReplayRun dry = JobRun(job);
    std::string ignored;
    dry.Load(job.traceFile, ignored);
    FrameCounter counter(job.frameLimit);
    dry.game->observer = &counter;
    dry.Run();
    frames = counter.frames;
  }
  // With 500 frames shown, a limit of 200 gives 200, while 900 or -1 gives 500.
  return job.frameLimit >= 0 ? std::min(frames, job.frameLimit) : frames;
}

// Hands every presented frame and its sound to the encoder.
class VideoFrames : public FrameObserver {
 public:
  VideoFrames(VideoEncoder& encoder, OfflineSound& sound, const VideoJob& job, long total,
              const VideoProgress& progress)
      : encoder_(encoder), sound_(sound), job_(job), total_(total), progress_(progress) {}

  void PassStarted(Game&) override {}
  void FramePresented(Game& g) override {
    ++frames_;
    const std::span<const int16_t> samples = sound_.FramePassedInt16(job_.video.frameTimeMs);
    // The span counts single values and AddSound is given pairs, hence the half. When either call
    // fails, its message stays in `error` and the progress call is skipped.
    if (!encoder_.AddFrame(g.display.BackBuffer.data(), g.display.PaletteEntries.data(), error) ||
        !encoder_.AddSound(samples.data(), samples.size() / 2, error)) {
      g.s.StopPlay = true;
      return;
    }
    if (progress_ && !progress_(frames_, total_)) {
      cancelled = true;
      g.s.StopPlay = true;
    }
    if (frames_ >= total_) g.s.StopPlay = true;
  }

  std::string error;
  bool cancelled = false;

 private:
  VideoEncoder& encoder_;
  OfflineSound& sound_;
  const VideoJob& job_;
  long total_;
  long frames_ = 0;
  const VideoProgress& progress_;
};

// The replay's frames into a new encoder, finished when all went well.
bool Encode(ReplayRun& run, const VideoJob& job, long total, const VideoProgress& progress,
            VideoEncoder& encoder, std::string& error) {
  VideoSettings settings = job.video;
  // The encoder has to be opened with the rate OfflineSound renders at, whatever rate the job's
  // settings carry.
  settings.soundRate = OfflineSound::kRate;
  if (!encoder.Open(settings, error)) return false;
  try {
    std::string warning;  // without a soundfont the music is silent, the effects are not
    const SoundSettings soundSettings = ReadSoundSettings(ReadGameSettings(run.game->records));
    OfflineSound sound(*run.game, FindSoundfont(soundSettings.SoundFont), warning);
    ApplySoundSettings(run.game->sound.volumes, run.launcher, run.game->s.MusicOff, soundSettings);
    VideoFrames frames(encoder, sound, job, total, progress);
    run.game->observer = &frames;
    run.Run();
    error = frames.error;
    // Finish runs only after a replay without error or cancel. A cancel returns false with `error`
    // still empty, which is how the caller tells it from a failure.
    return error.empty() && !frames.cancelled && encoder.Finish(error);
  } catch (const SoundError& failure) {
    error = failure.what();
  } catch (const ProcessEnded&) {
    error = "the replay ended the game";
  }
  return false;
}

}  // namespace

bool ExportVideo(const VideoJob& job, const VideoProgress& progress, std::string& error,
                 bool* outputFailed) {
  error.clear();
  ReplayRun run = JobRun(job);
  if (!run.Load(job.traceFile, error)) return false;
  const long total = FramesOfReplay(job, *run.game);
  VideoEncoder encoder;
  const bool made = Encode(run, job, total, progress, encoder, error);
  if (outputFailed) *outputFailed = !made && encoder.OutputFailed();
  return made;
}
