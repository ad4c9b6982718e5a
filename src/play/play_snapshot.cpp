/*
 * Copies a running play into one packed byte string and back. A single visitor lists the
 * fixed-size parts for both directions, so no layout is stored: order and sizes agree because the
 * same code produces them. The replay log holds vectors and is therefore copied as an object of
 * its own.
 */
#include "play/play_snapshot.h"

#include <cstring>
#include <type_traits>

#include "game/game.h"
#include "play/byte_runs.h"

namespace {

// Visits every fixed-size part of the kept state in one order, for packing
// and for unpacking alike.
template <typename GameRef, typename Visit>
void ForEachPart(GameRef& g, Visit&& visit) {
  visit(g.s);
  visit(g.driver.CursorNudgeCount);
  visit(g.driver.FirstPassDone);
  visit(g.trace.TraceFrame);
  visit(g.scenery);
  visit(g.ending);
  visit(g.captions);
  // Picks out just the WorldPass part of the world, const when the game is const; the other world
  // members that are kept follow one by one.
  visit(static_cast<std::conditional_t<std::is_const_v<GameRef>, const WorldPass&, WorldPass&>>(
      g.world));
  visit(g.world.random);
  visit(g.world.sparks);
  visit(g.world.MoteRadius);
  visit(g.display.BackBuffer);
  visit(g.display.PaletteEntries);
  visit(g.display.ClipLeft);
  visit(g.display.ClipTop);
  visit(g.display.ClipRight);
  visit(g.display.ClipBottom);
  visit(g.sound.EffectPan);
  visit(g.sound.EffectVolume);
}

}  // namespace

PlaySnapshot PlaySnapshot::Take(const Game& g) {
  std::vector<uint8_t> raw;
  ForEachPart(g, [&raw](const auto& part) {
    // Parts are copied as raw bytes, so one that gains a vector or a string must stop the build
    // here.
    static_assert(std::is_trivially_copyable_v<std::decay_t<decltype(part)>>);
    const auto* bytes = reinterpret_cast<const uint8_t*>(&part);
    raw.insert(raw.end(), bytes, bytes + sizeof part);
  });
  PlaySnapshot shot;
  shot.frameNo_ = g.s.FrameNo;
  PackRuns(raw.data(), raw.size(), shot.packed_);
  shot.packed_.shrink_to_fit();
  shot.replay_ = g.replay;
  return shot;
}

void PlaySnapshot::Restore(Game& g) const {
  std::vector<uint8_t> raw;
  UnpackRuns(packed_, raw);
  // The live input is what the player holds now, not what was held then.
  const LiveInput live = g.s;
  size_t at = 0;
  ForEachPart(g, [&](auto& part) {
    std::memcpy(&part, raw.data() + at, sizeof part);
    at += sizeof part;
  });
  // The first part visited overwrote g.s as a whole, live input included, so the copy goes back
  // last.
  static_cast<LiveInput&>(g.s) = live;
  g.replay = replay_;
}

size_t PlaySnapshot::Bytes() const {
  auto logBytes = [](const PassLog& log) {
    // Capacity rather than size, since reserved room is memory held as well.
    return log.keys.capacity() * sizeof(ReplayKey) + log.checkpoints.capacity() * sizeof(uint32_t);
  };
  size_t bytes = sizeof *this + packed_.capacity() + logBytes(replay_.current);
  if (replay_.channels) bytes += logBytes(*replay_.channels);
  if (replay_.following) bytes += logBytes(*replay_.following);
  return bytes;
}
