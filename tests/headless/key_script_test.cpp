/*
 * Checks key scripts from their text to the key state of a game. Parsing turns each line into an
 * event with frame, direction, key, modifiers and line number, or gives no script and an error
 * that names the line. The feeder then hands events to a game according to its frame counter.
 * Nothing advances that counter here, so the tests set `FrameNo` by hand before each `Pump`.
 */
#include "headless/key_script.h"

#include <gtest/gtest.h>

#include <sstream>

#include "support/test_support.h"

namespace {

// Parses from a string, so the cases need no files; `error` is the caller's to inspect.
std::optional<std::vector<ScriptedKey>> Parse(const std::string& text, std::string& error) {
  std::istringstream in(text);
  return ParseKeyScript(in, error);
}

TEST(KeyScriptTest, KeyNames) {
  // Names match in either case. A single digit means that digit's key, so "1" is kVk1 and not code
  // 1, while "107" and "32" are read as decimal key codes.
  const std::pair<const char*, int> cases[] = {
      {"left", kVkLeft},    {"RIGHT", kVkRight},  {"up", kVkUp},
      {"down", kVkDown},    {"space", kVkSpace},  {"shift", kVkShift},
      {"ctrl", kVkControl}, {"enter", kVkReturn}, {"escape", kVkEscape},
      {"kp2", kVkNumpad2},  {"kp4", kVkNumpad4},  {"kp6", kVkNumpad6},
      {"kp8", kVkNumpad8},  {"kpplus", kVkAdd},   {"kpminus", kVkSubtract},
      {"z", kVkZ},          {"S", kVkS},          {"1", kVk1},
      {"0", kVk0},          {"107", kVkAdd},      {"32", kVkSpace},
  };
  for (auto [name, code] : cases) EXPECT_EQ(ParseKeyName(name), code) << name;
  for (const char* bad : {"", "0x20", "256", "00", "-1", "+", "lefty"}) {
    EXPECT_FALSE(ParseKeyName(bad)) << bad;
  }
}

TEST(KeyScriptTest, ReadsEventsWithModifiersAndSkipsComments) {
  std::string error;
  const auto script = Parse(
      "# a comment\n"
      "\n"
      "-49 down left\n"
      "  # an indented comment\n"
      "120 up 1 shift\n"
      "130 down e ctrl alt shift\n",
      error);
  ASSERT_TRUE(script) << error;
  ASSERT_EQ(script->size(), 3u);
  EXPECT_EQ((*script)[0].frame, -49);
  EXPECT_TRUE((*script)[0].down);
  EXPECT_EQ((*script)[0].key, kVkLeft);
  EXPECT_EQ((*script)[0].shift, kNoShift);
  // Modifiers combine as bits, whatever their order on the line.
  EXPECT_EQ((*script)[1].line, 5);
  EXPECT_FALSE((*script)[1].down);
  EXPECT_EQ((*script)[1].key, kVk1);
  EXPECT_EQ((*script)[1].shift, kShiftDown);
  EXPECT_EQ((*script)[2].shift, kShiftDown | kCtrlDown | kAltDown);
}

TEST(KeyScriptTest, MalformedLinesNameTheirLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"10 down left\nten down left\n", "line 2: "},
      {"10 press left\n", "line 1: "},
      {"# c\n10 down\n", "line 2: "},
      {"10 down nokey\n", "line 1: "},
      {"10 down left meta\n", "line 1: "},
      {"10.5 down left\n", "line 1: "},
  };
  for (auto [text, prefix] : cases) {
    std::string error;
    EXPECT_FALSE(Parse(text, error)) << text;
    EXPECT_EQ(error.rfind(prefix, 0), 0u) << error;
  }
}

TEST(KeyScriptTest, MissingFileIsAnError) {
  std::string error;
  EXPECT_FALSE(LoadKeyScript("/nonexistent/keys.txt", error));
  EXPECT_NE(error.find("/nonexistent/keys.txt"), std::string::npos);
}

TEST(KeyScriptTest, FeederDeliversEachEventOnceItsFrameHasCome) {
  TestGame game;
  // Each event lists frame, down, key, modifiers and script line. The last two are out of frame
  // order on purpose.
  KeyScriptFeeder feeder(*game, {{10, true, kVkLeft, kNoShift, 1},
                                 {10, true, kVkUp, kNoShift, 2},
                                 {12, false, kVkLeft, kNoShift, 3},
                                 {11, true, kVkSpace, kNoShift, 4}});
  game->s.FrameNo = 9;
  feeder.Pump();
  EXPECT_EQ(game->s.HeldLeft, 0);
  game->s.FrameNo = 10;
  feeder.Pump();
  EXPECT_EQ(game->s.HeldLeft, 1);
  EXPECT_EQ(game->s.HeldUp, 1);
  game->s.FrameNo = 11;
  feeder.Pump();
  EXPECT_EQ(game->s.HeldFire, 0);  // waits behind the event of frame 12
  game->s.FrameNo = 13;
  // Frame 13 is past both waiting events, so one pump delivers the release of frame 12 and then
  // the press of frame 11.
  feeder.Pump();
  EXPECT_EQ(game->s.HeldLeft, 0);
  EXPECT_EQ(game->s.HeldFire, 1);
  EXPECT_TRUE(feeder.Finished());
}

TEST(KeyScriptTest, InsideAPauseTheNextEventComesAtOnce) {
  TestGame game;
  // The event is due at frame 500 and the game stands at 100, yet the pause lets it through at
  // once.
  KeyScriptFeeder feeder(*game, {{500, true, kVkS, kNoShift, 1}});
  game->s.FrameNo = 100;
  game->s.PauseRequested = 1;
  game->s.PauseEnd = 0;
  feeder.Pump();
  EXPECT_EQ(game->s.PauseEnd, 1);
  // Puts the game back into a pause that still waits, now with the script used up.
  game->s.PauseEnd = 0;
  EXPECT_THROW(feeder.Pump(), ProcessEnded);  // nothing left to resume the play
}

}  // namespace
