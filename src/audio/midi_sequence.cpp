/*
 * Parses a MIDI file in two stages. ReadTrack turns the bytes of one track into events stamped
 * with absolute ticks and appends them to a list shared by the tracks. ParseMidiFile then sorts
 * that list by tick and walks it once, turning ticks into output frames at the tempo in force.
 * Tempo, meter and marker events are used up by the walk and leave only lengths and positions in
 * the result, while channel messages are copied into it.
 */
#include "audio/midi_sequence.h"

#include <algorithm>

namespace {

constexpr uint32_t kDefaultTempo = 500000;  // microseconds per quarter note

struct TickEvent {
  uint64_t tick;
  int order;  // file order breaks ties
  enum class Kind { Message, Tempo, Meter, Loop, Coda, End } kind;
  MidiMessage message;
  uint32_t tempo;  // microseconds per quarter; for a meter, sixteenths per bar
};

// A big-endian cursor over bytes it does not own. Reading past the end yields zeros or an empty
// span and sets a flag that is never cleared, so a caller can do several reads and check Failed
// once.
class Reader {
 public:
  explicit Reader(std::span<const uint8_t> bytes) : bytes_(bytes) {}
  bool Has(size_t n) const { return at_ + n <= bytes_.size(); }
  uint8_t Byte() { return Has(1) ? bytes_[at_++] : (failed_ = true, 0); }
  uint32_t Big(int n) {
    uint32_t value = 0;
    for (int i = 0; i < n; ++i) value = value << 8 | Byte();
    return value;
  }
  // Seven bits per byte, high bit set on all but the last: 0x81 0x48 gives 1 * 128 + 72 = 200. A
  // fourth byte that still has the high bit set is a failure.
  uint32_t Variable() {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
      const uint8_t b = Byte();
      value = value << 7 | (b & 0x7F);
      if ((b & 0x80) == 0) return value;
    }
    failed_ = true;
    return value;
  }
  void Skip(size_t n) { at_ = Has(n) ? at_ + n : (failed_ = true, bytes_.size()); }
  std::span<const uint8_t> Take(size_t n) {
    if (!Has(n)) {
      failed_ = true;
      return {};
    }
    const auto part = bytes_.subspan(at_, n);
    at_ += n;
    return part;
  }
  bool Failed() const { return failed_; }
  bool AtEnd() const { return at_ >= bytes_.size(); }

 private:
  std::span<const uint8_t> bytes_;
  size_t at_ = 0;
  bool failed_ = false;
};

// Program change and channel pressure carry one data byte, the other channel messages two.
int DataBytes(uint8_t status) {
  const uint8_t kind = status & 0xF0;
  return kind == 0xC0 || kind == 0xD0 ? 1 : 2;
}

// Returns false on truncated data or on a data byte with no status before it. A track that simply
// runs out without an end event is accepted.
bool ReadTrack(std::span<const uint8_t> body, std::vector<TickEvent>& events) {
  Reader in(body);
  uint64_t tick = 0;
  uint8_t running = 0;
  while (!in.AtEnd() && !in.Failed()) {
    tick += in.Variable();
    uint8_t status = in.Byte();
    const auto order = static_cast<int>(events.size());
    if (status == 0xFF) {
      const uint8_t type = in.Byte();
      const auto data = in.Take(in.Variable());
      if (type == 0x2F) {
        events.push_back({tick, order, TickEvent::Kind::End, {}, 0});
        // Bytes after the end event are ignored.
        return !in.Failed();
      }
      if (type == 0x51 && data.size() == 3)
        events.push_back({tick,
                          order,
                          TickEvent::Kind::Tempo,
                          {},
                          uint32_t{data[0]} << 16 | uint32_t{data[1]} << 8 | data[2]});
      // The second byte is the power of two of the note value, so 6/8 gives 6 * 16 >> 3 = 12
      // sixteenths and 3/4 gives 48 >> 2 = 12. Note values shorter than a sixteenth are taken as
      // sixteenths.
      if (type == 0x58 && data.size() >= 2)
        events.push_back({tick,
                          order,
                          TickEvent::Kind::Meter,
                          {},
                          uint32_t{data[0]} * 16u >> std::min<int>(data[1], 4)});
      const std::string text(data.begin(), data.end());
      if (type == 0x06 && text == kLoopMarker)
        events.push_back({tick, order, TickEvent::Kind::Loop, {}, 0});
      if (type == 0x06 && text == kCodaMarker)
        events.push_back({tick, order, TickEvent::Kind::Coda, {}, 0});
      continue;
    }
    if (status == 0xF0 || status == 0xF7) {
      in.Skip(in.Variable());
      continue;
    }
    uint8_t first = 0;
    // A byte below 0x80 is already the first data byte of a message that reuses the previous
    // status.
    if (status < 0x80) {
      if (running == 0) return false;
      first = status;
      status = running;
    } else {
      running = status;
      first = in.Byte();
    }
    const uint8_t second = DataBytes(status) == 2 ? in.Byte() : 0;
    events.push_back({tick, order, TickEvent::Kind::Message, {0, status, first, second}, 0});
  }
  return !in.Failed();
}

}  // namespace

// All failures return before `out` is touched, so a caller's old sequence survives a bad file.
bool ParseMidiFile(std::span<const uint8_t> bytes, int rate, MidiSequence& out,
                   std::string& error) {
  Reader in(bytes);
  const uint32_t magic = in.Big(4), headerBytes = in.Big(4);
  if (magic != 0x4D546864 || headerBytes < 6) {
    error = "not a MIDI file";
    return false;
  }
  const uint32_t format = in.Big(2), tracks = in.Big(2), division = in.Big(2);
  // Headers may be longer than the six bytes used here; the rest is skipped.
  in.Skip(headerBytes - 6);
  // The top bit of the division marks time-code timing rather than ticks per quarter. A zero
  // division would break the divisions below.
  if (format > 1 || division == 0 || (division & 0x8000) != 0) {
    error = "unsupported MIDI format";
    return false;
  }
  std::vector<TickEvent> events;
  for (uint32_t t = 0; t < tracks && !in.Failed(); ++t) {
    // Another chunk type, or the end of the file, stops the reading; tracks read so far are kept.
    if (in.Big(4) != 0x4D54726B) break;
    const auto body = in.Take(in.Big(4));
    if (in.Failed() || !ReadTrack(body, events)) {
      error = "damaged MIDI track";
      return false;
    }
  }
  // Stability matters: events on the same tick keep their order within a track, and earlier tracks
  // come first, so a tempo in the first track precedes notes of later tracks on that tick.
  std::stable_sort(events.begin(), events.end(),
                   [](const TickEvent& a, const TickEvent& b) { return a.tick < b.tick; });
  // Ticks become frames through the tempo changes met on the way.
  out = {};
  uint64_t lastTick = 0;
  double frame = 0, framesPerTick = kDefaultTempo * 1e-6 * rate / division;
  // Sixteenths per bar, and whether the bar's length is settled yet.
  uint32_t barSixteenths = 16;
  bool barKnown = false;
  const auto settleBar = [&] {
    barKnown = true;
    out.framesPerBar = barSixteenths * framesPerTick * division / 4.0;
    out.framesPerBeat = framesPerTick * division;
  };
  for (const TickEvent& e : events) {
    // The stretch before an event runs at the old tempo, so a tempo change affects later ticks
    // only. The sum stays fractional and only `at` is rounded, which keeps rounding errors from
    // adding up.
    frame += static_cast<double>(e.tick - lastTick) * framesPerTick;
    lastTick = e.tick;
    const auto at = static_cast<uint64_t>(frame + 0.5);
    // The first event past tick 0 fixes the bar before its own tempo or meter can count. At 120
    // quarters a minute and 44100 Hz, 4/4 gives 22050 frames per beat and 88200 per bar.
    if (e.tick > 0 && !barKnown) settleBar();
    switch (e.kind) {
      case TickEvent::Kind::Message:
        out.messages.push_back({at, e.message.status, e.message.data1, e.message.data2});
        break;
      case TickEvent::Kind::Tempo:
        framesPerTick = e.tempo * 1e-6 * rate / division;
        break;
      case TickEvent::Kind::Meter:
        if (!barKnown && e.tempo > 0) barSixteenths = e.tempo;
        break;
      case TickEvent::Kind::Loop:
        out.loopFrame = at;
        break;
      case TickEvent::Kind::Coda:
        out.codaFrame = at;
        break;
      case TickEvent::Kind::End:
        out.endFrame = std::max(out.endFrame, at);
        break;
    }
  }
  // Reached when no event lies past tick 0.
  if (!barKnown) settleBar();
  // Covers tracks without an end event; the messages are in time order, so the last is the latest.
  if (!out.messages.empty()) out.endFrame = std::max(out.endFrame, out.messages.back().frame);
  // A coda is kept only strictly between the loop start and the end; without a loop it is dropped.
  if (out.codaFrame &&
      (!out.loopFrame || *out.codaFrame <= *out.loopFrame || *out.codaFrame >= out.endFrame))
    out.codaFrame.reset();
  // A loop starting at the end would repeat nothing.
  if (out.loopFrame && *out.loopFrame >= out.endFrame) out.loopFrame.reset();
  return true;
}
