#include <algorithm>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "song.h"

namespace {

constexpr int kTicksPerQuarter = 480;
constexpr int kTicksPerStep = kTicksPerQuarter / 4;  // one sixteenth
constexpr int kStepsPerBar = 16;
constexpr int kDrumChannel = 9;
// One beat after the last bar lets the final chord ring out.
constexpr int kTailTicks = kTicksPerQuarter;

const std::map<std::string, int> kDrumNotes = {
    {"K", 36}, {"S", 38}, {"X", 37}, {"P", 39},  {"H", 42},  {"F", 44},  {"O", 46},
    {"C", 49}, {"Y", 51}, {"B", 53}, {"T1", 50}, {"T2", 47}, {"T3", 45},
};

// A note switching on or off, or (controller >= 0) a controller change.
struct NoteEvent {
  // Counted from the start of the song, not from the previous event.
  int tick;
  // Controller changes set this to true as well, because the sort in WriteMidiFile takes any event
  // with false here for a note ending.
  bool on;
  int note;  // the controller's value for a controller change
  int velocity;
  int controller = -1;
};

constexpr int kModulation = 1;
constexpr int kExpression = 11;
// A note this long (in sixteenths) or longer gets vibrato on a leading part.
constexpr int kVibratoSteps = 6;

// The place named in error messages; bars count from 1 within the section's pattern.
struct Where {
  std::string part, section;
  int bar;
  std::string Describe() const {
    return part + ", section " + section + ", bar " + std::to_string(bar);
  }
};

// C4 is 60: pitch class 0 plus 12 * (4 + 1). Bb3 is 11 - 1 + 12 * 4 = 58. The result can lie above
// 127, which NoteOf clamps.
int PitchOf(const std::string& name, const Where& where) {
  static const int kPitchClass[] = {9, 11, 0, 2, 4, 5, 7};  // A..G
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G')
    throw std::runtime_error("bad note '" + name + "' in " + where.Describe());
  int pitch = kPitchClass[name[0] - 'A'];
  size_t pos = 1;
  if (name[pos] == '#')
    ++pitch, ++pos;
  else if (name[pos] == 'b')
    --pitch, ++pos;
  // Digits alone are let through, so std::stoi meets neither an empty string nor a sign, and
  // negative octaves are rejected.
  const std::string octave = name.substr(pos);
  if (octave.empty() || !std::all_of(octave.begin(), octave.end(), ::isdigit))
    throw std::runtime_error("bad octave in '" + name + "' in " + where.Describe());
  return pitch + 12 * (std::stoi(octave) + 1);
}

// Moving by whole octaves keeps the note's name: G1 on the timpani (41 to 60) goes from 31 to 43.
// The range must span at least twelve notes, or the second loop can carry a note below the lowest
// again. The extra conditions keep the result within MIDI's 0 to 127.
int IntoRange(int note, const SongPart& part) {
  while (note < part.lowest && note + 12 <= 127) note += 12;
  while (note > part.highest && note - 12 >= 0) note -= 12;
  return note;
}

// Transposition comes before the range, so a section moved up still lands on playable notes. Drum
// names are looked up as they are, untouched by transposition or range.
int NoteOf(const std::string& name, const SongPart& part, bool drums, int transpose,
           const Where& where) {
  if (!drums) return IntoRange(std::clamp(PitchOf(name, where) + transpose, 0, 127), part);
  const auto found = kDrumNotes.find(name);
  if (found == kDrumNotes.end())
    throw std::runtime_error("unknown drum '" + name + "' in " + where.Describe());
  return found->second;
}

bool IsCymbal(int note) {
  return note == 42 || note == 44 || note == 46 || note == 51 || note == 53;
}

// How a player leans on the beat: the bar's first beat strongest, the third
// next, off-beats lighter; cymbals sit under the kick and snare; and a small
// fixed unevenness so no two bars are struck quite alike.
int Shaped(int velocity, int step, int note, bool drums, int serial) {
  // Indexed by the sixteenth within the bar: 0 is the first beat, 4, 8 and 12 are the others.
  static const int kByStep[16] = {10, -8, -2, -8, 4, -8, -2, -8, 7, -8, -2, -8, 4, -8, -2, -8};
  static const int kUneven[7] = {0, 3, -2, 4, -3, 1, -1};
  // A closed hat at velocity 96 on the first beat with serial 0 gives 96 + 10 + 0 = 106, then 106
  // * 62 / 100 = 65.
  int shaped = velocity + kByStep[step % 16] + kUneven[serial % 7];
  if (drums && IsCymbal(note)) shaped = shaped * 62 / 100;
  // The floor is 1 because MIDI reads a note-on with velocity 0 as a note-off.
  return std::clamp(shaped, 1, 127);
}

// How a part breathes against the written notes: the drums keep the grid;
// every other part starts each note a few ticks late, by an amount fixed by
// where the note is (so the file is the same on every build), the leading
// voice laid back the most. A chord's notes move together.
constexpr int kLeadLateTicks = 12;  // about 10 ms at 144 beats a minute
constexpr int kPartLateTicks = 6;

int LateTicks(const SongPart& part, int tick) {
  if (part.channel == kDrumChannel) return 0;
  uint32_t h = 2166136261u;
  for (const char c : part.name) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
  h = (h ^ static_cast<uint32_t>(tick)) * 16777619u;
  h ^= h >> 15;
  const int most = part.leading ? kLeadLateTicks : kPartLateTicks;
  return static_cast<int>(h % static_cast<uint32_t>(most + 1));
}

// Phrases of four bars rise to the third and ease off in the fourth; a
// leading voice also leans on its high notes.
int PhraseLift(const SongPart& part, int barOfPattern, int note) {
  static const int kArc[4] = {0, 3, 5, -3};
  if (part.channel == kDrumChannel) return 0;
  const int lift = kArc[(barOfPattern - 1) % 4];
  return part.leading ? lift + std::clamp((note - 72) / 4, -4, 4) : lift;
}

// A delayed vibrato on a long note of a leading part: none at first, then
// rising over a beat, and gone again for the next note.
void AddVibrato(int on, int sounding, std::vector<NoteEvent>& events) {
  const int delay = kTicksPerQuarter / 2;
  // Depth goes 0, 16, 32, 48, 64 in steps of 120 ticks, beginning 240 ticks into the note. Six
  // sixteenths at a gate of 90 percent sound for 648 ticks, so the steps at 240, 360, 480 and 600
  // are kept and the one at 720 is dropped.
  for (int k = 0; k <= 4; ++k) {
    const int tick = on + delay + k * kTicksPerQuarter / 4;
    if (tick >= on + sounding) break;
    events.push_back({tick, true, 16 * k, 0, kModulation});
  }
  // Modulation belongs to the channel, not to the note, so without this reset the next note would
  // start with vibrato.
  events.push_back({on + sounding, true, 0, 0, kModulation});
}

// A swell through each bar of a leading part: up to the third beat, then
// easing back.
void AddBarSwell(int barStart, std::vector<NoteEvent>& events) {
  static const int kCurve[8] = {96, 102, 108, 114, 120, 116, 110, 104};
  for (int k = 0; k < 8; ++k)
    events.push_back({barStart + k * kTicksPerQuarter / 2, true, kCurve[k], 0, kExpression});
}

// Appends the notes of one pattern from `start`; returns the number of bars.
int ParsePattern(const std::string& pattern, const SongPart& part, const std::string& section,
                 int transpose, int start, std::vector<NoteEvent>& events) {
  const bool drums = part.channel == kDrumChannel;
  std::istringstream tokens(pattern);
  std::string token;
  int steps = 0, barSteps = 0, bar = 1, length = 4, velocity = 90;
  auto where = [&] { return Where{part.name, section, bar}; };
  if (part.leading) AddBarSwell(start, events);
  while (tokens >> token) {
    if (token == "|") {
      if (barSteps != kStepsPerBar)
        throw std::runtime_error("bar holds " + std::to_string(barSteps) + " sixteenths in " +
                                 where().Describe());
      barSteps = 0;
      if (part.leading) AddBarSwell(start + bar * kStepsPerBar * kTicksPerStep, events);
      ++bar;
      continue;
    }
    if (token[0] == 'v' && token.size() > 1 && std::isdigit(static_cast<unsigned char>(token[1]))) {
      velocity = std::clamp(std::stoi(token.substr(1)), 1, 127);
      continue;
    }
    const size_t colon = token.find(':');
    if (colon != std::string::npos) length = std::stoi(token.substr(colon + 1));
    if (length <= 0) throw std::runtime_error("empty note in " + where().Describe());
    const std::string notes = token.substr(0, colon);
    if (notes != "r") {
      const int on = start + steps * kTicksPerStep;
      const int sounding = std::max(1, length * kTicksPerStep * part.gatePercent / 100);
      std::istringstream chord(notes);
      for (std::string name; std::getline(chord, name, '+');) {
        const int note = NoteOf(name, part, drums, transpose, where());
        const int serial = static_cast<int>(events.size());
        const int shaped = Shaped(velocity, barSteps, note, drums, serial);
        // Late only, and the note-off stays on the grid, so no note ever
        // starts before the same key's previous one has ended.
        const int late = std::min(LateTicks(part, on), sounding - 1);
        events.push_back({on + std::max(0, late), true, note,
                          std::clamp(shaped + PhraseLift(part, bar, note), 1, 127)});
        events.push_back({on + sounding, false, note, 0});
      }
      if (part.leading && length >= kVibratoSteps) AddVibrato(on, sounding, events);
    }
    steps += length;
    barSteps += length;
  }
  if (barSteps != 0)
    throw std::runtime_error("pattern does not end on a bar line in " + where().Describe());
  // The swell begun after the last bar line belongs to no bar of this pattern.
  const int end = start + (bar - 1) * kStepsPerBar * kTicksPerStep;
  std::erase_if(events,
                [&](const NoteEvent& e) { return e.controller == kExpression && e.tick >= end; });
  return bar - 1;
}

// Collects the bytes of one track; the chunk header needs their count, so it is written in
// AppendTo. Ticks must not go backwards from call to call, as a negative distance would turn into
// a huge unsigned one.
class TrackWriter {
 public:
  void Event(int tick, std::initializer_list<uint8_t> bytes) {
    VarLen(static_cast<uint32_t>(tick - lastTick_));
    lastTick_ = tick;
    data_.insert(data_.end(), bytes);
  }
  void Meta(int tick, uint8_t type, const std::string& payload) {
    Event(tick, {0xFF, type});
    VarLen(static_cast<uint32_t>(payload.size()));
    data_.insert(data_.end(), payload.begin(), payload.end());
  }
  // The format requires this event last in a track. Its tick also sets how long the track lasts
  // after the final note.
  void End(int tick) { Meta(tick, 0x2F, ""); }
  void AppendTo(std::vector<uint8_t>& file) const {
    file.insert(file.end(), {'M', 'T', 'r', 'k'});
    const uint32_t size = static_cast<uint32_t>(data_.size());
    // MIDI files store numbers with the highest byte first.
    for (int shift = 24; shift >= 0; shift -= 8)
      file.push_back(static_cast<uint8_t>(size >> shift));
    file.insert(file.end(), data_.begin(), data_.end());
  }

 private:
  // Seven bits go in each byte, highest group first, with the top bit set on all but the last. 480
  // is 3 * 128 + 96 and becomes 0x83 0x60. Zero still yields one byte, and five bytes hold any
  // 32-bit value.
  void VarLen(uint32_t value) {
    uint8_t buffer[5];
    int count = 0;
    do {
      buffer[count++] = static_cast<uint8_t>(value & 0x7F);
      value >>= 7;
    } while (value != 0);
    while (count > 0) {
      const uint8_t byte = buffer[--count];
      data_.push_back(count > 0 ? static_cast<uint8_t>(byte | 0x80) : byte);
    }
  }

  std::vector<uint8_t> data_;
  int lastTick_ = 0;
};

struct SectionRef {
  std::string name;
  int transpose;
};

// "C+2" gives C and 2, as std::stoi accepts the sign. A section's name therefore cannot contain a
// plus or a minus.
SectionRef ParseSectionRef(const std::string& entry) {
  const size_t sign = entry.find_first_of("+-");
  if (sign == std::string::npos) return {entry, 0};
  return {entry.substr(0, sign), std::stoi(entry.substr(sign))};
}

// Bars of a section, the same for every part that plays in it.
int SectionBars(const Song& song, const std::string& section) {
  int bars = -1;
  for (const SongPart& part : song.parts) {
    const auto found = part.patterns.find(section);
    if (found == part.patterns.end()) continue;
    // The events are thrown away; transposition and start tick are zero because neither affects
    // the number of bars.
    std::vector<NoteEvent> scratch;
    const int partBars = ParsePattern(found->second, part, section, 0, 0, scratch);
    if (bars >= 0 && partBars != bars)
      throw std::runtime_error(song.fileName + ": parts of section " + section +
                               " differ in length (" + part.name + ")");
    bars = partBars;
  }
  // A section's length is known just from the parts playing in it, so one that all parts rest
  // through is an error.
  if (bars < 0) throw std::runtime_error(song.fileName + ": no part plays section " + section);
  return bars;
}

int SongBars(const Song& song) {
  int bars = 0;
  for (const std::string& entry : song.order)
    bars += SectionBars(song, ParseSectionRef(entry).name);
  return bars;
}

// The order as written into the file: the coda follows the repeated part.
std::vector<std::string> FileOrder(const Song& song) {
  std::vector<std::string> order = song.order;
  if (!song.coda.empty()) order.push_back(song.coda);
  return order;
}

}  // namespace

double SongSeconds(const Song& song) {
  const int tail = song.loopFrom.empty() ? kTailTicks : 0;
  // Four beats a bar, plus one beat of tail for a song that plays once. Five bars at 120 beats per
  // minute take (20 + 1) * 0.5 = 10.5 seconds.
  return (SongBars(song) * 4.0 + static_cast<double>(tail) / kTicksPerQuarter) * 60.0 / song.bpm;
}

double SecondsUntil(const Song& song, const std::string& entry) {
  int bars = 0;
  for (const std::string& e : song.order) {
    // The whole entry is compared, transposition included, unlike in LoopTick. In the stage music
    // "A+2" follows 44 bars, so at 144 beats per minute it starts after 73.3 seconds.
    if (e == entry) return bars * 4.0 * 60.0 / song.bpm;
    bars += SectionBars(song, ParseSectionRef(e).name);
  }
  return -1.0;
}

namespace {

// The tick at which the song repeats from, or -1.
int LoopTick(const Song& song) {
  if (song.loopFrom.empty()) return -1;
  int bars = 0;
  for (const std::string& entry : song.order) {
    // The transposition is ignored and the first match wins. The stage music repeats from A after
    // four bars of intro, at tick 4 * 16 * 120 = 7680.
    if (ParseSectionRef(entry).name == song.loopFrom) return bars * kStepsPerBar * kTicksPerStep;
    bars += SectionBars(song, ParseSectionRef(entry).name);
  }
  throw std::runtime_error(song.fileName + ": no section " + song.loopFrom + " to repeat from");
}

}  // namespace

void WriteMidiFile(const Song& song, const std::string& path) {
  // A repeating song ends exactly on its last bar line, so the repeat has no gap.
  const int loopTick = LoopTick(song);
  const int repeatTick = SongBars(song) * kStepsPerBar * kTicksPerStep;
  const int codaBars = song.coda.empty() ? 0 : SectionBars(song, ParseSectionRef(song.coda).name);
  const int endTick = repeatTick + codaBars * kStepsPerBar * kTicksPerStep +
                      (loopTick < 0 || codaBars > 0 ? kTailTicks : 0);
  std::vector<TrackWriter> tracks(1);
  TrackWriter& conductor = tracks[0];
  conductor.Meta(0, 0x03, song.title);
  conductor.Meta(0, 0x58, std::string{4, 2, 24, 8});
  const uint32_t tempo = 60000000u / static_cast<uint32_t>(song.bpm);
  conductor.Meta(0, 0x51,
                 std::string{static_cast<char>(tempo >> 16), static_cast<char>(tempo >> 8),
                             static_cast<char>(tempo)});
  if (loopTick >= 0) conductor.Meta(loopTick, 0x06, "loop");
  if (codaBars > 0) conductor.Meta(repeatTick, 0x06, "coda");
  conductor.End(endTick);

  for (const SongPart& part : song.parts) {
    std::vector<NoteEvent> events;
    int start = 0;
    for (const std::string& entry : FileOrder(song)) {
      const SectionRef ref = ParseSectionRef(entry);
      const int transpose = part.channel == kDrumChannel ? 0 : ref.transpose;
      const auto found = part.patterns.find(ref.name);
      if (found != part.patterns.end())
        ParsePattern(found->second, part, ref.name, transpose, start, events);
      start += SectionBars(song, ref.name) * kStepsPerBar * kTicksPerStep;
    }
    // At one tick a note ends before controllers change and the next note begins.
    const auto rank = [](const NoteEvent& e) { return !e.on ? 0 : e.controller >= 0 ? 1 : 2; };
    std::stable_sort(events.begin(), events.end(), [&](const NoteEvent& a, const NoteEvent& b) {
      return a.tick != b.tick ? a.tick < b.tick : rank(a) < rank(b);
    });
    TrackWriter& track = tracks.emplace_back();
    const auto channel = static_cast<uint8_t>(part.channel);
    track.Meta(0, 0x03, part.name);
    if (part.channel != kDrumChannel)
      track.Event(0, {static_cast<uint8_t>(0xC0 | channel), static_cast<uint8_t>(part.program)});
    track.Event(0, {static_cast<uint8_t>(0xB0 | channel), 7, static_cast<uint8_t>(part.volume)});
    track.Event(0, {static_cast<uint8_t>(0xB0 | channel), 10, static_cast<uint8_t>(part.pan)});
    track.Event(0, {static_cast<uint8_t>(0xB0 | channel), 91, static_cast<uint8_t>(part.reverb)});
    for (const NoteEvent& e : events) {
      if (e.controller >= 0)
        track.Event(e.tick, {static_cast<uint8_t>(0xB0 | channel),
                             static_cast<uint8_t>(e.controller), static_cast<uint8_t>(e.note)});
      else
        track.Event(e.tick, {static_cast<uint8_t>((e.on ? 0x90 : 0x80) | channel),
                             static_cast<uint8_t>(e.note), static_cast<uint8_t>(e.velocity)});
    }
    track.End(endTick);
  }

  std::vector<uint8_t> file = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1};
  file.push_back(static_cast<uint8_t>(tracks.size() >> 8));
  file.push_back(static_cast<uint8_t>(tracks.size()));
  file.push_back(static_cast<uint8_t>(kTicksPerQuarter >> 8));
  file.push_back(static_cast<uint8_t>(kTicksPerQuarter & 0xFF));
  for (const TrackWriter& track : tracks) track.AppendTo(file);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  if (!out) throw std::runtime_error("cannot write " + path);
}
