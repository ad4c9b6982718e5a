/*
 * Steps the craft's explosion one call at a time and checks the pixels, sounds, counters and
 * sparks it produces. The fixture wires a recording sound device and a recording music player into
 * the game, and colours the blast rows of sheet 2 differently from the rest, so a pixel tells
 * burst from craft. A step draws at the craft's current height and then lowers it by 10, so
 * expected rows depend on how many steps have run.
 */
#include "play/craft_explosion.h"

#include <gtest/gtest.h>

#include <vector>

#include "display/frame_tables.h"
#include "headless/recording_sound.h"
#include "sound/effects.h"
#include "support/test_support.h"
#include "world/polar_tables.h"

namespace {

constexpr uint8_t kBlastColour = 9;
constexpr uint8_t kCraftColour = 7;

class CraftExplosionTest : public ::testing::Test {
 protected:
  CraftExplosionTest() {
    InitDirectSound(game->sound, &device);
    CreateEffectSlots(game->sound, *game, game->host);
    game->sound.trackPlayer = &track;
    BuildPolarTables(game->world);
    BuildFrameTables(game->frames);
    // Sheet 2: the blast frames in one colour, everything else in another.
    PixelPlane& sheet = *SheetPlane(game->display, 2);
    for (int y = 0; y < kScreenHeight; ++y) {
      for (int x = 0; x < kScreenWidth; ++x) {
        sheet[y * kScreenWidth + x] = y >= 352 && y <= 414 ? kBlastColour : kCraftColour;
      }
    }
    game->s.FrameNo = 100;
    game->s.Dying = 1;
    game->s.CraftX = 200;
    game->s.CraftY = 200;
  }
  ~CraftExplosionTest() override { DestroyEffectSlots(game->sound); }

  uint8_t Pixel(int x, int y) { return game->display.BackBuffer[y * kScreenWidth + x]; }
  // One exploding frame on a cleared screen.
  void Step() {
    // Clearing first means that a pixel read afterwards was drawn by this step and not by an
    // earlier one.
    game->display.BackBuffer.fill(0);
    ExplodeCraft(*game);
  }
  int Plays(const std::string& effect) {
    int n = 0;
    for (const EffectEvent& e : device.EventsOf(EffectEvent::Kind::Play)) n += e.effect == effect;
    return n;
  }

  // The device, log and track are declared before the game because members are destroyed in
  // reverse order, and the game's sound state holds pointers to the device and the track.
  RecordingSoundDevice device;
  std::vector<std::string> log;
  RecordingMidiPlayer track{"FILE", log};
  TestGame game;
};

TEST_F(CraftExplosionTest, FirstFrameDrawsOnlyTheTiltedCraft) {
  Step();
  EXPECT_EQ(game->s.TiltFrame, 7);
  EXPECT_EQ(Pixel(200, 170), kCraftColour);  // row 7 is drawn 30 pixels up
  EXPECT_EQ(Pixel(261, 181), 0);             // where burst A shows, right of the 60-pixel craft
  EXPECT_EQ(Plays("dokan.wav"), 0);
  EXPECT_EQ(game->s.BlastFrameA, 0);
  EXPECT_EQ(game->s.BlastFrameB, -1);
  // The craft was drawn at row 200 - 30 = 170 before the fall of 10 was applied.
  EXPECT_EQ(game->s.CraftY, 210);
}

TEST_F(CraftExplosionTest, SecondFrameSoundsTheLossAndStopsTheMusic) {
  Step();
  Step();
  EXPECT_EQ(Plays("dokan.wav"), 1);
  EXPECT_EQ(log, std::vector<std::string>{"FILE: close"});
  // The second step starts with the craft at row 210 and shows the burst 20 rows higher; the extra
  // 1 reads a pixel just inside it.
  EXPECT_EQ(Pixel(261, 210 - 20 + 1), kBlastColour);  // burst A, frame 0
  game->s.MusicOff = 1;
  // Putting the counter back to 0 repeats the second step, this time with MusicOff set, and no
  // close may reach the track.
  game->s.BlastFrameA = 0;
  log.clear();
  Step();
  EXPECT_TRUE(log.empty());  // the music plays on when it is switched off
}

TEST_F(CraftExplosionTest, CountersAndTheEndOfTheExplosion) {
  struct Expected {
    int call, a, b, c, dying;
  };
  // Counter A is the call number less one. B starts on call 5 and stays 4 behind A, and C starts
  // on call 8 and stays 7 behind. Dying turns to 2 on call 82, and the counters run on after that.
  const Expected expected[] = {{1, 0, -1, -1, 1},  {4, 3, -1, -1, 1},   {5, 4, 0, -1, 1},
                               {8, 7, 3, 0, 1},    {81, 80, 76, 73, 1}, {82, 81, 77, 74, 2},
                               {90, 89, 85, 82, 2}};
  int call = 0;
  for (const Expected& e : expected) {
    // The steps add up across the rows, so the rows must be listed in ascending order of call.
    while (call < e.call) {
      Step();
      ++call;
    }
    EXPECT_EQ(game->s.BlastFrameA, e.a) << "call " << call;
    EXPECT_EQ(game->s.BlastFrameB, e.b) << "call " << call;
    EXPECT_EQ(game->s.BlastFrameC, e.c) << "call " << call;
    EXPECT_EQ(game->s.Dying, e.dying) << "call " << call;
  }
}

TEST_F(CraftExplosionTest, WreckSparksDrawTheRowOffsetFirst) {
  for (int i = 0; i < 5; ++i) Step();
  ASSERT_EQ(game->s.BlastFrameA, 4);
  // A copy of the generator predicts the next draws without advancing the game's own. The row
  // offset has to be drawn before the column offset, or the two values change places.
  RandomGenerator expected = game->world.random;
  const int32_t a = expected.Below(40);
  const int32_t b = expected.Below(40);
  // The height is read before the step, since the step also lowers the craft.
  const int32_t y = game->s.CraftY;
  Step();
  EXPECT_EQ(game->world.sparks.Slot[1].On, 1);
  EXPECT_EQ(game->world.sparks.Slot[1].X, 200 + b);
  EXPECT_EQ(game->world.sparks.Slot[1].Y, y + a);
}

TEST_F(CraftExplosionTest, NothingBeforeFrame45OrWhileAlive) {
  game->s.FrameNo = 44;
  Step();
  EXPECT_EQ(game->s.BlastFrameA, -1);
  game->s.FrameNo = 100;
  game->s.Dying = 0;
  Step();
  EXPECT_EQ(game->s.BlastFrameA, -1);
  EXPECT_EQ(game->s.CraftY, 200);
}

}  // namespace
