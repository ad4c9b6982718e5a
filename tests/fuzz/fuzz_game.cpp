// The one game of every fuzz input, put back between inputs part by part.
#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <type_traits>

#include "fuzz_support.h"

namespace {

struct Games {
  Game reused;
  const Game fresh{};
};

Games& TheGames() {
  static Games* const games = new Games();
  return *games;
}

template <class Part>
void CopyBytes(Part& to, const Part& from, size_t begin = 0, size_t end = sizeof(Part)) {
  static_assert(std::is_trivially_copyable_v<Part>);
  std::memcpy(reinterpret_cast<char*>(&to) + begin, reinterpret_cast<const char*>(&from) + begin,
              end - begin);
}

template <class Part>
bool SameBytes(const Part& a, const Part& b) {
  static_assert(std::is_trivially_copyable_v<Part>);
  return std::memcmp(&a, &b, sizeof(Part)) == 0;
}

// Every part held as plain bytes but the display and the polar tables.
template <class Each>
void ForEachPlainPart(Game& g, const Game& f, Each&& each) {
  each(g.s, f.s);
  each(g.driver, f.driver);
  each(g.trace, f.trace);
  each(g.scenery, f.scenery);
  each(g.ending, f.ending);
  each(g.world.random, f.world.random);
  each(g.world.sparks, f.world.sparks);
  each(g.world.MoteRadius, f.world.MoteRadius);
  each(static_cast<WorldPass&>(g.world), static_cast<const WorldPass&>(f.world));
  each(g.frames, f.frames);
  each(g.captions, f.captions);
  each(g.host, f.host);
  each(g.launcher, f.launcher);
  each(g.observer, f.observer);
  each(g.joystick, f.joystick);
}

// The parts above, the display, the polar tables and these four are the
// whole game: a part added to the game or the world must be added here too.
constexpr size_t kWorldBytes = sizeof(RandomGenerator) + sizeof(PolarTables) + sizeof(StageScript) +
                               sizeof(SparkTable) + sizeof(WorldKeeps::MoteRadius) +
                               sizeof(WorldPass);
static_assert(sizeof(World) >= kWorldBytes && sizeof(World) - kWorldBytes < 16);
constexpr size_t kPartBytes = sizeof(PlayState) + sizeof(DriverState) + sizeof(TraceChannels) +
                              sizeof(ReplayLog) + sizeof(SceneryTable) + sizeof(EndingState) +
                              sizeof(World) + sizeof(Display) + sizeof(FrameTables) +
                              sizeof(OpeningCaptions) + sizeof(SoundSystem) + sizeof(RecordsState) +
                              sizeof(ControlSettings) + 4 * sizeof(void*);
static_assert(sizeof(Game) >= kPartBytes && sizeof(Game) - kPartBytes < 64);

template <class Part>
void Rebuild(Part& part, const Part& fresh) {
  std::destroy_at(&part);
  std::construct_at(&part, fresh);
}

// Most inputs leave the thousand script lines empty: only changed lines are
// copied back.
void ResetScript(StageScript& script, const StageScript& fresh) {
  constexpr size_t fields = sizeof(StageScript::ScriptLines) + sizeof(int32_t);
  constexpr size_t align = alignof(StageScript);
  static_assert(sizeof(StageScript) == (fields + align - 1) / align * align,
                "a field added to the script must be put back here");
  for (size_t i = 0; i < script.ScriptLines.size(); ++i) {
    if (script.ScriptLines[i] != fresh.ScriptLines[i]) {
      std::string(fresh.ScriptLines[i]).swap(script.ScriptLines[i]);
    }
  }
  script.ScriptLineCount = fresh.ScriptLineCount;
}

// For the two large parts: a fresh game holds them as zero bytes, and
// clearing costs half of copying.
template <class Part>
void PutBackLarge(Part& to, const Part& from) {
  static const bool zero = [&] {
    const auto* bytes = reinterpret_cast<const unsigned char*>(&from);
    return std::all_of(bytes, bytes + sizeof(Part), [](unsigned char b) { return b == 0; });
  }();
  if (zero) {
    std::memset(&to, 0, sizeof(Part));
  } else {
    CopyBytes(to, from);
  }
}

constexpr size_t kSheetsBegin = offsetof(Display, Sheets);
constexpr size_t kSheetsEnd = kSheetsBegin + sizeof(Display::Sheets);

void Reset(Game& g, const Game& fresh, GameUse use) {
  ForEachPlainPart(g, fresh, [](auto& part, const auto& from) { CopyBytes(part, from); });
  if (use != GameUse::Files) {
    CopyBytes(g.display, fresh.display, 0, kSheetsBegin);
    CopyBytes(g.display, fresh.display, kSheetsEnd);
  }
  if (use == GameUse::Play) {
    PutBackLarge(g.world.polar, fresh.world.polar);
    PutBackLarge(g.display.Sheets, fresh.display.Sheets);
  }
  // Rebuilt rather than assigned, so that they give back their memory.
  Rebuild(g.replay, fresh.replay);
  ResetScript(g.world.script, fresh.world.script);
  Rebuild(g.records, fresh.records);
  Rebuild(g.controls, fresh.controls);
  std::destroy_at(&g.sound);
  std::construct_at(&g.sound);
}

// What was put back above is fresh by construction; what was left as it was
// must be so too.
void RequireFreshLeftParts(const Game& g, const Game& fresh, GameUse use) {
  if (use == GameUse::Play) return;
  Require(SameBytes(g.world.polar, fresh.world.polar));
  if (use == GameUse::Files) {
    Require(SameBytes(g.display, fresh.display));
  } else {
    Require(g.display.Sheets == fresh.display.Sheets);
  }
}

}  // namespace

// The game is put back when an input is done with it, not when the next one
// starts: libFuzzer takes an input that ends holding more memory than it
// started with for a leak, and runs it a second time to look for one.
FuzzGame::FuzzGame(GameUse use) : game(TheGames().reused), use_(use) {
  static const bool check = std::getenv("TESSARA_FUZZ_CHECK_RESET") != nullptr;
  if (check) RequireFreshLeftParts(game, TheGames().fresh, use);
  game.host = &host;
  game.launcher = &launcher;
}

FuzzGame::~FuzzGame() {
  Reset(game, TheGames().fresh, use_);
}
