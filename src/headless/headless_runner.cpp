#include "headless/headless_runner.h"

#include <unistd.h>

#include <cinttypes>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

#include "display/frame_output.h"
#include "display/palette_png.h"
#include "frontend_common/command_line.h"
#include "frontend_common/headless_options.h"
#include "frontend_common/video_export.h"
#include "game/game.h"
#include "headless/headless_play_input.h"
#include "headless/headless_sound_file.h"
#include "launcher/launcher.h"
#include "launcher/ranking_button.h"
#include "launcher/record_registration.h"
#include "platform/game_place.h"
#include "platform/instance_lock.h"
#include "platform/progress_bar.h"
#include "play/driver.h"
#include "ports/page_opener.h"
#include "records/record_file.h"
#include "records/replay_check.h"
#include "records/user_file.h"
#include "replay_host/headless_host.h"

namespace {

// Logs, saves and counts the frames of the frame loop, and ends the play
// after the requested number of them.
class FrameRecorder : public FrameObserver {
 public:
  explicit FrameRecorder(const HeadlessOptions& options) : options_(options) {
    if (!options.stateLog.empty()) {
      log_.open(options.stateLog, std::ios::trunc);
      log_ << "FrameNo,CraftX,CraftY,Score,Phase,Section,Dying,LiveEnemyCount,TiltFrame,"
              "ChargeLevel,Hash\n";
    }
  }

  bool LogOpen() const { return options_.stateLog.empty() || log_.is_open(); }

  void PassStarted(Game&) override { ++passes_; }

  void FramePresented(Game& g) override {
    ++frames_;
    // Hashing costs more than a whole frame; without a log only the last frame's hash is needed.
    lastFrame_ = g.display.BackBuffer;
    if (log_.is_open()) WriteLogLine(g);
    if (!options_.pngDir.empty() && frames_ % options_.every == 0) SavePng(g);
    if (options_.frames >= 0 && frames_ >= options_.frames) g.s.StopPlay = true;
  }

  void PrintSummary(const Game& g) const {
    std::printf("passes=%ld frames=%ld score=%d phase=%d hash=%016" PRIx64 "\n", passes_, frames_,
                g.world.Score, g.world.Phase, FrameHash(lastFrame_));
  }

 private:
  void WriteLogLine(const Game& g) {
    const PlayState& s = g.s;
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016" PRIx64, FrameHash(g.display));
    log_ << s.FrameNo << ',' << s.CraftX << ',' << s.CraftY << ',' << g.world.Score << ','
         << g.world.Phase << ',' << s.Section << ',' << s.Dying << ',' << g.world.LiveEnemyCount
         << ',' << s.TiltFrame << ',' << s.ChargeLevel << ',' << hash << '\n';
  }

  void SavePng(const Game& g) {
    char name[32];
    std::snprintf(name, sizeof name, "/frame_%06ld.png", frames_);
    if (!WritePalettePng(options_.pngDir + name, g.display)) {
      std::fprintf(stderr, "tessara: cannot write %s%s\n", options_.pngDir.c_str(), name);
    }
  }

  const HeadlessOptions& options_;
  std::ofstream log_;
  long passes_ = 0;
  long frames_ = 0;
  PixelPlane lastFrame_{};
};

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

// A trace to verify must be a whole trace file with a readable replay block.
bool CanVerify(const TraceRead& read, const std::string& file) {
  if (read.size != kTraceFileBytes) {
    std::fprintf(stderr,
                 "tessara: not verified: the trace %s is %s than the 10000 bytes of a trace\n",
                 file.c_str(), read.size > kTraceFileBytes ? "longer" : "shorter");
    return false;
  }
  if (read.block != BlockStatus::Valid) {
    std::fprintf(stderr, "tessara: not verified: %s: %s\n", file.c_str(),
                 BlockStatusText(read.block));
    return false;
  }
  return true;
}

// The replayed pass against the block it followed.
int ReportVerification(const Game& g) {
  const PassLog& recorded = *g.replay.channels;
  std::string difference;
  if (!CompareReplay(recorded, g.replay.current, difference)) {
    std::fprintf(stderr, "tessara: not verified: %s\n", difference.c_str());
    return 1;
  }
  std::printf("verified score=%d frames=%d\n", recorded.score, ShownFrames(recorded));
  return 0;
}

volatile std::sig_atomic_t interrupted = 0;

// Renders the replay as a video; Ctrl+C gives up cleanly, leaving no file.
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
  std::signal(SIGINT, [](int) { interrupted = 1; });
  ProgressBar bar;
  long frames = 0;
  const bool made = ExportVideo(
      job,
      [&](long done, long total) {
        frames = done;
        bar.Show(done, total);
        return interrupted == 0;
      },
      error);
  std::signal(SIGINT, SIG_DFL);
  if (!made) {
    bar.Abandon();
    std::fprintf(stderr, "tessara: %s\n", error.empty() ? "video given up" : error.c_str());
    return 1;
  }
  bar.Finish(o.videoFile, frames);
  return 0;
}

// One play through the start handler with the input the options ask for; the
// exit status (a play that ends the game throws ProcessEnded). The input lives
// as long as the play: the host's message pump feeds it.
int Play(Game& g, HeadlessHost& host, HeadlessLauncher& launcher, HeadlessPlayInput& input,
         const HeadlessOptions& options, const FrameRecorder& recorder) {
  if (options.name) {
    LoadRecords(g.records, g.s.PracticeMode);
    launcher.onRecordWindow = [&] { RegisterRecord(g, *options.name); };
  }
  std::string error;
  if (!input.Prepare(g, host, launcher, options, error)) {
    std::fprintf(stderr, "tessara: %s\n", error.c_str());
    return 2;
  }
  if (options.verify && !CanVerify(input.traceRead(), options.traceFile)) return 1;
  Button4Click(g);
  for (const std::string& keys : options.nextKeysFiles) {
    if (!input.NextScript(g, host, keys, true, error)) {
      std::fprintf(stderr, "tessara: %s\n", error.c_str());
      return 2;
    }
    Button4Click(g);
  }
  if (!input.Finish(g, options, error)) {
    std::fprintf(stderr, "tessara: %s\n", error.c_str());
    return 2;
  }
  if (options.verify) return ReportVerification(g);
  recorder.PrintSummary(g);
  return 0;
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
  std::string error;
  if (file.Close(error)) return status;
  std::fprintf(stderr, "tessara: %s\n", error.c_str());
  return status == 0 ? 2 : status;
}

// The boxes the command line sets take the place of the stored ones for the
// play: the handlers of those that differ run, as if the player had clicked them.
void TakePlayBoxes(Game& g, Launcher& launcher, const HeadlessLauncher& stored,
                   HeadlessLauncher& play) {
  play.SetChecked(LauncherControl::RadioButton4, true);
  g.launcher = &play;
  for (LauncherControl box : {LauncherControl::CheckBox1, LauncherControl::CheckBox4}) {
    if (stored.IsChecked(box) != play.IsChecked(box)) launcher.BoxClicked(box);
  }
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
  return CloseSoundFile(soundFile, options, status);
}

}  // namespace

int RunHeadless(int argc, char** argv) {
  auto game = std::make_unique<Game>();
  const auto options = StartRun(*game, argc, argv);
  if (!options) return 2;
  if ((options->verify || !options->videoFile.empty()) && options->traceFile.empty()) {
    std::fprintf(stderr, "tessara: %s needs --trace FILE\n",
                 options->verify ? "--verify" : "--video");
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
    launcher.Shutdown(!folderBusy);
    return status;
  } catch (const ProcessEnded& ended) {
    // The game ended on its own: like the window, it leaves without a shutdown.
    return ended.exitCode;
  }
}
