#pragma once

#include <cstdint>

// The scalar variables through which the parts of a play cooperate. Every
// pass reset gives them the start values written here; the fields marked
// "kept" are never touched by the reset and survive passes and plays.
struct PlayState {
  // Timeline and control
  int32_t FrameNo = -50;
  int32_t Section = 0;
  int32_t Section1Frame = 800;
  int32_t Section3Frame = 2280;
  int32_t Phase = 0;
  int32_t Cycle2 = 0;
  int32_t PlayRunning = 0;  // kept
  int32_t RestartRequested = 0;
  bool StopPlay = false;
  int32_t PauseRequested = 0;
  int32_t PauseEnd = 0;
  int32_t SkipIntro = 0;  // kept

  // Craft and input
  int32_t CraftX = 0;
  int32_t CraftY = 0;
  int32_t CraftSpeed = 10;
  int32_t TiltFrame = 4;
  int32_t MoveCodeX = 0;
  int32_t MoveCodeY = 0;
  int32_t FireRequest = 0;
  int32_t HeldLeft = 0;
  int32_t HeldRight = 0;
  int32_t HeldUp = 0;
  int32_t HeldDown = 0;
  int32_t HeldFire = 0;
  int32_t VerticalMoved = 0;
  int32_t JoystickEnabled = 0;
  int32_t StickX = 32000;
  int32_t StickY = 32000;
  int32_t StickButtons = 0;
  int32_t Invincible = 0;
  int32_t Dying = 0;
  int32_t CraftHit = 0;
  int32_t BlastFrameA = -1;
  int32_t BlastFrameB = -1;
  int32_t BlastFrameC = -1;
  int32_t CurtainHeight = 0;

  // Fire and charge
  int32_t FireCooldown = 0;
  int32_t FireHeld = 0;
  int32_t ChargeCount = 0;
  int32_t ChargeLevel = 0;

  // Score, rate and records
  int32_t Score = 0;
  int32_t LiveEnemyCount = 0;   // enemies alive in the table, kept by the world
  int32_t FifthPlaceScore = 0;  // kept
  int32_t FramesDrawn = 0;
  int32_t DrawRate = 0;  // kept

  // Options taken when a play starts
  int32_t ChosenFrameTime = 0;  // kept when no speed button is checked
  int32_t FrameTime = 0;
  int32_t FullBackground = 1;
  int32_t ShowScore = 0;
  int32_t PracticeMode = 0;
  int32_t UseVramSurfaces = 0;
  int32_t MusicOff = 0;
  int32_t ReplayMode = 0;

  // Opening, backdrop and status display
  int32_t IntroLeft = 320, IntroTop = 240, IntroRight = 320, IntroBottom = 240;
  int32_t IntroWindowStep = 0;
  int32_t LogoScale = 100;
  int32_t LogoShift = 0;
  int32_t LogoY = -60;
  int32_t LogoFall = 20;
  int32_t LogoShrinkStep = 1;
  int32_t DepthOffset = 0;
  int32_t DepthSpeed = 4;
  int32_t DepthCount = 0;
  int32_t SectionCaption = 1;
  int32_t CaptionSlide = 0;
  int32_t CaptionOffset = 0;
  int32_t ProgressWidth = 0;
  int32_t ShowSwatch = 0;          // kept
  int32_t SwatchColour = 0;        // kept
  int32_t ReplayCaptionShown = 1;  // kept

  // Ending and result screen
  int32_t WipeWidth = 0;
  int32_t ResultRise = 0;
  int32_t ScoreLabelX = -200;
  int32_t ScoreX = -300;
  int32_t ResultFrames = 0;
  int32_t ResultDone = 0;
  int32_t PieceCount = 217;

  // Scenery strip
  int32_t StripCount = 0;
  int32_t StripDrop = 15;

  // Launcher start-up state read by the driver
  int32_t StartupDone = 0;  // kept
};

// Variables of one call of the start handler; they live for one play.
struct DriverState {
  uint32_t FrameStartTick = 0;
  uint32_t RateStartTick = 0;
  uint32_t RateEndTick = 0;
  int32_t CursorNudgeCount = 0;
  bool FirstPassDone = false;
  // Set by a step that ends the frame loop in the middle of a frame (the input
  // step and the ending step on the result screen); the rest of that frame is skipped.
  bool LoopEnded = false;
};
