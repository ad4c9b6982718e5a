/*
 * Checks the world apart from a whole game. One test fills a world with telltale values, starts a
 * new pass and looks at which were renewed and which survived. The other fires a shot through a
 * small port, showing that the routine takes the craft's position and the practice mode from the
 * port it is given.
 */
#include "world/world.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "display/display.h"
#include "display/frame_tables.h"
#include "sound/sound_system.h"
#include "world/player_shots.h"
#include "world/world_port.h"

namespace {

// A port of fixed values and no host: what a world needs to run outside a game.
class FixedPort final : public WorldPort {
 public:
  int32_t craftX = 0, craftY = 0, practice = 0, frameNo = 0;

  std::string DataFile(const std::string& name) const override { return name; }
  // This must not return, so it throws; the message then reaches the test as the exception's text.
  [[noreturn]] void EndGameWithMessage(const std::string& text) override {
    throw std::runtime_error(text);
  }
  int32_t CraftX() const override { return craftX; }
  int32_t CraftY() const override { return craftY; }
  int32_t Dying() const override { return 0; }
  int32_t Cycle2() const override { return 0; }
  int32_t Section() const override { return 0; }
  int32_t WipeWidth() const override { return 0; }
  int32_t PracticeMode() const override { return practice; }
  int32_t MusicOff() const override { return 1; }
  void SetFrameNo(int32_t n) override { frameNo = n; }
  Display& Screen() override { return display; }
  const FrameTables& Frames() const override { return frames; }
  SoundSystem& Sound() override { return sound; }
  void PumpMessages() override {}

 private:
  // The port owns these objects and hands out references to them, so it must outlive any use of
  // those references.
  Display display;
  FrameTables frames;
  SoundSystem sound;
};

TEST(WorldTest, APassRenewsThePassPartAndKeepsWhatLivesAcrossPasses) {
  auto w = std::make_unique<World>();
  // The first five values set here must outlive the pass; those from the score on must be renewed.
  // They are all nonzero, so that a wrongful reset or a missed one shows.
  w->random.Seed = 77;
  w->MoteRadius[3] = 41;
  w->sparks.Slot[5].Life = 9;
  w->script.ScriptLineCount = 12;
  w->polar.PolarX[1][1] = 5;
  w->Score = 3;
  w->Phase = 2;
  w->CraftHit = 1;
  w->LiveEnemyCount = 4;
  w->FireHeld = w->FireCooldown = 1;
  w->enemies.Slot[7] = Enemy{40, 50, 3};
  w->enemies.Slot[7].Flag = 2;
  w->enemies.WeakPointHit = 1;
  w->shots.DangerGrid.Set(100, 1);
  w->shots.ShotTable[2].Type = kShotCharged;
  w->enemyShots.Slot[2].Active = 1;
  w->boss.BossX = 5;
  w->boss.MoteX[1] = 8;
  w->progress = ScriptProgress{40, 1};

  StartWorldPass(*w);

  EXPECT_EQ(w->random.Seed, 77u);
  EXPECT_EQ(w->MoteRadius[3], 41);
  EXPECT_EQ(w->sparks.Slot[5].Life, 9);
  EXPECT_EQ(w->script.ScriptLineCount, 12);
  EXPECT_EQ(w->polar.PolarX[1][1], 5);
  EXPECT_EQ(w->Score, 0);
  EXPECT_EQ(w->Phase, 0);
  EXPECT_EQ(w->CraftHit, 0);
  EXPECT_EQ(w->LiveEnemyCount, 0);
  EXPECT_EQ(w->FireHeld + w->FireCooldown, 0);
  const Enemy& e = w->enemies.Slot[7];
  EXPECT_EQ(e.Kind, 0);
  // An empty enemy slot is parked at (-100, -100) and not at zero, so clearing the slots to zero
  // would not be enough.
  EXPECT_EQ(e.X, -100);
  EXPECT_EQ(e.Y, -100);
  EXPECT_EQ(e.Flag, 0);
  EXPECT_EQ(w->enemies.WeakPointHit, 0);
  EXPECT_EQ(w->shots.DangerGrid.At(100), 0);
  EXPECT_EQ(w->shots.ShotTable[2].Type, 0);
  EXPECT_EQ(w->enemyShots.Slot[2].Active, 0);
  EXPECT_EQ(w->boss.BossX, 0);
  EXPECT_EQ(w->boss.MoteX[1], 0);
  // The position restarts at 1, since script lines are numbered from 1.
  EXPECT_EQ(w->progress.ScriptPos, 1);
  EXPECT_EQ(w->progress.ScriptEnded, 0);
}

// The world runs on any port: the shot starts from the craft the port reports,
// and the port's practice mode adds the diagonals.
TEST(WorldTest, RoutinesReadThePlayThroughTheirPort) {
  for (const int32_t practice : {0, 1}) {
    auto w = std::make_unique<World>();
    FixedPort port;
    port.craftX = 200;
    port.craftY = 300;
    port.practice = practice;
    FireShot(*w, port, kShotNormal);
    const PlayerShot& shot = w->shots.ShotTable[1];
    EXPECT_EQ(shot.Type, kShotNormal);
    // The shot starts 15 right of and 5 below the craft: 200 + 15 and 300 + 5.
    EXPECT_EQ(shot.X, 215);
    EXPECT_EQ(shot.Y, 305);
    EXPECT_EQ(w->FireHeld, 1);
    int diagonals = 0;
    // Diagonal shots have the slots after the straight ones, so counting there tells them apart
    // from the shot in slot 1.
    for (int i = kStraightShotSlots + 1; i <= kShotSlots; ++i) {
      diagonals += w->shots.ShotTable[i].Type != 0 ? 1 : 0;
    }
    EXPECT_EQ(diagonals, practice == 1 ? 2 : 0) << "practice " << practice;
  }
}

}  // namespace
