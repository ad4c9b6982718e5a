#include "headless/headless_runner.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>

#include "frontend_common/command_line.h"
#include "frontend_common/headless_options.h"
#include "frontend_common/video_export.h"
#include "game/game.h"
#include "headless/frame_recorder.h"
#include "headless/headless_play_input.h"
#include "headless/headless_sound_file.h"
#include "headless/interruption.h"
#include "headless/scripted_play.h"
#include "headless/trace_compare.h"
#include "launcher/launcher.h"
#include "launcher/ranking_button.h"
#include "launcher/record_registration.h"
#include "platform/game_place.h"
#include "platform/instance_lock.h"
#include "platform/progress_bar.h"
#include "play/driver.h"
#include "play/training.h"
#include "ports/page_opener.h"
#include "records/record_file.h"
#include "records/replay_check.h"
#include "records/user_file.h"
#include "replay_host/headless_host.h"

namespace {

// Hands the ranking page to standard output instead of the desktop.
class PathPrinter : public PageOpener {
 public:
  bool OpenPage(const std::string& path) override {
    std::printf("%s\n", path.c_str());
    return true;
  }
};

// The ranking button without a window; its messages go to standard error.
int ExportRankingPage(Game& g) {
  LoadUserFile(g.records);
  PathPrinter printer;
  const ExportResult result = ExportRanking(g, printer);
  if (result == ExportResult::NoRecordFile) {
    std::fprintf(stderr, "tessara: no record file %s\n", RecordFileName(0).c_str());
  }
  return result == ExportResult::Opened ? 0 : 1;
}

// The program's own folder, or the working folder when the system does not say.
std::string ProgramFolder() {
  const std::string dir = FindProgramDir();
  return dir.empty() ? std::string(".") : dir;
}

// A run that writes a record or the ranking page into the game folder needs it
// to itself; a run that only plays writes no more than its settings, and skips
// even those while another copy holds the folder.
bool WritesIntoFolder(const HeadlessOptions& options) {
  return options.name.has_value() || options.exportRanking;
}

// The --png folder, made when missing; false when pictures cannot go there.
bool MakePictureFolder(const std::string& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  return !error && std::filesystem::is_directory(folder, error) &&
         ::access(folder.c_str(), W_OK | X_OK) == 0;
}

// The options of the command line, with the game folder made the working
// folder; nothing, after a message, when the run cannot start.
std::optional<HeadlessOptions> StartRun(Game& g, int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::erase(args, std::string("--headless"));
  std::string error;
  auto options = ParseHeadlessOptions(args, error);
  if (!options) {
    std::fprintf(stderr, "tessara: %s\n%s", error.c_str(), UsageText().c_str());
    return std::nullopt;
  }
  ResolveCallerPaths(*options);
  const std::string folder = options->dataDir.empty() ? ProgramFolder() : options->dataDir;
  const GamePlace place = FindGamePlace(folder, UserDataDir());
  if (!EnterGamePlace(g, place)) {
    std::fprintf(stderr, "tessara: cannot open the game folder %s\n", folder.c_str());
    return std::nullopt;
  }
  if (WritesIntoFolder(*options) && place.workDir.empty()) {
    std::fprintf(stderr, "tessara: no writable folder (%s); records will not be kept\n",
                 UserDataDir().c_str());
  }
  if (!options->pngDir.empty() && !MakePictureFolder(options->pngDir)) {
    std::fprintf(stderr, "tessara: cannot write pictures into %s\n", options->pngDir.c_str());
    return std::nullopt;
  }
  return options;
}

int Compare(const Game& g, const HeadlessOptions& o) {
  CompareJob job;
  job.fileA = o.compareFiles[0];
  job.fileB = o.compareFiles[1];
  job.programDir = g.records.ProgramDir;
  job.dataDir = g.records.DataDir;
  job.practice = o.practice;
  job.videoFile = o.videoFile;
  job.frameTimeMs = o.speed;
  job.videoScale = static_cast<int>(o.videoScale);
  return CompareTraces(job);
}

// Renders the replay as a video; Ctrl+C or SIGTERM gives up cleanly, leaving no file.
int RenderVideo(const Game& g, const HeadlessOptions& o) {
  std::string error;
  if (!VideoPluginAvailable(error)) {
    std::fprintf(stderr, "tessara: %s\n", error.c_str());
    return 2;
  }
  VideoJob job;
  job.programDir = g.records.ProgramDir;
  job.dataDir = g.records.DataDir;
  job.traceFile = o.traceFile;
  job.video.outFile = o.videoFile;
  job.video.scale = static_cast<int>(o.videoScale);
  job.video.frameTimeMs = static_cast<int>(o.speed);
  job.frameLimit = o.frames;
  job.practice = o.practice;
  const InterruptionCatcher catcher;
  ProgressBar bar;
  long frames = 0;
  bool outputFailed = false;
  const bool made = ExportVideo(
      job,
      [&](long done, long total) {
        frames = done;
        bar.Show(done, total);
        return !Interrupted();
      },
      error, &outputFailed);
  if (!made) {
    bar.Abandon();
    std::fprintf(stderr, "tessara: %s\n", error.empty() ? "video given up" : error.c_str());
    if (Interrupted()) return InterruptedStatus();
    return outputFailed ? 2 : 1;
  }
  bar.Finish(o.videoFile, frames);
  return 0;
}

// One play with the input the options ask for; its exit status, with the
// verification's result printed (the summary waits until every output is closed).
int Play(Game& g, HeadlessHost& host, HeadlessLauncher& launcher, HeadlessPlayInput& input,
         const HeadlessOptions& options, FrameRecorder& recorder) {
  const PlayReport report = PlayScripted(g, host, launcher, input, options, recorder);
  if (!report.error.empty()) std::fprintf(stderr, "tessara: %s\n", report.error.c_str());
  if (options.verify && !report.line.empty()) std::printf("%s\n", report.line.c_str());
  return report.status;
}

// Connects the sound file when the options ask for one; false after a message.
bool OpenSoundFile(Game& g, HeadlessSoundFile& file, const HeadlessOptions& options) {
  if (options.wavFile.empty()) return true;
  std::string error;
  try {
    if (file.Open(g, options.wavFile, error)) {
      g.observer = &file;
      return true;
    }
  } catch (const SoundError& failure) {
    error = failure.what();
  } catch (const ProcessEnded&) {
    error = "the sound effects cannot be loaded";
  }
  std::fprintf(stderr, "tessara: %s\n", error.c_str());
  return false;
}

int CloseSoundFile(HeadlessSoundFile& file, const HeadlessOptions& options, int status) {
  if (options.wavFile.empty()) return status;
  if (Interrupted()) {
    file.Abandon();
    return status;
  }
  std::string error;
  if (file.Close(error)) return status;
  std::fprintf(stderr, "tessara: %s\n", error.c_str());
  return status == 0 ? 2 : status;
}

// The plays between the launcher's start-up and its shutdown; the exit status.
int PlayStarted(Game& g, HeadlessHost& host, HeadlessLauncher& play, const HeadlessOptions& options,
                FrameRecorder& recorder) {
  HeadlessSoundFile soundFile(recorder, options.speed);
  if (!OpenSoundFile(g, soundFile, options)) return 2;
  HeadlessPlayInput input;
  int status = 0;
  try {
    status = Play(g, host, play, input, options, recorder);
  } catch (const ProcessEnded& ended) {
    // The sound heard until then is still kept.
    throw ProcessEnded(CloseSoundFile(soundFile, options, ended.exitCode));
  }
  status = CloseSoundFile(soundFile, options, status);
  // The summary comes only after every output is complete.
  if (status == 0 && !options.verify) recorder.PrintSummary(g);
  return status;
}

}  // namespace

int RunHeadless(int argc, char** argv) {
  auto game = std::make_unique<Game>();
  const auto options = StartRun(*game, argc, argv);
  if (!options) return 2;
  if (!options->compareFiles.empty()) return Compare(*game, *options);
  if ((options->verify || !options->videoFile.empty()) && options->traceFile.empty()) {
    std::fprintf(stderr, "tessara: %s needs --trace FILE\n",
                 options->verify ? "--verify" : "--video");
    return 2;
  }
  const bool takesOver = options->takeOver != LONG_MIN;
  if (takesOver && options->traceFile.empty()) {
    std::fprintf(stderr, "tessara: --take-over needs --trace FILE\n");
    return 2;
  }
  if ((takesOver || options->training) && (options->verify || !options->videoFile.empty())) {
    std::fprintf(stderr, "tessara: a training play cannot be verified or rendered\n");
    return 2;
  }
  if (!options->videoFile.empty()) return RenderVideo(*game, *options);
  // A run that would write a record or the ranking page leaves a folder that
  // another copy holds; a run that only plays goes on, but leaves that copy's
  // settings alone.
  const InstanceLock lock(game->records.ProgramDir);
  const bool folderBusy = lock.state() == InstanceLock::State::Busy;
  if (folderBusy && WritesIntoFolder(*options)) {
    std::fprintf(stderr, "tessara: %s\n", kAlreadyRunningText);
    return 1;
  }
  const InterruptionCatcher catcher;
  HeadlessHost host;
  // The launcher's boxes as the settings file leaves them, and as the play has them.
  HeadlessLauncher stored;
  HeadlessLauncher play;
  FrameRecorder recorder(*options);
  if (!recorder.LogOpen()) {
    std::fprintf(stderr, "tessara: cannot write %s\n", options->stateLog.c_str());
    return 2;
  }
  game->host = &host;
  game->launcher = &stored;
  game->observer = &recorder;
  std::optional<Training> training;
  if (takesOver || options->training) {
    training.emplace(takesOver ? static_cast<int32_t>(options->takeOver) : Training::kNoTakeOver);
    game->training = &*training;
  }
  if (options->exportRanking) {
    game->s.StartupDone = 1;
    return ExportRankingPage(*game);
  }
  Launcher launcher(*game, stored);
  stored.onBoxClicked = [&launcher](LauncherControl box) { launcher.BoxClicked(box); };
  StartUpPlan plan;
  // Missing sound is the normal case here; a run that would write without a
  // folder to write in was told already.
  plan.warnWithoutSound = false;
  try {
    launcher.StartUp(plan);
    TakePlayBoxes(*game, launcher, stored, play);
    const int status = PlayStarted(*game, host, play, *options, recorder);
    // A replay leaves every file as it found it, the settings included.
    launcher.Shutdown(!folderBusy && options->traceFile.empty() && !Interrupted());
    return status;
  } catch (const ProcessEnded& ended) {
    // The game ended on its own: like the window, it leaves without a shutdown,
    // keeping the log of the frames until then.
    std::string error;
    if (!recorder.Finish(error)) {
      std::fprintf(stderr, "tessara: %s\n", error.c_str());
      return 2;
    }
    if (options->verify) {
      std::fprintf(stderr, "tessara: not verified: the replay ended the game\n");
      return 1;
    }
    return ended.exitCode;
  }
}
