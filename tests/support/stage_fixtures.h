#pragma once

#include <gtest/gtest.h>

#include "display/frame_tables.h"
#include "game/game.h"
#include "support/display_fixtures.h"
#include "support/test_support.h"
#include "world/polar_tables.h"

// A game with its tables built and the screen open, every sheet holding the
// position pattern, so that each drawn picture can be told by its pixels.
struct PatternedGame : TestGame {
  PatternedGame() {
    BuildPolarTables((*this)->world);
    BuildFrameTables((*this)->frames);
    game->display.Open = true;
    for (int sheet = 1; sheet <= 6; ++sheet) FillSheetWithPattern(**this, sheet);
    game->display.BackBuffer.fill(0);
  }
};

// The fixture of the tests that draw on a PatternedGame.
class PatternedScene : public ::testing::Test {
 protected:
  PlayState& s() { return game->s; }
  PatternedGame game;
};
