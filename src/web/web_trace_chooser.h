#pragma once

#include "launcher/replay_buttons.h"

struct Game;

// The trace chooser of the reward button as a dialog of the page: the
// listed traces of either mode, "スタート！" with the one selected, or cancel.
ChooserAnswer ShowTraceChooser(Game& g);
