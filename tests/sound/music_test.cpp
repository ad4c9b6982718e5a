/*
 * Checks which commands each music cue sends to the two players: one opens a file per cue, the
 * other holds the boss track, loaded beforehand. Both recorders write to one shared log, so the
 * order of commands across the players can be compared as well. LoadBossMusic has to succeed
 * before a cue, a rewind or the finale will send anything to the boss player.
 */
#include "sound/music.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "headless/recording_sound.h"
#include "support/test_support.h"

namespace {

class MusicTest : public ::testing::Test {
 protected:
  MusicTest() {
    game->sound.trackPlayer = &track;
    game->sound.MediaPlayer1 = &boss;
  }

  static std::string Path(const char* name) {
    return (std::filesystem::current_path() / name).string();
  }

  // The log is declared before the players because they are constructed with it and go on writing
  // to it.
  std::vector<std::string> log;
  RecordingMidiPlayer track{"FILE", log};
  RecordingMidiPlayer boss{"MediaPlayer1", log};
  TestGame game;
};

TEST_F(MusicTest, LoadingTheBossTrackLeavesItStoppedAtItsStart) {
  EXPECT_EQ(LoadBossMusic(game->sound, *game), "");
  EXPECT_EQ(log, (std::vector<std::string>{"MediaPlayer1: close",
                                           "MediaPlayer1: open " + Path("boss.mid"),
                                           "MediaPlayer1: stop"}));
  EXPECT_FALSE(boss.IsPlaying());
}

TEST_F(MusicTest, EveryCueSendsItsCommands) {
  ASSERT_EQ(LoadBossMusic(game->sound, *game), "");
  struct Case {
    int cue;
    std::vector<std::string> commands;
  };
  // Cues 0 to 3 silence both players before anything starts, while cue 4 leaves the boss player
  // alone. Cue 2 opens no file, since its track is already loaded, and the unknown cue 5 does
  // nothing.
  const Case cases[] = {
      {0, {"MediaPlayer1: stop", "FILE: close"}},
      {1, {"MediaPlayer1: stop", "FILE: close", "FILE: open " + Path("tessara.mid"), "FILE: play"}},
      {2, {"MediaPlayer1: stop", "FILE: close", "MediaPlayer1: play"}},
      {3, {"MediaPlayer1: stop", "FILE: close", "FILE: open " + Path("clear.mid"), "FILE: play"}},
      {4, {"FILE: close", "FILE: open " + Path("start.mid"), "FILE: play"}},
      {5, {}},
  };
  for (const Case& c : cases) {
    // The game carries over from cue to cue, so the log is emptied to hold only the commands of
    // this one.
    log.clear();
    PlayMusic(game->sound, *game, c.cue);
    EXPECT_EQ(log, c.commands) << "cue " << c.cue;
  }
}

TEST_F(MusicTest, LauncherCueNeverStopsTheBossTrack) {
  ASSERT_EQ(LoadBossMusic(game->sound, *game), "");
  PlayMusic(game->sound, *game, 2);
  PlayMusic(game->sound, *game, 4);
  EXPECT_TRUE(boss.IsPlaying());
  EXPECT_TRUE(track.IsPlaying());
}

TEST_F(MusicTest, PassStartRewindsSoTheBossCuePlaysFromTheBeginning) {
  ASSERT_EQ(LoadBossMusic(game->sound, *game), "");
  log.clear();
  PlayMusic(game->sound, *game, 1);
  RewindBossMusic(game->sound);
  PlayMusic(game->sound, *game, 2);
  // Cue 1 sends four commands, entries 0 to 3, so entry 4 is the first one the rewind sends.
  EXPECT_EQ(log[4], "MediaPlayer1: seek start");
  EXPECT_EQ(log.back(), "MediaPlayer1: play");
}

TEST_F(MusicTest, StopAllTwiceIsHarmless) {
  PlayMusic(game->sound, *game, 0);
  PlayMusic(game->sound, *game, 0);
  // The boss track was not loaded, so only the file player is told to close, and a repeated close
  // is allowed.
  EXPECT_EQ(log, (std::vector<std::string>{"FILE: close", "FILE: close"}));
}

TEST_F(MusicTest, FinaleClosesTheTrackThenStopsTheBoss) {
  ASSERT_EQ(LoadBossMusic(game->sound, *game), "");
  PlayMusic(game->sound, *game, 2);
  log.clear();
  StopMusicForFinale(game->sound);
  // The order is the reverse of cue 0, which stops the boss track before closing the file.
  EXPECT_EQ(log, (std::vector<std::string>{"FILE: close", "MediaPlayer1: stop"}));
  EXPECT_FALSE(boss.IsPlaying());
}

TEST_F(MusicTest, BossTrackThatFailedToLoadIsNeverTouchedAgain) {
  boss.openError = "cannot open boss.mid";
  EXPECT_EQ(LoadBossMusic(game->sound, *game), "cannot open boss.mid");
  log.clear();
  PlayMusic(game->sound, *game, 2);
  RewindBossMusic(game->sound);
  StopMusicForFinale(game->sound);
  // The two entries come from cue 2 and the finale. The rewind adds none, because it concerns only
  // the boss player.
  EXPECT_EQ(log, (std::vector<std::string>{"FILE: close", "FILE: close"}));
}

TEST(MusicWithoutPlayersTest, EveryCueIsSilent) {
  TestGame game;
  // With no player set, the empty result means no error, not that a track was loaded.
  // BossMusicLoaded tells the difference.
  EXPECT_EQ(LoadBossMusic(game->sound, *game), "");
  for (int cue = 0; cue <= 4; ++cue) PlayMusic(game->sound, *game, cue);
  StopMusicForFinale(game->sound);
  EXPECT_FALSE(game->sound.BossMusicLoaded);
}

}  // namespace
