#pragma once

#include "display/captions.h"
#include "display/display.h"
#include "display/frame_tables.h"
#include "game/ending_state.h"
#include "game/play_state.h"
#include "game/scenery_table.h"
#include "ports/data_files.h"
#include "ports/host.h"
#include "records/control_settings.h"
#include "records/data_file.h"
#include "records/records_state.h"
#include "records/replay_log.h"
#include "records/trace_channels.h"
#include "sound/sound_system.h"
#include "world/world.h"
#include "world/world_port.h"

class FrameObserver;
class Host;
class Joystick;
class LauncherWindow;
class Training;

// Subsystem headers are included here in the order of their members below.

// Everything one running game owns: the play state, the world, the display,
// and the platform it talks to. One instance lives for the
// whole process (it is large: allocate it on the heap). It finds the data
// files and ends the game for the subsystems that read them, and is the
// world's way out to the play, the screen and the sound.
struct Game final : WorldPort {
  // --- play
  PlayState s;
  DriverState driver;
  TraceChannels trace;
  ReplayLog replay;
  SceneryTable scenery;
  EndingState ending;
  ControlSettings controls = DefaultControls();  // the player's keys, buttons, autofire and flashes

  // --- world
  World world;

  // --- display
  Display display;
  FrameTables frames;
  OpeningCaptions captions;

  // --- sound
  SoundSystem sound;

  // --- records
  RecordsState records;

  // --- platform (not owned)
  Host* host = nullptr;
  LauncherWindow* launcher = nullptr;
  FrameObserver* observer = nullptr;
  Joystick* joystick = nullptr;  // null: no stick
  Training* training = nullptr;  // null: a normal play

  std::string DataFile(const std::string& name) const override { return ::DataFile(records, name); }
  [[noreturn]] void EndGameWithMessage(const std::string& text) override {
    ::EndGameWithMessage(display, launcher, host, text);
  }

  int32_t CraftX() const override { return s.CraftX; }
  int32_t CraftY() const override { return s.CraftY; }
  int32_t Dying() const override { return s.Dying; }
  int32_t Cycle2() const override { return s.Cycle2; }
  int32_t Section() const override { return s.Section; }
  int32_t WipeWidth() const override { return s.WipeWidth; }
  int32_t PracticeMode() const override { return s.PracticeMode; }
  int32_t MusicOff() const override { return s.MusicOff; }
  void SetFrameNo(int32_t frameNo) override { s.FrameNo = frameNo; }
  Display& Screen() override { return display; }
  const FrameTables& Frames() const override { return frames; }
  SoundSystem& Sound() override { return sound; }
  void PumpMessages() override { host->ProcessMessages(); }
};
