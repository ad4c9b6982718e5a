#include "play/game.h"
#include "world/enemy_common.h"
#include "world/enemy_kinds.h"

namespace {

void Draw(Game& g, const Enemy& e) {
  switch (e.Frame) {
    case 0:
      DrawEnemy(g, e, 0, -17, 0, 65, 54, 95);
      break;
    case 1:
    case 7:
      DrawEnemy(g, e, 0, -11, 193, 65, 252, 95);
      break;
    case 2:
    case 6:
      DrawEnemy(g, e, 0, -11, 65, 65, 123, 95);
      break;
    case 3:
    case 5:
      DrawEnemy(g, e, 0, -11, 257, 65, 316, 95);
      break;
    case 4:
      DrawEnemy(g, e, 0, 0, 129, 65, 183, 95);
      break;
    default:
      break;
  }
}

int32_t TurnOfMode(int32_t mode) {
  switch (mode) {
    case 1:
      return 45;
    case 2:
      return 90;
    case 3:
      return 135;
    default:
      return 0;
  }
}

// Once, when level with the craft: even slots turn one way, odd the other.
void TurnWhenLevel(Game& g, Enemy& e, int32_t slot) {
  const int32_t craftY = g.s.CraftY;
  if (!(e.X < 2000 && e.Mode > 0 && PixelY(e) - 10 < craftY && craftY < PixelY(e) + 10)) return;
  const int32_t turn = TurnOfMode(e.Mode);
  e.Mode = 0;
  e.Angle += slot % 2 == 0 ? turn : -turn;
}

}  // namespace

void UpdateSpinner(Game& g, int32_t slot) {
  Enemy& e = g.enemies.Slot[slot];
  e.Age += 1;
  StepAlongHeading(g, e);
  e.Frame += 1;
  if (e.Frame > 7) e.Frame = 0;
  if (Alive(e)) Draw(g, e);
  if (!(Alive(e) && OnScreen(e))) return;
  Stamp2(g, e);
  TurnWhenLevel(g, e, slot);
}
