#include "play/driver.h"

#include <cstdlib>
#include <string>

#include "display/captions.h"
#include "display/display.h"
#include "display/frame_tables.h"
#include "game/game.h"
#include "play/backdrop.h"
#include "play/craft_drawing.h"
#include "play/craft_explosion.h"
#include "play/craft_fire.h"
#include "play/craft_hits.h"
#include "play/craft_input.h"
#include "play/craft_motion.h"
#include "play/ending.h"
#include "play/hit_cells.h"
#include "play/key_handlers.h"
#include "play/opening.h"
#include "play/replay_keys.h"
#include "play/replay_log.h"
#include "play/scenery.h"
#include "play/status_display.h"
#include "play/training.h"
#include "ports/frame_observer.h"
#include "ports/host.h"
#include "ports/launcher_window.h"
#include "sound/effects.h"
#include "sound/music.h"
#include "world/enemies.h"
#include "world/enemy_shots.h"
#include "world/enemy_table.h"
#include "world/player_shots.h"
#include "world/polar_tables.h"
#include "world/sparks.h"
#include "world/stage_script.h"
#include "world/world.h"
#include "world/world_sounds.h"

namespace {

constexpr int kPausedNapMs = 10;

// Repeats until the returned count is negative, however many earlier calls raised it.
// ShowCursorAgain is the counterpart and raises it back to zero or more.
void HideCursor(Game& g) {
  while (g.host->ShowCursor(false) >= 0) {
  }
}

void ShowCursorAgain(Game& g) {
  while (g.host->ShowCursor(true) < 0) {
  }
}

void FullClip(Game& g) {
  SetClip(g.display, 0, 0, 639, 479);
}

void ReadOptions(Game& g) {
  PlayState& s = g.s;
  const LauncherWindow& w = *g.launcher;
  if (w.IsChecked(LauncherControl::CheckBox1)) s.JoystickEnabled = 1;
  if (w.IsChecked(LauncherControl::RadioButton1)) {
    s.ChosenFrameTime = 45;
  } else if (w.IsChecked(LauncherControl::RadioButton2)) {
    s.ChosenFrameTime = 40;
  } else if (w.IsChecked(LauncherControl::RadioButton3)) {
    s.ChosenFrameTime = 30;
  } else if (w.IsChecked(LauncherControl::RadioButton4)) {
    s.ChosenFrameTime = 0;
  }
  s.FullBackground = w.IsChecked(LauncherControl::CheckBox2) ? 0 : 1;
  s.ShowScore = 1;
  if (s.ReplayMode == 0) s.PracticeMode = w.IsChecked(LauncherControl::CheckBox4) ? 1 : 0;
  s.UseVramSurfaces = w.IsChecked(LauncherControl::CheckBox5) ? 1 : 0;
  s.MusicOff = w.IsChecked(LauncherControl::CheckBox6) ? 1 : 0;
  g.display.ReduceFlashes = g.controls.ReduceFlashes;
}

void ClearAndPresent(Game& g, int times, int bottom) {
  for (int i = 0; i < times; ++i) {
    FillBox(g.display, 0, 0, 640, bottom, 0);
    PresentFrame(g.display);
  }
}

// Play start, steps 1 to 20. Returns false when the start request is refused.
bool StartPlay(Game& g) {
  PlayState& s = g.s;
  g.driver.FirstPassDone = false;
  PlayMusic(g.sound, g, 0);
  if (s.StartupDone == 0) return false;
  g.driver.CursorNudgeCount = 0;
  g.world.progress.ScriptEnded = 0;
  s.ShowScore = 0;
  if (s.PlayRunning == 1) return false;
  s.PlayRunning = 1;
  PlayEffect(g, g.sound.SndFire);
  WarmUpEffects(g.sound);
  HideCursor(g);
  BuildPolarTables(g.world);
  s.JoystickEnabled = 0;
  BuildFrameTables(g.frames);
  ReadOptions(g);
  g.launcher->EnterPlayWindow();
  FullClip(g);
  for (int i = 0; i < 3; ++i) {
    g.host->ProcessMessages();
    g.host->Sleep(1);
  }
  InitDisplay(g.display, g);
  LoadPalette(g.display, g, "pal256.pal");
  ClearAndPresent(g, 3, 480);
  g.launcher->SizePlayWindow(640, 480);
  LoadPalette(g.display, g, "pal256.pal");
  LoadSheet(g.display, g, 1, "null", 0, 0, 512, 434);
  LoadSheet(g.display, g, 2, "null", 0, 0, 512, 480);
  LoadSheet(g.display, g, 3, "kesiki.bmp", 0, 0, 640, 480);
  LoadSheet(g.display, g, 4, "font.bmp", 0, 0, 512, 480);
  LoadSheet(g.display, g, 5, "char1.bmp", 0, 0, 512, 480);
  LoadSheet(g.display, g, 6, "char2.bmp", 0, 0, 640, 480);
  return true;
}

// Pass reset: the pass's start values, then the steps in the order that fixes
// the sequence of random draws, sounds and ticks.
void ResetPass(Game& g) {
  PlayState& s = g.s;
  BeginPassLog(g);
  static_cast<PassState&>(s) = PassState{};
  static_cast<LiveInput&>(s) = LiveInput{};
  StartWorldPass(g.world);
  s.FrameTime = s.ChosenFrameTime;
  g.trace.TraceFrame = 0;
  LoadPalette(g.display, g, "pal256.pal");
  if (g.driver.FirstPassDone) PlayEffect(g, g.sound.SndFire);
  g.driver.FirstPassDone = true;
  PlayMusic(g.sound, g, 1);
  RewindBossMusic(g.sound);
  BuildPieceTable(g);
  ClearSparks(g.world);
  ClearScenery(g);
  SpawnSparks(g.world, 0, 0, 0, 0);
  for (int i = 0; i < 50; ++i) UpdateSparks(g.world, g, -1);
  LoadPalette(g.display, g, "pal256.pal");
  g.host->SetCursorPos(g.host->ScreenWidth(), g.host->ScreenHeight());
  FullClip(g);
  FillBox(g.display, 0, 0, 640, 480, 0);
  PresentFrame(g.display);
  g.driver.RateStartTick = g.host->GetTickCount() + 500;
  ResetScenery(g);
  FullClip(g);
  if (s.SkipIntro == 1) {
    s.CraftY = 280;
    s.CraftX = 100;
    s.FrameNo = 40;
    g.trace.TraceFrame = 40;
    ClearSparks(g.world);
  }
  LoadPalette(g.display, g, "pal256.pal");
  g.driver.FrameStartTick = g.host->GetTickCount();
  LoadPalette(g.display, g, "pal256.pal");
}

// The tests run in rising order and the last one that holds wins. With Section1Frame at 1000,
// frame 1001 gives section 1 and frame 1401 gives section 2, unless Section3Frame has been passed
// as well.
void AdvanceSection(PlayState& s) {
  if (s.FrameNo > s.Section1Frame) s.Section = 1;
  if (s.FrameNo > s.Section1Frame + 400) s.Section = 2;
  if (s.FrameNo > s.Section3Frame) s.Section = 3;
}

// On every 501st call the cursor is written back to the position just read, so it does not visibly
// move.
void NudgeCursor(Game& g) {
  if (++g.driver.CursorNudgeCount <= 500) return;
  g.driver.CursorNudgeCount = 0;
  int x = 0, y = 0;
  g.host->GetCursorPos(x, y);
  g.host->SetCursorPos(x, y);
}

// Slow motion shows every frame for twice the chosen time; a replay goes at its chosen speed.
int64_t ShownFrameTime(const Game& g) {
  return g.training ? g.training->FrameTimeOf(g.s.FrameTime) : g.s.FrameTime;
}

// The frame time has passed once the tick is FrameTime away from the frame's
// start. While waiting, the queue is pumped and the thread blocks until an
// event comes or the frame's time is up, so a paced play does not keep a
// core busy waking up each millisecond.
void WaitFrameTime(Game& g) {
  for (;;) {
    const uint32_t now = g.host->GetTickCount();
    const int64_t elapsed = std::llabs(static_cast<int64_t>(now) - g.driver.FrameStartTick);
    const int64_t frameTime = ShownFrameTime(g);
    if (elapsed >= frameTime) return;
    g.host->ProcessMessages();
    g.host->WaitForEvents(static_cast<int>(frameTime - elapsed));
  }
}

// Steps 1 to 5 of a frame. Returns false when the loop ends at step 1.
bool BeginFrame(Game& g) {
  PlayState& s = g.s;
  // Tested before the counters move, so a frame that a restart prevents is not counted in the pass
  // log.
  if (s.RestartRequested == 1) return false;
  ++s.FrameNo;
  g.trace.TraceFrame = s.FrameNo;
  CountPassFrame(g);
  // Alternates between 1 and 2, which gives steps such as the tilt their every-other-frame rhythm.
  if (++s.Cycle2 > 2) s.Cycle2 = 1;
  NudgeCursor(g);
  AdvanceSection(s);
  return true;
}

// The hit cells of a training play are drawn on the screen only, never into
// the frame itself.
void ShowFrame(Game& g) {
  if (g.training && g.training->ShowHits()) {
    PresentWithHitCells(g);
  } else {
    PresentFrame(g.display);
  }
}

// A paused replay waits here for its controls; one frame on lets the next frame run.
void HoldWhilePaused(Game& g) {
  while (g.training->Paused() && !g.s.StopPlay) {
    g.host->WaitForEvents(kPausedNapMs);
    g.host->ProcessMessages();
  }
  g.training->StepTaken();
}

// Steps 46 to 50, after the frame is shown: pacing and the once-per-frame pump.
void FrameShownTail(Game& g) {
  if (g.observer) g.observer->FramePresented(g);
  WaitFrameTime(g);
  g.driver.FrameStartTick = g.host->GetTickCount();
  if (g.s.PauseRequested == 1) PauseWait(g);  // 48
  g.host->ProcessMessages();
  if (g.training) HoldWhilePaused(g);
  ++g.s.FramesDrawn;
}

// Steps 44 to 50: presentation, pacing and the once-per-frame pump.
void FinishFrame(Game& g) {
  if (g.training && g.training->Seeking(g)) {
    // On the way to a seek's target the frame runs unseen, as fast as it can.
    TakeCheckpoint(g);
    g.training->FrameRunUnseen(g);
    ++g.s.FramesDrawn;
    return;
  }
  ShowFrame(g);
  TakeCheckpoint(g);
  if (g.training) g.training->FrameShown(g);
  FrameShownTail(g);
}

// A frame of a rewind: the one before the frame showing comes back and is
// shown again, and the loop goes on from it.
void ShowAgain(Game& g) {
  ShowFrame(g);
  g.training->RewoundFrameShown();
  FrameShownTail(g);
}

void RewindFrame(Game& g) {
  g.training->StepBack(g);
  ShowAgain(g);
}

// One frame in the fixed order of the loop; the numbers are the frame's steps.
// A step that ends the loop mid-frame sets LoopEnded, and the frame stops there.
// Returns false when the loop ends.
bool RunFrame(Game& g) {
  PlayState& s = g.s;
  if (!BeginFrame(g)) return false;                                                // 1-5
  if (g.world.Phase < 3 && s.FrameNo > 40) RunStageScript(g.world, g, s.FrameNo);  // 6
  ClearGrids(g.world);                                                             // 7
  if (!ReadInput(g)) {                                                             // 8
    g.driver.LoopEnded = true;
    return false;
  }
  UpdateCharge(g);      // 9
  s.VerticalMoved = 0;  // 10
  if (s.FrameNo < 40) s.FireRequest = 0;
  DrawWarpParticles(g);                                                      // 11
  GrowOpeningWindow(g);                                                      // 12
  ClipToOpeningWindow(g);                                                    // 13
  DrawBackdrop(g);                                                           // 14
  if (s.FrameNo > 5) DrawScenery(g, 1);                                      // 15
  FullClip(g);                                                               // 16
  DrawOpeningLogo(g);                                                        // 17
  FlyIn(g);                                                                  // 18
  if (s.FrameNo == 41 || s.FrameNo == 42) s.CraftX -= (45 - s.FrameNo) * 5;  // 19
  MoveCraft(g);                                                              // 20
  CaptureTrace(g);                                                           // 21
  LimitCraft(g);                                                             // 22
  DrawLossFlash(g);                                                          // 23
  DrawCraftStep(g);                                                          // 24
  ExplodeCraft(g);                                                           // 25
  if (g.world.FireCooldown > 0) --g.world.FireCooldown;                      // 26
  if (g.world.FireCooldown == 0 && s.FireRequest == 1 && s.Dying == 0 && g.world.Phase < 4)
    FireShot(g.world, g, 1);
  UpdateShots(g.world, g);                              // 27
  UpdateEnemies(g.world, g);                            // 28
  if (g.world.Phase < 4) UpdateEnemyShots(g.world, g);  // 29
  if (s.FrameNo == 40) ClearSparks(g.world);            // 30
  if (s.FrameNo > 41) UpdateSparks(g.world, g, 1);      // 31
  TestDangerGrid(g);                                    // 32
  TakeCraftHit(g);                                      // 33
  if (s.ChargeLevel > 0 && s.Dying == 0) {              // 34
    DrawCharge(g, s.CraftX + 55, s.CraftY - 2, s.ChargeLevel);
  }
  ClipToOpeningWindow(g);                                           // 35
  if (s.FrameNo > 10) DrawScenery(g, 2);                            // 36
  DrawScore(g);                                                     // 37
  DrawSectionDisplay(g);                                            // 38
  FullClip(g);                                                      // 39
  DrawTimedCaptions(g.display, g.captions, g.s.Cycle2, s.FrameNo);  // 40
  DrawCurtain(g);                                                   // 41
  StageClearTest(g);                                                // 42
  if (!EndingStep(g)) {                                             // 43
    g.driver.LoopEnded = true;
    return false;
  }
  DrawReplayCaption(g);  // 44
  FinishFrame(g);        // 45-50
  return true;
}

void RunFrameLoop(Game& g) {
  g.driver.LoopEnded = false;
  for (;;) {
    ReplayKeysBeforeFrame(g);
    if (g.s.StopPlay || g.driver.LoopEnded) return;
    if (g.training && g.training->SeekPending()) {
      if (g.training->StartSeek(g)) ShowAgain(g);
    } else if (g.training && g.training->Rewinding()) {
      RewindFrame(g);
    } else if (!RunFrame(g)) {
      return;
    }
  }
}

// Why the frame loop ended, in the order the pass decision tests it.
PassEnd PassEndOf(const Game& g) {
  if (g.s.RestartRequested != 0) return PassEnd::Restarted;
  if (g.s.StopPlay) return PassEnd::Stopped;
  // The timed end of the result screen sets ResultDone; leaving it with fire does not, and that
  // difference tells the two ends apart.
  return g.s.ResultDone == 1 ? PassEnd::ResultOver : PassEnd::ResultFire;
}

// What follows the end of a pass: true when a new pass begins.
bool NextPassFollows(const Game& g) {
  const PlayState& s = g.s;
  if (s.RestartRequested != 0) return true;
  if (s.StopPlay) return false;
  if (g.world.Score > g.records.FifthPlaceScore) return false;
  if (s.ReplayMode == 1) return false;
  return s.ResultDone != 1;
}

std::string DrawRateText(int32_t rate) {
  return "描写速度 " + std::to_string(rate) + "/秒";
}

void EndPlay(Game& g) {
  PlayState& s = g.s;
  PlayMusic(g.sound, g, 0);
  g.driver.RateEndTick = g.host->GetTickCount();
  ClearAndPresent(g, 2, 639);
  ReleaseDisplay(g.display);
  g.host->SetCursorPos(g.host->ScreenWidth() / 2, g.host->ScreenHeight() / 2);
  g.launcher->LeavePlayWindow();
  g.launcher->SetChecked(LauncherControl::CheckBox1, s.JoystickEnabled == 1);
  // The span is taken as an unsigned 32-bit difference; no time measured gives rate 0.
  const uint32_t span = g.driver.RateEndTick - g.driver.RateStartTick;
  s.DrawRate = span == 0 ? 0 : static_cast<int32_t>(int64_t{s.FramesDrawn} * 1000 / span);
  g.launcher->ShowDrawRate(DrawRateText(s.DrawRate));
  if (s.Invincible == 1) s.StopPlay = true;
  ShowCursorAgain(g);
  // A training play never enters the records.
  if (s.ReplayMode == 0 && !g.training && !s.StopPlay &&
      g.world.Score > g.records.FifthPlaceScore) {
    g.launcher->ShowRecordWindow();
  }
  s.PlayRunning = 0;
  EndReplayPlay(g);
  if (g.training) g.training->PlayEnded(g);
  s.ReplayMode = 0;
  g.launcher->RestoreLauncher();
}

}  // namespace

void Button4Click(Game& g) {
  if (!StartPlay(g)) return;
  BeginReplayPlay(g);
  do {
    ResetPass(g);
    if (g.observer) g.observer->PassStarted(g);
    if (g.training) g.training->PassStarted();
    RunFrameLoop(g);
    EndPassLog(g, PassEndOf(g));
  } while (NextPassFollows(g));
  EndPlay(g);
}
