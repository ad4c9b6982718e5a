#pragma once

#include <ostream>

#include "ports/virtual_keys.h"
#include "world/enemy_table.h"

struct Game;

// Steers the craft from the game's own state, once per frame at the frame's
// message pump, and writes every key it presses or lets go as a key-script line
// (`FRAME down|up KEY`), so that the script replays the same play.
class Autopilot {
 public:
  Autopilot(Game& g, std::ostream& script) : g_(g), script_(script) {}
  // Call from every message pump.
  void Pump();

 private:
  struct Held {
    bool up = false, down = false, left = false, right = false, fire = false;
  };
  struct Plan {
    int x = 80, y = 0;
    bool chargeFire = false;  // hold fire to charge, let go when `release`
    bool release = false;
  };

  void Steer(int frame);
  Plan AimAtTheNearestTarget() const;
  Plan AimAtTheWeakPoint() const;
  const Enemy* AliveOfKind(int kind) const;
  void Press(bool& held, bool want, int key, const char* name, int frame);
  void LetGoOfEverything(int frame);

  Game& g_;
  std::ostream& script_;
  Held held_;
  int lastFrame_ = -100000;
};
