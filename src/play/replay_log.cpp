/*
 * Logs a pass as its start state, kept key presses, periodic state hashes and end, and sets up
 * exact replays from such a log. BeginReplayPlay chooses the log to follow and saves the player's
 * state. A pass then runs from BeginPassLog through counted frames and checkpoints to EndPassLog,
 * and EndReplayPlay puts the switches back. The finished log of a live pass goes into channels,
 * which the next exact replay follows. The hash depends on which fields are added and in what
 * order, so changing either makes new hashes differ from logged ones.
 */
#include "play/replay_log.h"

#include "game/game.h"
#include "records/crc32.h"
#include "records/kept_replay_keys.h"

namespace {

// Collects 32-bit values little-endian for one CRC over all of them.
class HashInput {
 public:
  void Add(int64_t value) {
    // The cast keeps the low 32 bits: -1 goes in as four FF bytes, 258 as 02 01 00 00.
    const auto v = static_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) bytes_.push_back(static_cast<uint8_t>(v >> shift));
  }
  template <typename... T>
  void Add(int64_t first, T... rest) {
    // A single argument prefers the overload that is not a template, which ends the recursion.
    Add(first);
    (Add(rest), ...);
  }
  uint32_t Crc() const { return Crc32(bytes_.data(), bytes_.size()); }

 private:
  std::vector<uint8_t> bytes_;
};

void AddPlayState(HashInput& h, const Game& g) {
  const PlayState& s = g.s;
  h.Add(s.FrameNo, s.Section, s.Section1Frame, s.Section3Frame, g.world.Phase, s.Cycle2,
        s.SkipIntro);
  h.Add(s.CraftX, s.CraftY, s.CraftSpeed, s.TiltFrame, s.Invincible, s.Dying, g.world.CraftHit);
  h.Add(s.BlastFrameA, s.BlastFrameB, s.BlastFrameC, s.CurtainHeight);
  h.Add(g.world.FireCooldown, g.world.FireHeld, s.ChargeCount, s.ChargeLevel);
  h.Add(g.world.Score, g.world.LiveEnemyCount, s.FramesDrawn, s.PracticeMode, s.FullBackground,
        s.MusicOff);
  h.Add(s.IntroLeft, s.IntroTop, s.IntroRight, s.IntroBottom, s.LogoScale, s.LogoShift, s.LogoY);
  h.Add(s.LogoFall, s.LogoShrinkStep, s.DepthOffset, s.DepthSpeed, s.DepthCount);
  h.Add(s.SectionCaption, s.CaptionSlide, s.CaptionOffset, s.ShowSwatch, s.SwatchColour);
  h.Add(s.WipeWidth, s.ResultRise, s.ScoreLabelX, s.ScoreX, s.ResultFrames, s.ResultDone);
  h.Add(s.PieceCount, s.StripCount, s.StripDrop);
}

// Only the slots in use: free slots keep whatever earlier plays left in them.
void AddTables(HashInput& h, const Game& g) {
  for (int i = 1; i <= kEnemySlots; ++i) {
    const Enemy& e = g.world.enemies.Slot[i];
    if (e.Kind == 0) continue;
    // The slot number is hashed too, so the same enemy in another slot gives a different hash.
    h.Add(i, e.X, e.Y, e.Kind, e.Angle, e.Frame, e.State, e.Flag, e.Scatter, e.Speed);
    h.Add(e.VX, e.VY, e.Age, e.Timer, e.Timer2, e.Counter, e.Link, e.Mode);
  }
  h.Add(g.world.enemies.WeakPointHit);
  for (int i = 1; i <= kShotSlots; ++i) {
    const PlayerShot& p = g.world.shots.ShotTable[i];
    if (p.Type != 0) h.Add(i, p.X, p.Y, p.DX, p.DY, p.Type, p.Age);
  }
  for (int i = 1; i <= kEnemyShotEntries; ++i) {
    const EnemyShot& e = g.world.enemyShots.Slot[i];
    if (e.Active != 0) h.Add(i, e.X, e.Y, e.Active, e.Angle, e.Frame, e.Type, e.Speed, e.Age);
  }
  for (int i = 1; i <= kSparkSlots; ++i) {
    const Spark& p = g.world.sparks.Slot[i];
    if (p.On != 0) h.Add(i, p.X, p.Y, p.On, p.Angle, p.Speed, p.Life, p.Type);
  }
  for (int i = 1; i <= kScenerySlots; ++i) {
    const SceneryObject& o = g.scenery.Entry[i];
    if (o.SceneryKind != 0) h.Add(i, o.SceneryX, o.SceneryY, o.SceneryKind, o.ScenerySpeed);
  }
}

void AddRest(HashInput& h, const Game& g) {
  const BossState& b = g.world.boss;
  h.Add(b.BossX, b.BossY, b.BossAngle, b.BossSpeed, b.BossVolley);
  for (int j = 1; j <= kChargeMotes; ++j) h.Add(g.world.MoteRadius[j]);
  const EndingState& e = g.ending;
  for (int i = 1; i <= kCaptionPieces; ++i) {
    h.Add(e.PieceX[i], e.PieceY[i], e.PieceStepX[i], e.PieceStepY[i]);
  }
  // The opening captions are left out: their positions are set on frame -49
  // before they are read, and a pass that skips the opening never reads them.
  h.Add(g.world.progress.ScriptPos, g.world.progress.ScriptEnded);
}

// Has to cover the same fields as PutCarried, or a replayed pass would start from other values
// than the recorded one. The arrays here count from 0 while the game's tables count from 1, hence
// the + 1.
CarriedState TakeCarried(const Game& g) {
  CarriedState c;
  c.Seed = g.world.random.Seed;
  c.SkipIntro = g.s.SkipIntro;
  c.PracticeMode = g.s.PracticeMode;
  c.FullBackground = g.s.FullBackground;
  c.MusicOff = g.s.MusicOff;
  c.ShowSwatch = g.s.ShowSwatch;
  c.SwatchColour = g.s.SwatchColour;
  for (int j = 0; j < kCarriedMotes; ++j) c.MoteRadius[j] = g.world.MoteRadius[j + 1];
  for (int i = 0; i < kCarriedSparks; ++i) {
    c.SparkLife[i] = g.world.sparks.Slot[i + 1].Life;
    c.SparkType[i] = g.world.sparks.Slot[i + 1].Type;
  }
  return c;
}

void PutCarried(Game& g, const CarriedState& c) {
  g.world.random.Seed = c.Seed;
  g.s.SkipIntro = c.SkipIntro;
  g.s.PracticeMode = c.PracticeMode;
  g.s.FullBackground = c.FullBackground;
  g.s.MusicOff = c.MusicOff;
  g.s.ShowSwatch = c.ShowSwatch;
  g.s.SwatchColour = c.SwatchColour;
  for (int j = 0; j < kCarriedMotes; ++j) g.world.MoteRadius[j + 1] = c.MoteRadius[j];
  for (int i = 0; i < kCarriedSparks; ++i) {
    g.world.sparks.Slot[i + 1].Life = c.SparkLife[i];
    g.world.sparks.Slot[i + 1].Type = c.SparkType[i];
  }
}

}  // namespace

uint32_t StateHash(const Game& g) {
  HashInput h;
  h.Add(g.world.random.Seed);
  AddPlayState(h, g);
  AddTables(h, g);
  AddRest(h, g);
  return h.Crc();
}

void BeginReplayPlay(Game& g) {
  ReplayLog& r = g.replay;
  r.following.reset();
  r.replayFrames = 0;
  // Set before the early return, so a replay without a log to follow is bounded as well.
  r.replayFrameBound = ReplayFrameBound(r.channels);
  if (g.s.ReplayMode != 1 || !r.channels) return;
  r.following = r.channels;
  // Must be taken before the first BeginPassLog, which overwrites these values with the recorded
  // ones.
  r.playerState = TakeCarried(g);
}

void EndReplayPlay(Game& g) {
  ReplayLog& r = g.replay;
  // playerState is filled only when a log is followed, so without one there is nothing to put
  // back.
  if (!r.following) return;
  PutBackPlayerSwitches(g);
  r.following.reset();
}

// Returns four switches only; the seed, the motes, the sparks, FullBackground and MusicOff stay as
// the replay left them.
void PutBackPlayerSwitches(Game& g) {
  const CarriedState& p = g.replay.playerState;
  g.s.SkipIntro = p.SkipIntro;
  g.s.PracticeMode = p.PracticeMode;
  g.s.ShowSwatch = p.ShowSwatch;
  g.s.SwatchColour = p.SwatchColour;
}

void BeginPassLog(Game& g) {
  ReplayLog& r = g.replay;
  // The recorded start goes in before TakeCarried reads the state, so the log of a replayed pass
  // begins with the same values.
  if (r.following) PutCarried(g, r.following->start);
  r.current = PassLog{};
  r.current.start = TakeCarried(g);
  r.current.training = g.training != nullptr;
  r.passRunning = true;
  // PassFrames and nextKey start over together because recorded keys are matched against
  // PassFrames. The replayFrames count runs on across passes and is reset in BeginReplayPlay.
  r.PassFrames = 0;
  r.nextKey = 0;
}

void CountPassFrame(Game& g) {
  ++g.replay.PassFrames;
  ++g.replay.replayFrames;
}

void TakeCheckpoint(Game& g) {
  ReplayLog& r = g.replay;
  // Replayed passes collect hashes too, at the same frame counts as live ones, so the two lists
  // can be compared entry by entry.
  if (r.PassFrames % kCheckpointFrames == 0) r.current.checkpoints.push_back(StateHash(g));
}

void NoteKeyDown(Game& g, int key, ShiftState shift) {
  ReplayLog& r = g.replay;
  // Replayed presses also come through FormKeyDown; the mode test keeps them out of the log.
  if (!r.passRunning || g.s.ReplayMode != 0 || !IsKeptReplayKey(key, shift)) return;
  // One byte is stored, so the filter above must let through only codes up to 255; 0x100 would
  // become 0.
  r.current.keys.push_back({r.PassFrames, static_cast<uint8_t>(key), shift});
}

bool ReplayFireEndsResult(const Game& g) {
  const ReplayLog& r = g.replay;
  return r.following && r.following->end == PassEnd::ResultFire &&
         r.PassFrames == r.following->frames;
}

void EndPassLog(Game& g, PassEnd end) {
  ReplayLog& r = g.replay;
  r.current.frames = r.PassFrames;
  r.current.score = g.world.Score;
  r.current.lastHash = StateHash(g);
  r.current.end = end;
  // From here on NoteKeyDown drops presses until the next BeginPassLog, and LogForTrace hands out
  // channels.
  r.passRunning = false;
  // A replayed pass leaves channels alone, so watching a replay does not replace the log it
  // follows.
  if (g.s.ReplayMode == 0) r.channels = r.current;
}

std::optional<PassLog> LogForTrace(const Game& g) {
  const ReplayLog& r = g.replay;
  if (!r.passRunning || g.s.ReplayMode != 0) return r.channels;
  // A copy is closed instead of the running log, so the pass goes on recording after a save. The
  // Saved end makes a replay stop before the frame that would follow.
  PassLog log = r.current;
  log.frames = r.PassFrames;
  log.score = g.world.Score;
  log.lastHash = StateHash(g);
  log.end = PassEnd::Saved;
  return log;
}
