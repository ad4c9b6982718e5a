#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "headless/recording_sound.h"
#include "sound/effects.h"
#include "support/test_support.h"
#include "world/cell_grid.h"
#include "world/enemy_shots.h"
#include "world/enemy_table.h"
#include "world/player_shots.h"
#include "world/polar_tables.h"

// A world with built motion tables, a blank screen and sheets 2 and 5 filled
// with a pattern in which every source pixel tells where it came from, so a
// drawn sprite can be recognised by the pixels it leaves.
using SoundsPlayed = std::vector<std::pair<std::string, int32_t>>;

class WorldScene : public ::testing::Test {
 protected:
  WorldScene() {
    BuildPolarTables(game->world);
    for (int sheet : {2, 5}) {
      auto& plane = game->display.Sheets[static_cast<size_t>(sheet - 1)];
      for (int y = 0; y < kScreenHeight; ++y) {
        for (int x = 0; x < kScreenWidth; ++x) plane[y * kScreenWidth + x] = Pattern(x, y);
      }
    }
    game->s.Cycle2 = 1;
    game->s.CraftX = 100;
    game->s.CraftY = 240;
  }

  // Never 0, so every pattern pixel is drawn by a colour-keyed copy.
  static uint8_t Pattern(int x, int y) { return static_cast<uint8_t>((x * 7 + y * 13) % 251 + 1); }

  uint8_t Pixel(int x, int y) { return game->display.BackBuffer[y * kScreenWidth + x]; }
  void ClearScreen() { game->display.BackBuffer.fill(0); }

  // True when the source rectangle's two corners are on the screen at (x, y).
  bool Drawn(int x, int y, int left, int top, int right, int bottom) {
    return Pixel(x, y) == Pattern(left, top) &&
           Pixel(x + right - left, y + bottom - top) == Pattern(right, bottom);
  }

  Enemy& E(int slot) { return game->world.enemies.Slot[slot]; }
  PlayerShot& Shot(int slot) { return game->world.shots.ShotTable[slot]; }
  EnemyShot& EShot(int slot) { return game->world.enemyShots.Slot[slot]; }

  // An enemy with everything but its kind, position, heading and speed at 0.
  int Spawn(int kind, int x, int y, int angle = 180, int speed = 0) {
    return SpawnEnemy(game->world, kind, x, y, angle, speed, 0, 0, 0, 0, 0, 0);
  }

  // Shot `slot` placed so that the next UpdateShots moves it to pixel (x, y).
  void AimShot(int slot, int x, int y, int32_t type = kShotNormal) {
    Shot(slot) = PlayerShot{x - 35, y, 35, 0, type, 3};
  }

  // Shot `slot` flying at pixel (x, y) and counted in one cell only.
  void ShotInCell(int slot, int64_t cell, int32_t type = kShotNormal, int x = 0, int y = 0) {
    Shot(slot) = PlayerShot{x, y, 35, 0, type, 3};
    game->world.shots.ShotGrid.Set(cell, static_cast<uint8_t>(slot));
  }

  // Gives the game a recording sound device and the effects the world plays.
  void EnableSound() {
    InitDirectSound(game->sound, &device);
    const std::string dir = MakeTempDir();
    SoundSystem& sound = game->sound;
    for (auto [slot, name] : {std::pair{&sound.SndFire, "fire.wav"},
                              {&sound.SndStart, "start.wav"},
                              {&sound.SndDokan, "dokan.wav"},
                              {&sound.SndBeem1, "beem1.wav"},
                              {&sound.SndPow, "pow.wav"},
                              {&sound.SndKin, "kin.wav"}}) {
      const std::string path = dir + "/" + name;
      WriteBytes(path, std::vector<unsigned char>(300, 128));
      *slot = std::make_unique<TDSPolySound>(game->sound, *game, game->host, path);
    }
  }

  // The effects started so far, by file name, with their pans.
  SoundsPlayed Played() {
    SoundsPlayed played;
    for (const EffectEvent& e : device.EventsOf(EffectEvent::Kind::Play)) {
      played.emplace_back(e.effect.substr(e.effect.rfind('/') + 1), e.pan);
    }
    return played;
  }

  RecordingSoundDevice device;  // outlives the game's effect slots
  TestGame game;
};
