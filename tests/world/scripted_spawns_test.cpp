/*
 * Feeds codes to SpawnScripted and stage lines to RunStageScript and checks the enemies that
 * appear. Codes 1 to 4 and 6 to 10 spawn one enemy of the same kind, while 5, 11 and 12 spawn
 * groups. Positions are given in pixels and stored times four. In an empty table a chain starts at
 * slot 35 and the escorts and the boss at 60, which is how the tests find them. The boss also
 * starts its music, caught by recording players.
 */
#include <gtest/gtest.h>

#include "headless/recording_sound.h"
#include "sound/music.h"
#include "support/display_fixtures.h"
#include "support/world_scene.h"
#include "world/stage_script.h"
#include "world/world.h"

namespace {

class ScriptedSpawnsTest : public WorldScene {
 protected:
  int Live() { return game->world.LiveEnemyCount; }
  // Recording music players, with the boss track loaded from the game folder.
  void LoadRecordedBossMusic() {
    game->sound.trackPlayer = &track;
    game->sound.MediaPlayer1 = &boss;
    ScopedWorkingDir inGame(TESSARA_GAME_DIR);
    // A fatal failure here leaves just this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
    // to stop as well.
    ASSERT_EQ(LoadBossMusic(game->sound, *game), "");
  }

  // Has to stand before the players: members are built in this order, and both are handed the log.
  std::vector<std::string> log;
  RecordingMidiPlayer track{"FILE", log}, boss{"MediaPlayer1", log};
};

TEST_F(ScriptedSpawnsTest, PlainCodesSpawnOneEnemyOfTheirKind) {
  for (int code : {1, 2, 3, 4, 6, 7, 8, 9, 10}) {
    StartWorldPass(game->world);
    SpawnScripted(game->world, *game, code, 660, 100, 170, 24, 2);
    ASSERT_EQ(Live(), 1) << code;
    const Enemy& e = E(1);
    EXPECT_EQ(e.Kind, code);
    EXPECT_EQ(e.X, 2640);
    EXPECT_EQ(e.Y, 400);
    EXPECT_EQ(e.Angle, 170);
    EXPECT_EQ(e.Speed, 24);
    EXPECT_EQ(e.Mode, 2);
    EXPECT_EQ(e.Link, code == 8 ? 20 : 0) << code;      // the age at which it stops
    EXPECT_EQ(e.Timer, code == 10 ? 1740 : 0) << code;  // its floor
  }
}

TEST_F(ScriptedSpawnsTest, UnknownCodesSpawnNothing) {
  // 13 is an enemy kind but not a script code.
  for (int code : {0, 13, -1, 999}) SpawnScripted(game->world, *game, code, 660, 100, 180, 20, 0);
  EXPECT_EQ(Live(), 0);
}

TEST_F(ScriptedSpawnsTest, ChainIsAHeadSixBodySegmentsAndATailLinkedToTheHead) {
  SpawnScripted(game->world, *game, 5, 660, 200, 180, 16, 1);
  ASSERT_EQ(Live(), 8);
  const Enemy& head = E(35);
  // The head sits 5 pixels above the y in the script, the tail 3 above it.
  EXPECT_EQ(head.Y, 4 * 195);
  EXPECT_EQ(head.Timer, 20);
  EXPECT_EQ(head.Timer2, 7);
  EXPECT_EQ(head.Flag, 35);
  EXPECT_EQ(head.Link, 35);
  for (int i = 0; i < 6; ++i) {
    const Enemy& body = E(36 + i);
    // Segments start 30 pixels behind the head and lie 15 apart, from 690 to 765. Timer grows by
    // 50 a segment and reaches 300 at the sixth, the value the tail has too.
    EXPECT_EQ(body.X, 4 * (660 + 30 + 15 * i));
    EXPECT_EQ(body.State, 1);
    EXPECT_EQ(body.Timer, 50 * (i + 1));
    EXPECT_EQ(body.Timer2, 6 - i);
    EXPECT_EQ(body.Link, 35);
    EXPECT_EQ(body.Mode, 1);
  }
  const Enemy& tail = E(42);
  EXPECT_EQ(tail.X, 4 * 785);
  EXPECT_EQ(tail.Y, 4 * 197);
  EXPECT_EQ(tail.State, 2);
  EXPECT_EQ(tail.Timer, 300);
  EXPECT_EQ(tail.Link, 35);
}

TEST_F(ScriptedSpawnsTest, ChainWithoutAHeadSlotSpawnsNothingAndAShortOneIsShorter) {
  for (int slot = 35; slot <= 100; ++slot)
    SpawnEnemy(game->world, 5, 0, 0, 180, 0, 1, 0, 0, 0, 0, 0);
  const int before = Live();
  SpawnScripted(game->world, *game, 5, 660, 200, 180, 16, 0);
  EXPECT_EQ(Live(), before);
  RemoveEnemy(game->world, 97);
  RemoveEnemy(game->world, 99);
  SpawnScripted(game->world, *game, 5, 660, 200, 180, 16, 0);
  // The head takes the first gap and one segment the second; the rest of the chain is dropped, so
  // the two removals are just made good.
  EXPECT_EQ(Live(), before);  // head 97, one body segment 99
  EXPECT_EQ(E(99).Link, 97);
}

TEST_F(ScriptedSpawnsTest, EscortGroupFliesInAsItsOwnFormation) {
  // The position, angle and speed given here are ignored.
  SpawnScripted(game->world, *game, 11, 1, 2, 3, 4, 0);
  ASSERT_EQ(Live(), 4);
  EXPECT_EQ(E(60).Kind, 12);
  EXPECT_EQ(E(60).X, 4 * 680);
  EXPECT_EQ(E(60).Y, 4 * 406);
  struct Escort {
    int slot, kind, x, y, timer, frame;
  };
  for (const Escort& s : {Escort{61, 13, 638, 371, 6, 2}, Escort{62, 11, 665, 370, 0, 0},
                          Escort{63, 13, 640, 370, 10, 0}}) {
    EXPECT_EQ(E(s.slot).Kind, s.kind);
    EXPECT_EQ(E(s.slot).X, 4 * s.x);
    EXPECT_EQ(E(s.slot).Y, 4 * s.y);
    EXPECT_EQ(E(s.slot).Timer, s.timer);
    EXPECT_EQ(E(s.slot).Frame, s.frame);
    EXPECT_EQ(E(s.slot).Link, 60);
  }
  for (int slot = 60; slot <= 63; ++slot) {
    EXPECT_EQ(E(slot).Angle, 180);
    EXPECT_EQ(E(slot).Speed, 15);
  }
}

TEST_F(ScriptedSpawnsTest, BossSetsTheAnchorSpawnsItsPartsAndCallsItsMusic) {
  ASSERT_NO_FATAL_FAILURE(LoadRecordedBossMusic());
  SpawnScripted(game->world, *game, 12, 100, 100, 90, 30, 3);
  EXPECT_TRUE(boss.IsPlaying());
  // The anchor is pixel (640, 270) whatever position the script gives, and angle and speed are
  // fixed too, but the mode does reach slot 62.
  EXPECT_EQ(game->world.boss.BossX, 2560);
  EXPECT_EQ(game->world.boss.BossY, 1080);
  EXPECT_EQ(game->world.boss.BossAngle, 180);
  EXPECT_EQ(game->world.boss.BossSpeed, 16);
  EXPECT_EQ(E(60).Kind, 15);
  EXPECT_EQ(E(61).Kind, 14);
  EXPECT_EQ(E(62).Kind, 16);
  EXPECT_EQ(E(62).Mode, 3);
  EXPECT_EQ(E(62).X, 0);
}

TEST_F(ScriptedSpawnsTest, NoBossMusicWhenMusicIsOffOrTheCraftIsExploding) {
  ASSERT_NO_FATAL_FAILURE(LoadRecordedBossMusic());
  game->s.MusicOff = 1;
  SpawnScripted(game->world, *game, 12, 0, 0, 0, 0, 0);
  // Cleared again so that Dying is the one reason left for silence.
  game->s.MusicOff = 0;
  game->s.Dying = 1;
  SpawnScripted(game->world, *game, 12, 0, 0, 0, 0, 0);
  EXPECT_FALSE(boss.IsPlaying());
  // Both calls still spawn their three parts.
  EXPECT_EQ(game->world.LiveEnemyCount, 6);
}

TEST_F(ScriptedSpawnsTest, EventsOfOneFrameSpawnInFileOrder) {
  const std::string path = MakeTempDir() + "/pattern.x68";
  // The columns are frame, code, x, y, angle, speed and mode.
  const std::string text =
      "0041   4 660 100 180  20   0\r\n"
      "0041   2 660 200 180  20   0\r\n"
      "0042   9 660 300 180  20   0\r\n"
      "*END\r\n";
  WriteBytes(path, {text.begin(), text.end()});
  ReadStageScript(game->world.script, path);
  RunStageScript(game->world, *game, 42);  // frame 41 is over: both are dropped
  EXPECT_EQ(E(1).Kind, 9);
  // This empties the enemy table; the script position is then wound back by hand so that the same
  // lines are read again.
  StartWorldPass(game->world);
  game->world.progress.ScriptPos = 1;
  game->world.progress.ScriptEnded = 0;
  RunStageScript(game->world, *game, 41);
  EXPECT_EQ(E(1).Kind, 4);
  EXPECT_EQ(E(2).Kind, 2);
  EXPECT_EQ(game->world.LiveEnemyCount, 2);
}

}  // namespace
