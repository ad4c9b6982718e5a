#include "autopilot.h"

#include <algorithm>
#include <cstdlib>

#include "game/game.h"
#include "play/key_handlers.h"

namespace {

constexpr int kFirstFrame = -49;
constexpr int kInvincibleFrame = -45;  // after the pass reset has cleared it
constexpr int kControlFrame = 43;
constexpr int kHead = 16, kMiddle = 14, kBody = 15;

}  // namespace

void Autopilot::Pump() {
  const int frame = g_.s.FrameNo;
  if (frame == lastFrame_ || frame < kFirstFrame) return;
  lastFrame_ = frame;
  if (frame == kInvincibleFrame) {
    int key = kVkM;
    FormKeyDown(g_, key, kShiftDown | kCtrlDown);
    script_ << frame << " down m shift ctrl\n";
    return;
  }
  // The ending and the result screen run out on their own; fire would cut them short.
  if (g_.world.Phase >= 4 || g_.s.Dying != 0) {
    LetGoOfEverything(frame);
  } else if (frame >= kControlFrame) {
    Steer(frame);
  }
}

void Autopilot::Steer(int frame) {
  const PlayState& s = g_.s;
  const bool boss =
      g_.world.Phase < 3 && (AliveOfKind(kHead) || AliveOfKind(kMiddle) || AliveOfKind(kBody));
  const Plan plan = boss ? AimAtTheWeakPoint() : AimAtTheNearestTarget();
  const int y = std::clamp(plan.y, 0, 450);
  Press(held_.up, s.CraftY > y + 5, kVkUp, "up", frame);
  Press(held_.down, s.CraftY < y - 5, kVkDown, "down", frame);
  Press(held_.left, s.CraftX > plan.x + 5, kVkLeft, "left", frame);
  Press(held_.right, s.CraftX < plan.x - 5, kVkRight, "right", frame);
  // Tapping fires a normal shot every other frame; holding builds the charge.
  const bool fire = plan.chargeFire ? !plan.release : !held_.fire;
  Press(held_.fire, fire, kVkSpace, "space", frame);
}

// Lines up with the nearest enemy ahead that a normal shot can destroy.
Autopilot::Plan Autopilot::AimAtTheNearestTarget() const {
  Plan plan;
  plan.y = g_.s.CraftY;
  int nearest = 1 << 30;
  for (const Enemy& e : g_.world.enemies.Slot) {
    const bool armoured = e.Kind == 6 || (e.Kind == 8 && e.Flag == 1);
    if (e.Kind < 1 || e.Kind > 10 || armoured || e.State >= kEnemyAliveBelow) continue;
    const int x = e.X / 4;
    if (x < g_.s.CraftX + 30 || x > 630 || x >= nearest) continue;
    nearest = x;
    // Kinds 1 and 10 are hit over six rows, the others over three around their top.
    plan.y = e.Y / 4 + (e.Kind == 1 || e.Kind == 10 ? 15 : 0);
  }
  return plan;
}

// Stays at the left edge, where the body cannot reach the craft, keeps out of
// the head's beam, and lets a charged shot go level with the active weak cell.
Autopilot::Plan Autopilot::AimAtTheWeakPoint() const {
  const PlayState& s = g_.s;
  Plan plan;
  plan.x = 0;
  plan.y = s.CraftY;
  plan.chargeFire = true;
  const int kind = g_.world.Phase == 0 ? kHead : g_.world.Phase == 1 ? kMiddle : kBody;
  const int row = g_.world.Phase == 0 ? 17 : g_.world.Phase == 1 ? 10 : 7;
  const Enemy* part = AliveOfKind(kind);
  if (!part) return plan;
  const int weakX = (part->X / 32 + 2) * 8;
  plan.y = (part->Y / 32 + row) * 8 + 4 - 5;  // a shot leaves 5 pixels below the craft
  if (const Enemy* head = AliveOfKind(kHead); head && head->Age >= 45 && head->Age <= 175) {
    const int beamY = head->Y / 4;
    if (std::abs(plan.y - beamY) < 60) plan.y = beamY + 70 <= 450 ? beamY + 70 : beamY - 70;
  }
  const bool weakPointOpen = g_.world.Phase != 0 || part->Age > 172;
  plan.release = s.ChargeLevel == 4 && weakPointOpen && std::abs(s.CraftY - plan.y) <= 10 &&
                 weakX > s.CraftX + 40 && weakX < 640;
  return plan;
}

const Enemy* Autopilot::AliveOfKind(int kind) const {
  for (const Enemy& e : g_.world.enemies.Slot) {
    if (e.Kind == kind && e.State < kEnemyAliveBelow) return &e;
  }
  return nullptr;
}

void Autopilot::Press(bool& held, bool want, int key, const char* name, int frame) {
  if (held == want) return;
  held = want;
  if (want) {
    FormKeyDown(g_, key, kNoShift);
  } else {
    FormKeyUp(g_, key, kNoShift);
  }
  script_ << frame << (want ? " down " : " up ") << name << "\n";
}

void Autopilot::LetGoOfEverything(int frame) {
  Press(held_.up, false, kVkUp, "up", frame);
  Press(held_.down, false, kVkDown, "down", frame);
  Press(held_.left, false, kVkLeft, "left", frame);
  Press(held_.right, false, kVkRight, "right", frame);
  Press(held_.fire, false, kVkSpace, "space", frame);
}
