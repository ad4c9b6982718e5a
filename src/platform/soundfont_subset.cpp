#include "platform/soundfont_subset.h"

#include <algorithm>
#include <cstring>
#include <fstream>

#include "audio/midi_file.h"
#include "audio/midi_sequence.h"

namespace {

constexpr int kPercussionChannel = 9;
constexpr int kPercussionBank = 128;
constexpr int kBankSelect = 0, kBankSelectLow = 32;
// Generator numbers of the soundfont format.
constexpr uint16_t kInstrumentGen = 41, kKeyRangeGen = 43, kVelRangeGen = 44, kSampleGen = 53;
// Record sizes of the preset, bag, modulator, generator, instrument and sample lists.
constexpr size_t kPresetSize = 38, kBagSize = 4, kModSize = 10, kGenSize = 4, kInstSize = 22,
                 kSampleSize = 46;
// A sample header's link to its stereo partner, and its type.
constexpr size_t kLinkField = 42, kTypeField = 44;
// Sample points the format keeps after each sample, read by the interpolation.
constexpr uint32_t kGuardPoints = 46;
// The most of the file's description read into memory: the General MIDI
// sets hold a few megabytes; a header claiming more is taken as damage.
constexpr uint32_t kMostListBytes = 64u << 20;

uint16_t Get16(const uint8_t* p) {
  return static_cast<uint16_t>(p[0] | p[1] << 8);
}
uint32_t Get32(const uint8_t* p) {
  return static_cast<uint32_t>(Get16(p) | Get16(p + 2) << 16);
}
// Right, left or linked: the link names its partner.
bool IsStereo(const uint8_t* sampleHeader) {
  return (Get16(sampleHeader + kTypeField) & 0x0E) != 0;
}
void Put16(uint8_t* p, uint16_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}
void Put32(uint8_t* p, uint32_t v) {
  Put16(p, static_cast<uint16_t>(v));
  Put16(p + 2, static_cast<uint16_t>(v >> 16));
}
void Append(std::vector<uint8_t>& out, const void* bytes, size_t size) {
  const auto* p = static_cast<const uint8_t*>(bytes);
  out.insert(out.end(), p, p + size);
}
void AppendChunk(std::vector<uint8_t>& out, const char* id, const std::vector<uint8_t>& body) {
  uint8_t header[8];
  std::memcpy(header, id, 4);
  Put32(header + 4, static_cast<uint32_t>(body.size()));
  Append(out, header, 8);
  Append(out, body.data(), body.size());
  if (body.size() % 2 != 0) out.push_back(0);
}
std::vector<uint8_t> List(const char* type, const std::vector<uint8_t>& chunks) {
  std::vector<uint8_t> body(type, type + 4);
  Append(body, chunks.data(), chunks.size());
  return body;
}

// A zone's key and velocity ranges; the whole range when it names none.
struct Range {
  int keyLo = 0, keyHi = 127, velLo = 0, velHi = 127;
  bool Holds(std::pair<uint8_t, uint8_t> note) const {
    return note.first >= keyLo && note.first <= keyHi && note.second >= velLo &&
           note.second <= velHi;
  }
};

// One level of the format's hierarchy: headers (presets or instruments),
// each with its zones (bags), each zone with generators and modulators.
struct Level {
  const uint8_t *headers, *bags, *mods, *gens;
  size_t headerSize, bagField, count;  // count: headers without the closing one
  uint16_t linkGen;                    // the generator naming the level below

  size_t FirstZone(size_t h) const { return Get16(headers + h * headerSize + bagField); }
  size_t EndZone(size_t h) const { return FirstZone(h + 1); }
  size_t FirstGen(size_t z) const { return Get16(bags + z * kBagSize); }
  size_t FirstMod(size_t z) const { return Get16(bags + z * kBagSize + 2); }
  const uint8_t* Gen(size_t g) const { return gens + g * kGenSize; }
  // The level-below index the zone plays, none for a global zone.
  std::optional<uint16_t> Link(size_t z) const {
    const size_t end = FirstGen(z + 1);
    if (end == FirstGen(z) || Get16(Gen(end - 1)) != linkGen) return std::nullopt;
    return Get16(Gen(end - 1) + 2);
  }
  Range RangeOf(size_t z) const {
    Range r;
    for (size_t g = FirstGen(z); g < FirstGen(z + 1); ++g) {
      const uint16_t oper = Get16(Gen(g));
      const uint8_t lo = Gen(g)[2], hi = Gen(g)[3];
      if (oper == kKeyRangeGen) r.keyLo = lo, r.keyHi = hi;
      if (oper == kVelRangeGen) r.velLo = lo, r.velHi = hi;
    }
    return r;
  }
};

// The rebuilt lists of one level.
struct LevelOut {
  std::vector<uint8_t> headers, bags, mods, gens;

  // Copies zone `z` of `in`, its link generator pointing at `link`.
  void AddZone(const Level& in, size_t z, std::optional<uint16_t> link) {
    uint8_t bag[kBagSize];
    Put16(bag, static_cast<uint16_t>(gens.size() / kGenSize));
    Put16(bag + 2, static_cast<uint16_t>(mods.size() / kModSize));
    Append(bags, bag, kBagSize);
    Append(mods, in.mods + in.FirstMod(z) * kModSize,
           (in.FirstMod(z + 1) - in.FirstMod(z)) * kModSize);
    Append(gens, in.Gen(in.FirstGen(z)), (in.FirstGen(z + 1) - in.FirstGen(z)) * kGenSize);
    if (link) Put16(gens.data() + gens.size() - kGenSize + 2, *link);
  }
  void AddHeader(const Level& in, size_t h) {
    const size_t at = headers.size();
    Append(headers, in.headers + h * in.headerSize, in.headerSize);
    Put16(headers.data() + at + in.bagField, static_cast<uint16_t>(bags.size() / kBagSize));
  }
  // The closing records the format ends each list with.
  void Close(const Level& in) {
    AddHeader(in, in.count);
    uint8_t bag[kBagSize];
    Put16(bag, static_cast<uint16_t>(gens.size() / kGenSize));
    Put16(bag + 2, static_cast<uint16_t>(mods.size() / kModSize));
    Append(bags, bag, kBagSize);
    mods.resize(mods.size() + kModSize);
    gens.resize(gens.size() + kGenSize);
  }
};

struct Chunk {
  std::streamoff offset = -1;  // of the data
  uint32_t size = 0;
};

// The file's chunks that matter: INFO as it is, the sample data's place,
// and the hierarchy read whole (a few megabytes at most).
struct SoundfontFile {
  std::vector<uint8_t> info;
  Chunk smpl, sm24;
  std::map<std::string, std::vector<uint8_t>> lists;  // pdta's sub-chunks by id
};

bool ReadAt(std::ifstream& in, std::streamoff at, void* out, size_t size) {
  in.seekg(at);
  return static_cast<bool>(in.read(static_cast<char*>(out), static_cast<std::streamsize>(size)));
}

// Walks the sub-chunks of the list whose data lies in [begin, end).
template <typename Visit>
bool EachChunk(std::ifstream& in, std::streamoff begin, std::streamoff end, Visit visit) {
  for (std::streamoff at = begin; at + 8 <= end;) {
    uint8_t header[8];
    if (!ReadAt(in, at, header, 8)) return false;
    const uint32_t size = Get32(header + 4);
    if (at + 8 + size > end) return false;
    if (!visit(std::string(reinterpret_cast<char*>(header), 4), at + 8, size)) return false;
    at += 8 + size + size % 2;
  }
  return true;
}

// Every chunk must lie inside the file as it is, whatever its header
// claims, so that no size read from it makes more to allocate than it holds.
bool ReadSoundfont(std::ifstream& in, SoundfontFile& file) {
  uint8_t riff[12];
  if (!ReadAt(in, 0, riff, 12) || std::memcmp(riff, "RIFF", 4) != 0 ||
      std::memcmp(riff + 8, "sfbk", 4) != 0)
    return false;
  in.seekg(0, std::ios::end);
  const std::streamoff length = in.tellg();
  return EachChunk(in, 12, std::min<std::streamoff>(8 + Get32(riff + 4), length),
                   [&](const std::string& id, std::streamoff at, uint32_t size) {
                     char type[4];
                     if (id != "LIST" || size < 4 || !ReadAt(in, at, type, 4)) return false;
                     const std::string kind(type, 4);
                     if (kind != "sdta" && size > kMostListBytes) return false;
                     if (kind == "INFO") {
                       file.info.resize(size - 4);
                       return ReadAt(in, at + 4, file.info.data(), file.info.size());
                     }
                     return EachChunk(
                         in, at + 4, at + size,
                         [&](const std::string& sub, std::streamoff data, uint32_t length) {
                           if (kind == "sdta" && (sub == "smpl" || sub == "sm24"))
                             (sub == "smpl" ? file.smpl : file.sm24) = {data, length};
                           if (kind != "pdta") return true;
                           std::vector<uint8_t>& bytes = file.lists[sub];
                           bytes.resize(length);
                           return ReadAt(in, data, bytes.data(), length);
                         });
                   });
}

// A level over the pdta lists, when they hold whole records and close.
std::optional<Level> LevelOf(const SoundfontFile& file, const char* headers, const char* prefix,
                             size_t headerSize, size_t bagField, uint16_t linkGen) {
  auto list = [&](const std::string& id, size_t size) -> const std::vector<uint8_t>* {
    const auto found = file.lists.find(id);
    if (found == file.lists.end() || found->second.size() < size ||
        found->second.size() % size != 0)
      return nullptr;
    return &found->second;
  };
  const auto* h = list(headers, headerSize);
  const auto* bags = list(std::string(prefix) + "bag", kBagSize);
  const auto* mods = list(std::string(prefix) + "mod", kModSize);
  const auto* gens = list(std::string(prefix) + "gen", kGenSize);
  if (h == nullptr || bags == nullptr || mods == nullptr || gens == nullptr ||
      h->size() < 2 * headerSize)
    return std::nullopt;
  Level level{h->data(),
              bags->data(),
              mods->data(),
              gens->data(),
              headerSize,
              bagField,
              h->size() / headerSize - 1,
              linkGen};
  const size_t zones = bags->size() / kBagSize - 1;
  // Every index must stay inside its list.
  for (size_t i = 0; i <= level.count; ++i)
    if (level.FirstZone(i) > zones || (i > 0 && level.FirstZone(i) < level.FirstZone(i - 1)))
      return std::nullopt;
  for (size_t z = 0; z <= zones; ++z)
    if (level.FirstGen(z) > gens->size() / kGenSize - 1 ||
        level.FirstMod(z) > mods->size() / kModSize - 1 ||
        (z > 0 &&
         (level.FirstGen(z) < level.FirstGen(z - 1) || level.FirstMod(z) < level.FirstMod(z - 1))))
      return std::nullopt;
  return level;
}

// The preset the synth plays for (bank, program), or its fallback.
std::optional<size_t> FindPreset(const Level& presets, int bank, int program) {
  auto find = [&](int b, int p) -> std::optional<size_t> {
    for (size_t i = 0; i < presets.count; ++i) {
      const uint8_t* h = presets.headers + i * kPresetSize;
      if (Get16(h + 20) == p && Get16(h + 22) == b) return i;
    }
    return std::nullopt;
  };
  if (auto found = find(bank, program)) return found;
  if (bank == kPercussionBank) return find(kPercussionBank, 0);
  if (auto found = find(0, program)) return found;
  return find(0, 0);
}

std::string NotReadable(const std::string& path) {
  return path + " is no soundfont this game can read";
}

}  // namespace

std::optional<PlayedNotes> NotesOfTracks(const std::vector<std::string>& midiPaths, int rate) {
  PlayedNotes notes;
  for (const std::string& path : midiPaths) {
    MidiSequence sequence;
    if (!LoadMidiFile(path, rate, sequence).empty()) return std::nullopt;
    // A channel starts on its first program, as the player chooses it before
    // the track plays.
    int program[16] = {};
    bool chosen[16] = {};
    for (const MidiMessage& m : sequence.messages)
      if ((m.status & 0xF0) == 0xC0 && !chosen[m.status & 0x0F]) {
        program[m.status & 0x0F] = m.data1;
        chosen[m.status & 0x0F] = true;
      }
    for (const MidiMessage& m : sequence.messages) {
      const int channel = m.status & 0x0F, kind = m.status & 0xF0;
      if (kind == 0xB0 && (m.data1 == kBankSelect || m.data1 == kBankSelectLow))
        return std::nullopt;
      if (kind == 0xC0) program[channel] = m.data1;
      if (kind == 0x90 && m.data2 > 0)
        notes[{channel == kPercussionChannel ? kPercussionBank : 0, program[channel]}].insert(
            {m.data1, m.data2});
    }
  }
  return notes;
}

std::vector<uint8_t> SubsetSoundfont(const std::string& path, const PlayedNotes& notes,
                                     std::string& error) {
  std::ifstream in(path, std::ios::binary);
  SoundfontFile file;
  const auto presets = in && ReadSoundfont(in, file)
                           ? LevelOf(file, "phdr", "p", kPresetSize, 24, kInstrumentGen)
                           : std::nullopt;
  const auto instruments =
      presets ? LevelOf(file, "inst", "i", kInstSize, 20, kSampleGen) : std::nullopt;
  const auto shdr = file.lists.find("shdr");
  if (!instruments || shdr == file.lists.end() || shdr->second.size() < kSampleSize ||
      shdr->second.size() % kSampleSize != 0 || file.smpl.offset < 0) {
    error = NotReadable(path);
    return {};
  }
  const size_t sampleCount = shdr->second.size() / kSampleSize - 1;

  // The zones each note falls in, from the preset down to the samples.
  std::map<size_t, std::set<size_t>> presetZones, instZones;  // kept zones by header
  std::set<size_t> samples;
  for (const auto& [instrument, played] : notes) {
    const auto p = FindPreset(*presets, instrument.first, instrument.second);
    if (!p) continue;
    for (size_t z = presets->FirstZone(*p); z < presets->EndZone(*p); ++z) {
      const auto inst = presets->Link(z);
      if (!inst) {
        if (z == presets->FirstZone(*p)) presetZones[*p].insert(z);  // the global zone
        continue;
      }
      if (*inst >= instruments->count) continue;
      const Range outer = presets->RangeOf(z);
      for (size_t iz = instruments->FirstZone(*inst); iz < instruments->EndZone(*inst); ++iz) {
        const auto sample = instruments->Link(iz);
        if (!sample) {
          if (iz == instruments->FirstZone(*inst)) instZones[*inst].insert(iz);
          continue;
        }
        const Range inner = instruments->RangeOf(iz);
        const bool sounds = std::any_of(played.begin(), played.end(), [&](auto note) {
          return outer.Holds(note) && inner.Holds(note);
        });
        if (!sounds || *sample >= sampleCount) continue;
        presetZones[*p].insert(z);
        instZones[*inst].insert(iz);
        samples.insert(*sample);
        const uint8_t* header = shdr->second.data() + *sample * kSampleSize;
        const uint16_t link = Get16(header + kLinkField);
        if (IsStereo(header) && link < sampleCount) samples.insert(link);  // a pair stays whole
      }
    }
  }

  // The samples' points, each with its guard points, packed anew.
  std::vector<uint8_t> smpl, sm24, headers;
  std::map<size_t, uint16_t> newSample;
  const uint32_t points = file.smpl.size / 2;
  for (size_t s : samples) {
    uint8_t h[kSampleSize];
    std::memcpy(h, shdr->second.data() + s * kSampleSize, kSampleSize);
    const uint32_t start = Get32(h + 20), end = Get32(h + 24), loopStart = Get32(h + 28),
                   loopEnd = Get32(h + 32);
    const uint32_t from = std::min(start, loopStart);
    const uint32_t to = std::min(points, std::max(end, loopEnd) + kGuardPoints);
    if (from >= to) continue;
    const uint32_t at = static_cast<uint32_t>(smpl.size() / 2);
    // Samples share no points in a sound file; headers that make the kept
    // ones add up to more than the file holds are damage, not a cut.
    if (uint64_t{at} + (to - from) > uint64_t{points} + kGuardPoints * samples.size()) {
      error = NotReadable(path);
      return {};
    }
    smpl.resize(smpl.size() + 2 * (to - from));
    if (!ReadAt(in, file.smpl.offset + 2 * from, smpl.data() + 2 * at, 2 * (to - from))) {
      error = "cannot read the samples of " + path;
      return {};
    }
    if (file.sm24.size >= points) {
      sm24.resize(sm24.size() + (to - from));
      if (!ReadAt(in, file.sm24.offset + from, sm24.data() + at, to - from)) sm24.clear();
    }
    for (int field = 0; field < 4; ++field)
      Put32(h + 20 + 4 * field, Get32(h + 20 + 4 * field) - from + at);
    newSample[s] = static_cast<uint16_t>(newSample.size());
    Append(headers, h, kSampleSize);
  }
  for (size_t i = 0; i < headers.size(); i += kSampleSize) {
    const auto link = newSample.find(Get16(headers.data() + i + kLinkField));
    const bool paired = IsStereo(headers.data() + i) && link != newSample.end();
    Put16(headers.data() + i + kLinkField, paired ? link->second : 0);
  }
  Append(headers, shdr->second.data() + sampleCount * kSampleSize, kSampleSize);

  LevelOut instOut, presetOut;
  std::map<size_t, uint16_t> newInst;
  for (const auto& [inst, zones] : instZones) {
    newInst[inst] = static_cast<uint16_t>(newInst.size());
    instOut.AddHeader(*instruments, inst);
    for (size_t iz : zones) {
      const auto sample = instruments->Link(iz);
      const auto kept = sample ? newSample.find(*sample) : newSample.end();
      if (sample && kept == newSample.end()) continue;  // no points to play
      instOut.AddZone(*instruments, iz,
                      sample ? std::optional<uint16_t>(kept->second) : std::nullopt);
    }
  }
  instOut.Close(*instruments);
  for (const auto& [p, zones] : presetZones) {
    presetOut.AddHeader(*presets, p);
    for (size_t z : zones) {
      const auto inst = presets->Link(z);
      presetOut.AddZone(*presets, z,
                        inst ? std::optional<uint16_t>(newInst.at(*inst)) : std::nullopt);
    }
  }
  presetOut.Close(*presets);

  // Zero points close the sample data, as the format asks after each sample;
  // a soundfont with no notes to play is then still one the synth can read.
  smpl.resize(smpl.size() + 2 * kGuardPoints);
  if (!sm24.empty()) sm24.resize(sm24.size() + kGuardPoints);
  std::vector<uint8_t> sdta, pdta, body;
  AppendChunk(sdta, "smpl", smpl);
  if (!sm24.empty()) AppendChunk(sdta, "sm24", sm24);
  AppendChunk(pdta, "phdr", presetOut.headers);
  AppendChunk(pdta, "pbag", presetOut.bags);
  AppendChunk(pdta, "pmod", presetOut.mods);
  AppendChunk(pdta, "pgen", presetOut.gens);
  AppendChunk(pdta, "inst", instOut.headers);
  AppendChunk(pdta, "ibag", instOut.bags);
  AppendChunk(pdta, "imod", instOut.mods);
  AppendChunk(pdta, "igen", instOut.gens);
  AppendChunk(pdta, "shdr", headers);
  body = {'s', 'f', 'b', 'k'};
  AppendChunk(body, "LIST", List("INFO", file.info));
  AppendChunk(body, "LIST", List("sdta", sdta));
  AppendChunk(body, "LIST", List("pdta", pdta));
  std::vector<uint8_t> out;
  AppendChunk(out, "RIFF", body);
  return out;
}
