#include <benchmark/benchmark.h>

#include <memory>

#include "display/frame_tables.h"
#include "game/game.h"
#include "world/enemies.h"
#include "world/enemy_shots.h"
#include "world/enemy_table.h"
#include "world/player_shots.h"
#include "world/polar_tables.h"
#include "world/sparks.h"

namespace {

// The moving parts of a busy frame, put back before every measured frame so
// that each one does the same work.
struct WorldScene {
  EnemyTable enemies;
  std::array<PlayerShot, kShotSlots + 1> shots;
  EnemyShotTable enemyShots;
  SparkTable sparks;
};

std::unique_ptr<Game> BusyWorld(WorldScene& scene) {
  auto g = std::make_unique<Game>();
  BuildPolarTables(g->world);
  BuildFrameTables(g->frames);
  for (PixelPlane& sheet : g->display.Sheets) {
    for (int i = 0; i < kScreenPixels; ++i) sheet[i] = static_cast<uint8_t>(i % 7);
  }
  g->s.CraftX = 100;
  g->s.CraftY = 240;
  g->s.Cycle2 = 1;
  g->s.PracticeMode = 1;
  // 60 enemies of the ten ordinary kinds spread over the right of the screen.
  for (int i = 0; i < 60; ++i) {
    const int kind = i % 10 + 1;
    const int timer = kind == 10 ? 1740 : 0;
    SpawnEnemy(g->world, kind, 200 + (i * 37) % 420, 20 + (i * 53) % 420, 180, 10, 0, timer, 0, 0,
               20, i % 3);
  }
  for (int i = 0; i < kEnemyShotSlots; ++i) {
    FireEnemyShot(g->world, *g, 1, 400 + 40 * i, 100 + 30 * i, 170 + i % 20, 40, i % 6 + 1);
  }
  for (int i = 1; i <= kShotSlots; ++i) {
    g->world.shots.ShotTable[i] = PlayerShot{150 + 20 * i,
                                             30 * i,
                                             35,
                                             i > 5 ? (i % 2 ? 4 : -4) : 0,
                                             i % 4 == 0 ? kShotCharged : kShotNormal,
                                             5};
  }
  for (int i = 0; i < 5; ++i) SpawnSparks(g->world, 100 + 80 * i, 240, 20, i % 4 + 1);
  scene =
      WorldScene{g->world.enemies, g->world.shots.ShotTable, g->world.enemyShots, g->world.sparks};
  return g;
}

// One frame of the fight: grids, player shots, enemies, enemy shots and
// sparks, all drawn into the back buffer.
void BM_WorldFrame(benchmark::State& state) {
  WorldScene scene;
  auto g = BusyWorld(scene);
  for (auto _ : state) {
    g->world.enemies = scene.enemies;
    g->world.shots.ShotTable = scene.shots;
    g->world.enemyShots = scene.enemyShots;
    g->world.sparks = scene.sparks;
    ClearGrids(g->world);
    UpdateShots(g->world, *g);
    UpdateEnemies(g->world, *g);
    UpdateEnemyShots(g->world, *g);
    UpdateSparks(g->world, *g, 1);
    benchmark::DoNotOptimize(g->display.BackBuffer.data());
  }
  state.counters["frames_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WorldFrame);

}  // namespace
