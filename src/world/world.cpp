#include "world/world.h"

void StartWorldPass(World& w) {
  // A fresh pass part is large (the grids), so it is made once.
  static const WorldPass kFreshPass{};
  static_cast<WorldPass&>(w) = kFreshPass;
}
