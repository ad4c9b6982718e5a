/*
 * Fires enemy shots with FireEnemyShot, advances them with UpdateEnemyShots and checks the slot
 * table, the danger grid, the pixels and the sounds. Positions and speeds are in quarter pixels,
 * so X 2000 is drawn at pixel 500, while a danger cell covers 32 units and is numbered X / 32 +
 * 128 * (Y / 32). Slots count from 1 and a request takes the first free one, which tells the tests
 * where to look.
 */
#include <algorithm>

#include "support/world_scene.h"

namespace {

using EnemyShotsTest = WorldScene;

TEST_F(EnemyShotsTest, RequestsOffTheFieldAreRefused) {
  struct Case {
    int x, y;
    bool made;
  };
  // Accepted positions start at x 1 and y 0; y may reach 1880 but not 1881.
  for (const Case& c : {Case{1, 0, true}, Case{1, 1880, true}, Case{0, 500, false},
                        Case{-40, 500, false}, Case{100, -1, false}, Case{100, 1881, false}}) {
    ClearEnemyShots(game->world);
    FireEnemyShot(game->world, *game, 1, c.x, c.y, 180, 50, 1);
    EXPECT_EQ(ActiveEnemyShots(*game), c.made ? 1 : 0) << c.x << "," << c.y;
  }
}

TEST_F(EnemyShotsTest, AFullTableDropsRequestsAndTheirBeamSound) {
  EnableSound();
  for (int i = 0; i < kEnemyShotSlots; ++i)
    FireEnemyShot(game->world, *game, 1, 2000, 800, 180, 50, 1);
  FireEnemyShot(game->world, *game, 1, 2000, 800, 180, 100, kEnemyShotBeam);
  EXPECT_EQ(ActiveEnemyShots(*game), kEnemyShotSlots);
  // Type 1 shots are silent here, so an empty record also proves that the refused beam made no
  // sound.
  EXPECT_TRUE(Played().empty());
  EShot(17).Active = 0;
  game->sound.EffectPan = 1234;  // a beam leaves the pan as it was
  FireEnemyShot(game->world, *game, 1, 2000, 800, 180, 100, kEnemyShotBeam);
  EXPECT_EQ(EShot(17).Type, kEnemyShotBeam);
  EXPECT_EQ(Played(), (SoundsPlayed{{"beem1.wav", 1234}}));
}

TEST_F(EnemyShotsTest, ShotsFlyAlongTheirHeadingAndMarkTheirTopLeftCell) {
  FireEnemyShot(game->world, *game, 1, 2000, 800, 180, 50, 1);
  FireEnemyShot(game->world, *game, 1, 1000, 1000, 90, 40, 5);
  UpdateEnemyShots(game->world, *game);
  EXPECT_EQ(EShot(1).X, 1950);
  EXPECT_EQ(EShot(1).Y, 800);
  EXPECT_EQ(EShot(2).X, 1000);
  EXPECT_EQ(EShot(2).Y, 960);
  EXPECT_EQ(EShot(2).Age, 1);
  // (1950, 800) is column 60, row 25, and (1000, 960) is column 31, row 30.
  EXPECT_EQ(game->world.shots.DangerGrid.At(60 + 25 * 128), 1);
  EXPECT_EQ(game->world.shots.DangerGrid.At(31 + 30 * 128), 1);
  EXPECT_EQ(game->world.shots.DangerGrid.At(61 + 25 * 128), 0);  // not the rest of the sprite
  EXPECT_TRUE(Drawn(487, 200, 129, 0, 142, 14));                 // type 1, frame 1
  EXPECT_TRUE(Drawn(250, 240, 408, 257, 429, 277));              // type 5 opening
}

TEST_F(EnemyShotsTest, LargeShotOpensThenAlternatesItsLastTwoFrames) {
  FireEnemyShot(game->world, *game, 1, 1000, 1000, 0, 0, 5);
  const int expected[] = {1, 2, 3, 4, 5, 4, 5, 4};
  for (int frame : expected) {
    UpdateEnemyShots(game->world, *game);
    EXPECT_EQ(EShot(1).Frame, frame);
  }
}

TEST_F(EnemyShotsTest, BeamGrows25PixelsAFrameUpTo127) {
  FireEnemyShot(game->world, *game, 1, 2400, 800, 180, 100, kEnemyShotBeam);
  for (int frame = 1; frame <= 7; ++frame) {
    ClearScreen();
    UpdateEnemyShots(game->world, *game);
    const EnemyShot& beam = EShot(1);
    // The head moves 100 units, or 25 pixels, a frame, so the streak reaches back to the firing
    // point until frame 6, where 150 is cut to 127.
    const int length = std::min(25 * frame, 127);
    const int x = beam.X / 4, y = beam.Y / 4;
    const int top = beam.Frame == 1 ? 98 : 108;
    EXPECT_EQ(Pixel(x, y), Pattern(193, top)) << frame;
    if (length == 127) {
      EXPECT_TRUE(Drawn(x, y, 193, top, 192 + length, top + 8)) << frame;
      EXPECT_EQ(Pixel(x + length, y), 0) << frame;
    }
    // The muzzle, drawn over the streak's tail, shows at the firing point
    // until the streak is at full length.
    const int muzzleLeft = beam.Frame == 1 ? 0 : 33;
    EXPECT_EQ(Pixel(600 - 18, 200 - 8) == Pattern(muzzleLeft, 129), length < 127) << frame;
  }
  // After seven frames X is 1700, column 53. Cells are 8 pixels wide, so the fifteenth cell on
  // lies 120 pixels behind the head, still under the 127 pixel streak.
  const int64_t head = EShot(1).X / 32 + 128 * (EShot(1).Y / 32);
  for (int64_t cell : {head, head + 8, head + 15})
    EXPECT_EQ(game->world.shots.DangerGrid.At(cell), 1);
  EXPECT_EQ(game->world.shots.DangerGrid.At(head + 1), 0);
}

TEST_F(EnemyShotsTest, SlantedBeamFliesLevelForFiveFrames) {
  FireEnemyShot(game->world, *game, 1, 2400, 800, 170, 100, kEnemyShotBeam);
  FireEnemyShot(game->world, *game, 1, 2400, 800, 190, 100, kEnemyShotBeam);
  for (int frame = 1; frame <= 5; ++frame) UpdateEnemyShots(game->world, *game);
  EXPECT_EQ(EShot(1).Y, 800);
  EXPECT_EQ(EShot(2).Y, 800);
  UpdateEnemyShots(game->world, *game);
  // At radius 100 the headings 170 and 190 have a vertical step of 17, first applied on the sixth
  // update.
  EXPECT_EQ(EShot(1).Y, 800 - 17);
  EXPECT_EQ(EShot(2).Y, 800 + 17);
}

TEST_F(EnemyShotsTest, YoungBeamDrawsItsMuzzleAtTheFiringPoint) {
  FireEnemyShot(game->world, *game, 1, 2400, 800, 180, 100, kEnemyShotBeam);
  ClearScreen();
  UpdateEnemyShots(game->world, *game);
  EXPECT_TRUE(Drawn(600 - 18, 200 - 8, 0, 129, 35, 157));
  EXPECT_EQ(Pixel(575, 200), Pattern(193, 98));  // the streak's head; the muzzle covers its tail
}

TEST_F(EnemyShotsTest, AShotLeavingTheMarginIsDrawnAndDangerousOneLastTime) {
  FireEnemyShot(game->world, *game, 1, 10, 800, 180, 100, 1);
  for (int frame = 1; frame <= 4; ++frame) UpdateEnemyShots(game->world, *game);
  EXPECT_EQ(EShot(1).X, -390);
  EXPECT_EQ(EShot(1).Active, 1);
  UpdateEnemyShots(game->world, *game);
  EXPECT_EQ(EShot(1).Active, 0);
  // The fifth step takes X from -390 to -490; -490 / 32 truncates to -15, so the cell is 3185.
  EXPECT_EQ(game->world.shots.DangerGrid.At(-490 / 32 + 25 * 128), 1);
}

TEST_F(EnemyShotsTest, PassResetClearsAllHundredEntries) {
  // Set by hand, because the single request below takes a low slot and would leave the end of the
  // table untested.
  EShot(100).Active = 1;
  FireEnemyShot(game->world, *game, 1, 100, 100, 0, 0, 1);
  ClearEnemyShots(game->world);
  EXPECT_EQ(ActiveEnemyShots(*game), 0);
}

}  // namespace
