/*
 * Draws and moves the scenery in two passes over one table of entries, where kind 0 marks a free
 * entry. Pass 1 takes kinds 2 and up and then the ground strip; pass 2 takes kind 1 and draws kind
 * 31. Drawing, scrolling and wrapping happen in the same call, so running a pass twice in a frame
 * would also move its objects twice. Objects that return to the screen get random positions, so
 * the order of the entries decides which object gets which number.
 */
#include "game/game.h"
#include "play/scenery.h"

namespace {

constexpr int kScenerySheet = 3;

struct Picture {
  int sheet;
  SheetRect rect;
};

// The still pictures of the kinds, all on the scenery sheet; waving kinds have bands instead.
bool StillPicture(int32_t kind, SheetRect& p) {
  switch (kind) {
    case 1:
      p = {0, 262, 509, 318};
      return true;
    case 2:
      p = {0, 353, 39, 451};
      return true;
    case 3:
      p = {42, 321, 92, 449};
      return true;
    case 4:
      p = {98, 356, 511, 451};
      return true;
    case 11:
      p = {0, 148, 122, 204};
      return true;
    case 12:
      p = {0, 208, 77, 252};
      return true;
    case 13:
      p = {82, 214, 145, 252};
      return true;
    case 14:
      p = {125, 150, 178, 180};
      return true;
    case 15:
      p = {132, 187, 170, 206};
      return true;
    case 21:
      p = {0, 77, 511, 105};
      return true;
    case 22:
      p = {15, 5, 179, 61};
      return true;
    case 23:
      p = {188, 146, 472, 220};
      return true;
    case 31:
      p = {133, 322, 637, 353};
      return true;
    case 33:
      p = {229, 6, 289, 66};
      return true;
    case 34:
      p = {307, 9, 355, 66};
      return true;
    default:
      return false;
  }
}

// A waving picture: bands of `height` rows, each shifted sideways along a polar row.
struct Waving {
  Picture band;  // rectangle of band 0
  // Band offsets run from 0 to lastOffset in steps of height, so 5 and 90 make 19 bands. The phase
  // and frameStep count frames, frameStep being how far each band runs ahead of the one above;
  // angleStep is degrees per frame.
  int32_t height, lastOffset, radius, phase, frameStep, angleStep;
};

bool WavingPicture(int32_t kind, Waving& w) {
  switch (kind) {
    case 32:  // the plant lies on the font sheet
      w = {{kFontSheet, {0, 385, 320, 390}}, 5, 90, 3, 90, 3, 8};
      return true;
    case 35:
      w = {{kScenerySheet, {534, 155, 572, 161}}, 6, 84, 2, 45, 5, 10};
      return true;
    case 36:
      w = {{kScenerySheet, {482, 156, 530, 162}}, 6, 84, 3, 45, 5, 10};
      return true;
    case 37:
      w = {{kScenerySheet, {452, 9, 466, 14}}, 5, 35, 1, 90, 10, 10};
      return true;
    case 38:
      w = {{kScenerySheet, {416, 4, 441, 9}}, 5, 50, 2, 90, 10, 10};
      return true;
    case 39:
      w = {{kScenerySheet, {371, 3, 404, 8}}, 5, 55, 2, 90, 10, 10};
      return true;
    default:
      return false;
  }
}

void Draw(Game& g, const SceneryObject& o) {
  SheetRect p{};
  if (!StillPicture(o.SceneryKind, p)) return;
  BlitKeyed(g.display, kScenerySheet, o.SceneryX, o.SceneryY, p);
}

void DrawWaving(Game& g, const SceneryObject& o) {
  Waving w{};
  if (!WavingPicture(o.SceneryKind, w)) return;
  int32_t k = 0;
  for (int32_t offset = 0; offset <= w.lastOffset; offset += w.height, ++k) {
    // For kind 37 at frame 0, band 1 gets (0 + 10 + 90) * 10 = 1000, which is 280 degrees.
    const int32_t a = ((g.s.FrameNo + w.frameStep * k + w.phase) * w.angleStep) % 360;
    const SheetRect& b = w.band.rect;
    Blit(g.display, w.band.sheet, o.SceneryX + PolarX(g.world, a, w.radius), o.SceneryY + offset,
         b.Left, b.Top + offset, b.Right, b.Bottom + offset, kBlitKeyed);
  }
}

bool IsCloud(int32_t kind) {
  return kind >= 11 && kind <= 15;
}

void MakeRising(Game& g, SceneryObject& o) {
  o.SceneryX = 100 + RandomBelow(g.world, 640);
  o.SceneryY = 480 + RandomBelow(g.world, 100);
  o.SceneryKind = 37 + RandomBelow(g.world, 3);
}

// At the start of section 3 the first entries become the rising objects and
// entry 1 the waving plant.
void StartDescent(Game& g) {
  for (int n = 2; n <= 8; ++n) {
    SceneryObject& o = g.scenery.Entry[n];
    // Entry 2 becomes kind 39, entry 3 kind 37, entry 4 kind 38, and so on in turn.
    o.SceneryKind = 37 + n % 3;
    o.SceneryX = RandomBelow(g.world, 700);
    o.SceneryY = 479 + RandomBelow(g.world, 480);
    // A speed of -1 fails both scroll tests in BackEntry, so MoveRising alone moves these objects.
    o.ScenerySpeed = -1;
  }
  g.scenery.Entry[1] = {940, 389, 32, 1};
}

void MoveRising(Game& g, SceneryObject& o, int entry) {
  o.SceneryX -= 1;
  if (o.SceneryKind == 37) {
    // Entry 4 climbs by 1 and entry 5 by 2, which spreads objects of the same kind apart.
    if (g.s.Cycle2 == 1) o.SceneryY -= 1 + entry % 2;
  } else {
    o.SceneryY -= o.SceneryKind == 38 ? 1 : 2;
  }
  if (o.SceneryY < -100 || o.SceneryX < -100) MakeRising(g, o);
}

// The kinds are tested in turn on the entry's current kind, so an object
// re-made as a later kind is drawn and moved once more in the same frame.
void HandleRising(Game& g, SceneryObject& o, int entry) {
  for (int32_t kind = 37; kind <= 39; ++kind) {
    if (o.SceneryKind != kind) continue;
    DrawWaving(g, o);
    MoveRising(g, o, entry);
  }
}

// Brings back objects that have left on the left, or frees their entry once the section is past
// them. Kinds 21 to 23 have no branch here and simply keep scrolling left.
void Wrap(Game& g, SceneryObject& o) {
  const int32_t kind = o.SceneryKind;
  if ((kind == 2 || kind == 3) && o.SceneryX < -60) {
    o.SceneryX = 640 + RandomBelow(g.world, 300);
    if (g.s.Section >= 1) o.SceneryKind = 0;
  } else if (kind == 4 && o.SceneryX < -456) {
    // Adding a fixed distance keeps the overshoot: -457 becomes 639.
    o.SceneryX += 1096;
    if (g.s.Section >= 1) o.SceneryKind = 0;
  } else if (kind >= 11 && kind <= 19 && o.SceneryX < -150) {
    o.SceneryX += 790;
  } else if (kind == 31 && o.SceneryX < -640) {
    o.SceneryX = 640;
  } else if (kind == 32 && o.SceneryX < -400) {
    o.SceneryKind = 0;
  } else if (kind >= 33 && kind <= 36 && o.SceneryX < -100) {
    o.SceneryX = 640 + RandomBelow(g.world, 100);
    if (kind == 35) o.SceneryY = 399 + RandomBelow(g.world, 30);
    if (kind == 36) o.SceneryY = 389 + RandomBelow(g.world, 30);
  }
}

void BackEntry(Game& g, SceneryObject& o, int entry) {
  const PlayState& s = g.s;
  const bool full = s.FullBackground == 1;
  if (full && o.SceneryKind >= 2 && o.SceneryKind <= 4) Draw(g, o);
  if (s.Section == 3 && IsCloud(o.SceneryKind)) {
    // Whole-number division: a DepthSpeed of 20 lifts the clouds by 2, one below 8 leaves them in
    // place.
    o.SceneryY -= s.DepthSpeed / 8;
    if (o.SceneryY < -100) o.SceneryKind = 0;
  }
  if (IsCloud(o.SceneryKind)) Draw(g, o);
  if (s.Section <= 2 && full && o.SceneryKind >= 21 && o.SceneryKind <= 23) Draw(g, o);
  // The test is made for each back entry, so on this frame StartDescent runs once per entry
  // handled and draws new random numbers each time. Moving it out of the loop would change the
  // random sequence that replays depend on.
  if (s.FrameNo == s.Section3Frame) StartDescent(g);
  if (s.Section == 3 && full) {
    if (o.SceneryKind == 33 || o.SceneryKind == 34) Draw(g, o);
    if (o.SceneryKind == 35 || o.SceneryKind == 36 || o.SceneryKind == 32) DrawWaving(g, o);
    // Until 120 frames have passed the rising objects wait where StartDescent put them, neither
    // drawn nor moved. The same holds while the full background is off.
    if (s.FrameNo > s.Section3Frame + 120) HandleRising(g, o, entry);
  }
  Wrap(g, o);
  if (o.ScenerySpeed > 0) o.SceneryX -= o.ScenerySpeed;
  // Speed 0 stands for the slowest scroll, one pixel on frames where Cycle2 is 1.
  if (o.ScenerySpeed == 0 && s.Cycle2 == 1) o.SceneryX -= 1;
}

void FrontEntry(Game& g, SceneryObject& o) {
  if (o.SceneryKind == 1) {
    Draw(g, o);
    if (o.SceneryX < -511) {
      o.SceneryX += 1151;
      if (g.s.Section >= 2) o.SceneryKind = 0;
    }
    o.SceneryX -= o.ScenerySpeed;
  }
  // Pass 1 has already scrolled and wrapped kind 31, so it is only drawn here.
  if (o.SceneryKind == 31 && g.s.Section == 3) Draw(g, o);
}

// Rows of the strip scroll at graded speeds, nearer rows faster; the strip
// rises at the start of section 2 and sinks soon after section 3 begins.
void GroundStrip(Game& g) {
  PlayState& s = g.s;
  if ((s.Section != 2 && s.Section != 3) || s.FrameNo >= s.Section3Frame + 300) return;
  ++s.StripCount;
  if (s.Section == 2 && s.StripDrop > 0) --s.StripDrop;
  // At a drop of 28 the top row lies at 451 + 1 + 28 = 480, just below the last screen row, 479.
  if (s.FrameNo > s.Section3Frame + 100 && s.Cycle2 == 1 && s.StripDrop < 28) ++s.StripDrop;
  // The counters above run on for about 100 frames after drawing ends; both are part of the state
  // hash, so stopping them earlier would change it.
  if (s.FrameNo > s.Section3Frame + 200) return;
  for (int32_t k = 1; k <= 28; ++k) {
    // StripCount adds one a frame, so row k moves (k + 1) / 2 pixels a frame: row 1 by 1, row 27
    // by 14. The shift stays between 0 and -639.
    const int32_t shift = -((s.FrameNo * k + s.StripCount) % 1280) / 2;
    const int32_t y = 451 + k + s.StripDrop;
    Blit(g.display, kScenerySheet, shift, y, 0, 111 + k, 639, 111 + k, kBlitKeyed);
    // The second copy fills what the shift uncovers on the right.
    Blit(g.display, kScenerySheet, shift + 639, y, 0, 111 + k, 639, 111 + k, kBlitKeyed);
  }
}

int32_t EntriesInSection(int32_t section) {
  if (section == 2) return 56;
  if (section == 3) return 80;
  return 50;
}

}  // namespace

void DrawScenery(Game& g, int32_t pass) {
  // From this wipe width on the scenery also stops moving, not just drawing.
  if (g.s.WipeWidth >= 639) return;
  const int32_t count = EntriesInSection(g.s.Section);
  // Entries past the section's count stay untouched until a section with a higher count reaches
  // them.
  for (int n = 1; n <= count; ++n) {
    SceneryObject& o = g.scenery.Entry[n];
    if (o.SceneryKind == 0) continue;
    if (pass == 2) {
      FrontEntry(g, o);
    } else if (o.SceneryKind >= 2) {
      BackEntry(g, o, n);
    }
  }
  if (pass == 1) GroundStrip(g);
}
