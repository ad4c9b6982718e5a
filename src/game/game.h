#pragma once

#include "display/captions.h"
#include "display/display.h"
#include "display/frame_tables.h"
#include "game/ending_state.h"
#include "game/play_state.h"
#include "game/scenery_table.h"
#include "ports/data_files.h"
#include "records/control_settings.h"
#include "records/data_file.h"
#include "records/records_state.h"
#include "records/replay_log.h"
#include "records/trace_channels.h"
#include "sound/sound_system.h"
#include "world/boss.h"
#include "world/enemy_shots.h"
#include "world/enemy_table.h"
#include "world/player_shots.h"
#include "world/polar_tables.h"
#include "world/random.h"
#include "world/sparks.h"
#include "world/stage_script.h"

class FrameObserver;
class Host;
class Joystick;
class LauncherWindow;

// Subsystem headers are included here in the order of their members below.

// Everything one running game owns: the play state, every fixed table of the
// world, the display, and the platform it talks to. One instance lives for the
// whole process (it is large: allocate it on the heap). It finds the data
// files and ends the game for the subsystems that read them.
struct Game final : DataFiles {
  // --- play
  PlayState s;
  DriverState driver;
  TraceChannels trace;
  ReplayLog replay;
  SceneryTable scenery;
  EndingState ending;
  ControlSettings controls = DefaultControls();  // the player's keys, buttons, autofire and flashes

  // --- world
  RandomGenerator random;
  PolarTables polar;
  SparkTable sparks;
  EnemyTable enemies;
  ShotTables shots;
  EnemyShotTable enemyShots;
  StageScript script;
  BossState boss;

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

  std::string DataFile(const std::string& name) const override { return ::DataFile(records, name); }
  [[noreturn]] void EndGameWithMessage(const std::string& text) override {
    ::EndGameWithMessage(display, launcher, host, text);
  }
};

inline int32_t RandomBelow(Game& g, int32_t n) {
  return g.random.Below(n);
}
