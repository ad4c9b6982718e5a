#pragma once

#include <functional>

#include "launcher/replay_buttons.h"
#include "ports/launcher_view.h"

struct Game;
class PageOpener;

// How a front end runs the launcher's start-up.
struct StartUpPlan {
  // The music players arrive after the start-up has begun, through MusicLoaded.
  bool musicPending = false;
  // Without sound (and with the music on) the player is warned once.
  bool warnWithoutSound = true;
  // There is no writable folder: the player is told once that nothing is kept.
  bool tellNothingKept = false;
};

// The launcher's logic, shared by the window and the headless runner: the
// start-up and shutdown of the game, the end of start-up that its timer
// brings, and what the option boxes and buttons do. It talks to its window
// only through the view; the boxes the play reads are the game's launcher.
class Launcher {
 public:
  Launcher(Game& g, LauncherView& view);

  // User file, effect slots, records, stage script, settings, in that order.
  // A damaged stage script ends the game through the host.
  void StartUp(const StartUpPlan& plan);
  // The music players are in place (or cannot be).
  void MusicLoaded();
  // The start-up timer has fired; the start-up ends once the music is there too.
  void StartUpTimerFired();
  // The settings written from the boxes (unless `writeSettings` is false:
  // another copy owns the folder), the effects freed, the sound device released.
  void Shutdown(bool writeSettings = true);

  // The option boxes' click handlers, for the box that was clicked.
  void BoxClicked(LauncherControl control);
  // The start button; a close asked for meanwhile happens once the play is over.
  void StartClicked();
  void RecordsClicked();
  void ReplayFirstClicked();
  // Replays a trace file named on the command line; false when it is no trace.
  bool ReplayFile(const std::string& fileName);
  void RewardClicked(const std::function<ChooserAnswer()>& showChooser);
  void RankingClicked(PageOpener& opener);
  void CaptionDoubleClicked();
  // True when the window may close now; during a play the play is ended first.
  bool CloseRequested();
  // Runs after every message pump of a play.
  void AfterPump();

  bool Playing() const;

 private:
  void CreateSounds();
  void WarnWithoutSound();
  void EndStartUp();

  Game& g_;
  LauncherView& view_;
  bool warnWithoutSound_ = true;
  bool musicLoaded_ = true;
  bool startUpTimerFired_ = false;
  bool closePending_ = false;
};

// One step of the craft picture's slide towards `limit`, the right edge of
// its panel: where its left edge goes, and whether the slide ends there.
struct SlideStep {
  int left;
  bool moved;
  bool stop;
};
SlideStep NextSlideStep(int left, int limit);
