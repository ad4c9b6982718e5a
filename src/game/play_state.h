#pragma once

#include <cstdint>

// The scalar variables through which the parts of a play cooperate, grouped
// by how long a value lives. PlayState joins the four groups, so every field
// is reached by its own name (g.s.FrameNo). The values the play shares with
// the world (Score, Phase, CraftHit, ...) are the world's (g.world.Score).

// Values that live as long as the program: the start-up, the records, the
// start handler and the player's switches set them; the pass reset leaves
// them alone. The switches among them are carried into every pass, and a
// replay puts back the ones its pass started with.
struct ProgramState {
  int32_t StartupDone = 0;         // set once the launcher's start-up is over
  int32_t PlayRunning = 0;         // 1 from the start of a play to its end
  int32_t SkipIntro = 0;           // cleared by the start-up; a key sets it during a play
  int32_t ShowSwatch = 0;          // set by a key, until the program ends
  int32_t SwatchColour = 0;        // changed by keys
  int32_t ReplayCaptionShown = 1;  // cleared by a double click, until the program ends
  int32_t DrawRate = 0;            // measured at the end of each play

  bool operator==(const ProgramState&) const = default;
};

// What the launcher's options and replay buttons set for a play: read from
// the option boxes when a play starts, left alone by the pass reset.
struct PlayOptions {
  int32_t JoystickEnabled = 0;  // a key or a stick that stops answering may change it in play
  int32_t ChosenFrameTime = 0;  // unchanged when no speed button is checked
  int32_t FullBackground = 1;
  int32_t ShowScore = 0;
  int32_t PracticeMode = 0;  // also set by the practice box and the replay buttons
  int32_t UseVramSurfaces = 0;
  int32_t MusicOff = 0;
  int32_t ReplayMode = 0;  // set by the replay buttons, cleared when the play ends

  bool operator==(const PlayOptions&) const = default;
};

// The live input: written by the key handlers, the front ends and the input
// step of every frame. A pass starts with nothing held and nothing requested.
struct LiveInput {
  int32_t HeldLeft = 0;
  int32_t HeldRight = 0;
  int32_t HeldUp = 0;
  int32_t HeldDown = 0;
  int32_t HeldFire = 0;
  // Autofire: the fire action held (key or button), and whether this frame
  // is one of its shots; the count runs from the frame it was first held.
  int32_t HeldAutoFire = 0;
  int32_t AutoFirePulse = 0;
  int32_t AutoFireCount = 0;
  // The stick, the frame's move and its fire request are written by every
  // frame's input step before anything reads them.
  int32_t StickX = 32000;
  int32_t StickY = 32000;
  int32_t StickButtons = 0;
  int32_t MoveCodeX = 0;
  int32_t MoveCodeY = 0;
  int32_t FireRequest = 0;
  int32_t RestartRequested = 0;
  bool StopPlay = false;
  int32_t PauseRequested = 0;
  int32_t PauseEnd = 0;

  bool operator==(const LiveInput&) const = default;
};

// What every pass reset gives its start values. A few are set at each frame
// before they are read (VerticalMoved, IntroWindowStep, ProgressWidth), or by
// the pass reset's own steps (PieceCount).
struct PassState {
  // Timeline
  int32_t FrameNo = -50;
  int32_t Section = 0;
  int32_t Section1Frame = 800;
  int32_t Section3Frame = 2280;
  int32_t Cycle2 = 0;
  int32_t FrameTime = 0;  // the play's ChosenFrameTime

  // Craft
  int32_t CraftX = 0;
  int32_t CraftY = 0;
  int32_t CraftSpeed = 10;
  int32_t TiltFrame = 4;
  int32_t VerticalMoved = 0;
  int32_t Invincible = 0;
  int32_t Dying = 0;
  int32_t BlastFrameA = -1;
  int32_t BlastFrameB = -1;
  int32_t BlastFrameC = -1;
  int32_t CurtainHeight = 0;

  // Fire and charge
  int32_t ChargeCount = 0;
  int32_t ChargeLevel = 0;

  // The rate; still read after the play (draw rate)
  int32_t FramesDrawn = 0;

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

  bool operator==(const PassState&) const = default;
};

struct PlayState : ProgramState, PlayOptions, LiveInput, PassState {};

// Variables of one call of the start handler; they live for one play.
struct DriverState {
  uint32_t FrameStartTick = 0;
  // Set again by every pass reset, as FramesDrawn is: the draw rate is the last pass's.
  uint32_t RateStartTick = 0;
  uint32_t RateEndTick = 0;
  int32_t CursorNudgeCount = 0;
  bool FirstPassDone = false;
  // Set by a step that ends the frame loop in the middle of a frame (the input
  // step and the ending step on the result screen); the rest of that frame is skipped.
  bool LoopEnded = false;
};
