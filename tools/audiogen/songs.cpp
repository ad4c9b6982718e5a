// The four pieces of the game, written down as note data (notation in song.h).
// Melodies and drums are spelled out bar by bar; accompaniment parts follow a
// chord progression in a fixed style, from the voicings of each piece.
#include <sstream>
#include <stdexcept>

#include "song.h"

namespace {

// One chord as ready-made note text. The voicing fields hold notes joined by "+" with no length,
// so a style can append ":" and however many sixteenths it needs. The figure differs: it carries
// its own lengths and must add up to 16, as nothing rescales it. It stays empty in lists whose
// song has no ostinato.
struct Chord {
  std::string name;
  std::string power;   // struck chord: rhythm guitar, piano or brass
  std::string pad;     // held chord: strings or pad
  std::string low;     // bass root
  std::string high;    // bass root an octave up
  std::string figure;  // a bar of eighths for ostinato parts (optional)
};

using Style = std::string (*)(const Chord&, int steps);

// Each copy ends in a space, so the result can be followed directly by more tokens or a bar line.
// A count of zero gives an empty string.
std::string Times(const std::string& token, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += token + " ";
  return out;
}

// Accompaniment styles: each fills `steps` sixteenths over one chord.
std::string Hold(const Chord& c, int steps) {
  return c.pad + ":" + std::to_string(steps);
}
std::string Strike(const Chord& c, int steps) {
  return c.power + ":" + std::to_string(steps);
}
// Splits the span evenly: a full bar gives two chords of 8, a half bar from an "X/Y" entry two of
// 4. Steps must be even, or the integer division leaves the bar short.
std::string Twice(const Chord& c, int steps) {
  return Times(c.power + ":" + std::to_string(steps / 2), 2);
}
// Repeats the chord in eighths, so 16 steps give eight tokens of ":2" and 8 steps give four.
std::string Chug(const Chord& c, int steps) {
  return Times(c.power + ":2", steps / 2);
}
// The second note is whatever the voicing list puts in `high`. The launcher's list holds fifths
// there (D2 then A2), while the stage's list holds octaves, so the same style plays A1 then A2
// over its Am.
std::string RootFifth(const Chord& c, int steps) {
  return c.low + ":" + std::to_string(steps / 2) + " " + c.high + ":" + std::to_string(steps / 2);
}
// Eighths on the low note, with the third of every four on the high one. Over a full bar of Am in
// the stage that is A1 A1 A2 A1 A1 A1 A2 A1; a half bar gets the first four.
std::string Drive(const Chord& c, int steps) {
  std::string out;
  for (int i = 0; i < steps / 2; ++i) out += (i % 4 == 2 ? c.high : c.low) + ":2 ";
  return out;
}
// Needs more than 4 steps, as the rest takes what the quarter note leaves: 12 in a full bar.
std::string Pulse(const Chord& c, int steps) {
  return c.low + ":4 r:" + std::to_string(steps - 4);
}
// The full bar adds up as 3 + 3 + 2 + 8 = 16, two short hits and then silence for the lead. A half
// bar has room for the first hit only.
std::string Stab(const Chord& c, int steps) {
  return steps == 16 ? c.power + ":3 r:3 " + c.power + ":2 r:8"
                     : c.power + ":3 r:" + std::to_string(steps - 3);
}
// Ignores the step count, because the figure is already a whole bar. A progression played in this
// style must therefore not split its bars with "/".
std::string Figure(const Chord& c, int) {
  return c.figure;
}

// One bar per chord name of `progression`; "X/Y" splits a bar in two halves.
std::string Progression(const std::vector<Chord>& chords, const std::string& progression,
                        Style style) {
  // Returns a reference into `chords`, so no voicing is copied. A misspelt chord name stops the
  // building of the songs with an exception instead of leaving a silent gap.
  auto find = [&](const std::string& name) -> const Chord& {
    for (const Chord& chord : chords)
      if (chord.name == name) return chord;
    throw std::runtime_error("no voicing for chord " + name);
  };
  std::istringstream names(progression);
  std::string out;
  // Reading with >> splits at whitespace, so each word is one bar. With Hold, "Asus/A7" becomes
  // "D4+E4+A4:8 C#4+E4+A4:8 | ": both halves get 8 steps and share one bar line.
  for (std::string bar; names >> bar;) {
    const size_t slash = bar.find('/');
    if (slash == std::string::npos) {
      out += style(find(bar), 16) + " | ";
    } else {
      out += style(find(bar.substr(0, slash)), 8) + " " + style(find(bar.substr(slash + 1)), 8) +
             " | ";
    }
  }
  return out;
}

// A part with its channel, General MIDI program, volume, pan, reverb and gate.
SongPart Part(const std::string& name, int channel, int program, int volume, int pan, int reverb,
              int gatePercent) {
  // The values follow the order in which SongPart declares its fields. Patterns start empty, and 0
  // to 127 is the whole MIDI range, so no note is moved unless Ranged narrows it.
  return {name, channel, program, volume, pan, reverb, gatePercent, {}, 0, 127, false};
}

// A part's playable range and its role.
SongPart Ranged(SongPart part, int lowest, int highest, bool leading = false) {
  part.lowest = lowest;
  part.highest = highest;
  part.leading = leading;
  return part;
}

// Ranges of the instruments, as MIDI notes.
constexpr int kTimpaniLow = 41, kTimpaniHigh = 60;  // F2..C4
// Also used by the boss's lead. There the B6 written in section C is MIDI 95, above the limit of
// 88, so it sounds an octave lower as B5, 83.
constexpr int kGuitarLow = 40, kGuitarHigh = 88;    // E2..E6

// Adds nothing between the copies, so `bars` must end with its own bar line and space.
std::string Repeat(const std::string& bars, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += bars;
  return out;
}

// ---------------------------------------------------------------- start.mid
// The launcher: an unhurried flute tune in D major over electric piano, a warm
// pad, a walking bass and brushed-sounding drums.

const std::vector<Chord> kLauncherChords = {
    {"Dmaj7", "F#3+A3+C#4+E4", "D4+F#4+A4", "D2", "A2", ""},
    {"Bm7", "F#3+A3+D4", "D4+F#4+B4", "B1", "F#2", ""},
    {"Gmaj7", "F#3+A3+B3+D4", "D4+G4+B4", "G1", "D2", ""},
    {"Em7", "G3+B3+D4", "E4+G4+B4", "E2", "B1", ""},
    {"F#m7", "A3+C#4+E4", "C#4+F#4+A4", "F#2", "C#2", ""},
    {"B7", "F#3+A3+D#4", "D#4+F#4+B4", "B1", "F#2", ""},
    {"Asus", "G3+D4+E4", "D4+E4+A4", "A1", "E2", ""},
    {"A7", "G3+C#4+E4", "C#4+E4+A4", "A1", "E2", ""},
};

// The keys are the section names used in the song's order. The number of bars here sets the length
// the written-out melody and drums have to match: 4 for intro and outro, 8 for A and B.
const std::map<std::string, std::string> kLauncherProgressions = {
    {"intro", "Dmaj7 Gmaj7 Dmaj7 Asus/A7"},
    {"A", "Dmaj7 Bm7 Gmaj7 Asus/A7 Dmaj7 Bm7 Em7 Asus/A7"},
    {"B", "Gmaj7 F#m7 Em7 A7 Gmaj7 F#m7/B7 Em7 Asus/A7"},
    {"outro", "Gmaj7 Asus Dmaj7 Dmaj7"},
};

// Builds one pattern for each section in `progressions`, all in the same style. The velocity token
// is written once at the front and holds for the notes after it. Callers may then replace or erase
// single sections, which has to happen after this call because its result is assigned over the
// whole map.
std::map<std::string, std::string> Accompany(const std::vector<Chord>& chords,
                                             const std::map<std::string, std::string>& progressions,
                                             Style style, const std::string& velocity) {
  std::map<std::string, std::string> patterns;
  for (const auto& [section, progression] : progressions)
    patterns[section] = velocity + " " + Progression(chords, progression, style);
  return patterns;
}

// The order adds up to 4 + 8 + 8 + 8 + 4 = 32 bars, or 128 beats, about 91 seconds at 84 beats a
// minute. The empty loop section makes it play once and end on the outro.
Song Launcher() {
  const std::string groove = "K+F:4 F:4 X+F:4 F:2 K:2 | ";
  const std::string turn = "K+F:4 F:4 X+F:4 X:2 X:2 | ";
  // There is no intro pattern here or in the drums, so the first four bars belong to piano, pad
  // and bass.
  SongPart flute = Ranged(Part("Flute", 0, 73, 108, 72, 60, 92), 60, 96, true);
  flute.patterns = {
      {"A",
       "v84 r:4 F#5:4 E5:2 D5:2 E5:4 | F#5:6 A5:2 F#5:4 D5:4 | B4:4 D5:4 E5:4 F#5:4 | E5:12 r:4 | "
       "r:4 F#5:4 A5:2 B5:2 A5:4 | F#5:6 D5:2 E5:4 F#5:4 | G5:4 F#5:2 E5:2 D5:4 B4:4 | "
       "C#5:4 D5:2 E5:10 | "},
      {"B",
       "v90 D5:4 G5:6 F#5:2 E5:2 D5:2 | C#5:4 E5:4 A5:8 | G5:4 F#5:2 E5:2 B4:8 | "
       "C#5:4 E5:4 G5:4 A5:4 | B5:6 A5:2 F#5:4 D5:4 | C#5:4 E5:4 D#5:4 F#5:4 | "
       "G5:6 F#5:2 E5:4 D5:4 | E5:8 C#5:4 A4:4 | "},
      {"outro", "v80 B4:4 D5:4 G5:8 | E5:4 D5:4 E5:8 | F#5:12 E5:4 | D5:16 | "},
  };
  SongPart piano = Part("Electric piano", 1, 4, 92, 50, 50, 95);
  piano.patterns = Accompany(kLauncherChords, kLauncherProgressions, Twice, "v70");
  SongPart pad = Part("Warm pad", 2, 89, 76, 84, 70, 100);
  pad.patterns = Accompany(kLauncherChords, kLauncherProgressions, Hold, "v60");
  SongPart bass = Part("Bass", 3, 33, 104, 64, 20, 90);
  bass.patterns = Accompany(kLauncherChords, kLauncherProgressions, RootFifth, "v80");
  SongPart drums = Part("Drums", 9, 0, 118, 64, 40, 50);
  // Three bars of groove and a turn, twice over, make the 8 bars of the section's progression.
  drums.patterns = {
      {"A", "v58 " + Repeat(groove, 3) + turn + Repeat(groove, 3) + turn},
      {"B", "v62 " + Repeat(groove, 3) + turn + Repeat(groove, 3) + turn},
      {"outro", "v56 " + groove + turn + "K+Y:16 | r:16 | "},
  };
  return {"start.mid",
          "Tessara - Launcher",
          84,
          {flute, piano, pad, bass, drums},
          {"intro", "A", "B", "A", "outro"},
          "",
          ""};
}

// -------------------------------------------------------------- tessara.mid
// The stage: a driving A minor rock piece with a saw lead, chugging guitar,
// strings and an eighth-note bass; a darker half-time part for the depths,
// and a lift into B minor for the last stretch.

const std::vector<Chord> kStageChords = {
    {"Am", "A2+E3+A3", "A3+C4+E4", "A1", "A2", ""},
    {"F", "F2+C3+F3", "A3+C4+F4", "F1", "F2", ""},
    {"G", "G2+D3+G3", "B3+D4+G4", "G1", "G2", ""},
    {"E", "E2+B2+E3", "B3+E4+G#4", "E1", "E2", ""},
    {"Dm", "D3+A3+D4", "A3+D4+F4", "D2", "D3", ""},
    {"Em", "E2+B2+E3", "B3+E4+G4", "E1", "E2", ""},
    {"C", "C3+G3+C4", "G3+C4+E4", "C2", "C3", ""},
    {"Bb", "Bb2+F3+Bb3", "Bb3+D4+F4", "Bb1", "Bb2", ""},
};

// Seven sections of 8 bars, except intro and turn with 4. The turn ends on two bars of E, the
// dominant that leads back to the A minor of section A.
const std::map<std::string, std::string> kStageProgressions = {
    {"intro", "Am F G E"},      {"A", "Am Am F G Am Am F E"}, {"B", "Dm Em F G Dm Em F E"},
    {"C", "F G Em Am F G E E"}, {"X", "Dm Dm C C Bb Bb E E"}, {"D", "Am F Dm E Am F Dm E"},
    {"turn", "F G E E"},
};

// One pass is 72 bars, 120 seconds at 144 beats a minute. The repeat starts at the first "A", so
// the 4-bar intro is heard once and the loop is 68 bars long.
Song Stage() {
  const std::string beat = "K+H:2 H:2 S+H:2 H:2 K+H:2 K+H:2 S+H:2 H:2 | ";
  const std::string crash = "K+C:2 H:2 S+H:2 H:2 K+H:2 K+H:2 S+H:2 H:2 | ";
  const std::string fill = "K+H:2 H:2 S+H:2 H:2 S:1 S:1 S:1 S:1 T1:1 T1:1 T2:1 T2:1 | ";
  const std::string half = "K+Y:2 Y:2 Y:2 Y:2 S+Y:2 Y:2 Y:2 K:2 | ";
  // A crash bar, six plain bars and a fill: 8 bars, to match A, B and C.
  const std::string section = crash + Repeat(beat, 6) + fill;

  // The highest note written is F6, MIDI 89, in section C. Two semitones up in "C+2" it is 91,
  // still under the limit of 96, so the tune keeps its shape.
  SongPart lead = Ranged(Part("Saw lead", 0, 81, 80, 70, 50, 90), 48, 96, true);
  lead.patterns = {
      {"A",
       "v92 A4:2 C5:2 E5:2 A5:4 G5:2 E5:4 | D5:2 E5:2 C5:4 A4:8 | F4:2 A4:2 C5:2 F5:4 E5:2 C5:4 | "
       "D5:4 B4:2 G4:2 B4:4 D5:4 | A4:2 C5:2 E5:2 A5:4 B5:2 C6:4 | B5:2 A5:2 G5:4 E5:8 | "
       "F5:4 E5:2 D5:2 C5:4 A4:4 | B4:4 G#4:4 E4:4 r:4 | "},
      {"B",
       "v96 D5:6 F5:2 A5:8 | G5:6 E5:2 B4:8 | C5:4 F5:4 A5:4 C6:4 | B5:8 D6:4 B5:4 | "
       "A5:6 F5:2 D5:8 | E5:6 G5:2 B5:8 | C6:4 A5:4 F5:4 A5:4 | G#5:8 B5:8 | "},
      {"C",
       "v104 C6:6 A5:2 F5:4 A5:4 | B5:6 G5:2 D5:4 G5:4 | G5:4 B5:4 E6:8 | C6:4 B5:2 A5:2 E5:8 | "
       "F5:4 A5:4 C6:4 F6:4 | E6:4 D6:4 B5:4 G5:4 | G#5:6 A5:2 B5:8 | E6:12 r:4 | "},
      {"X",
       "v88 D5:16 | F5:8 E5:4 D5:4 | E5:16 | G5:8 F5:4 E5:4 | F5:16 | D5:8 F5:4 Bb5:4 | "
       "G#5:16 | B5:4 G#5:4 E5:8 | "},
      {"D",
       "v84 E5:12 D5:2 C5:2 | C5:8 A4:8 | D5:12 E5:2 F5:2 | E5:16 | A5:12 G5:2 E5:2 | "
       "F5:8 C5:8 | D5:6 E5:2 F5:8 | G#5:8 B5:8 | "},
      {"turn", "v92 A5:8 C6:8 | B5:8 D6:8 | G#5:12 B5:4 | E5:8 r:8 | "},
  };
  SongPart guitar = Ranged(Part("Rhythm guitar", 1, 29, 50, 40, 30, 70), kGuitarLow, kGuitarHigh);
  guitar.patterns = Accompany(kStageChords, kStageProgressions, Chug, "v88");
  // Replaces the chugging eighths with one chord a bar, which with the bass below gives section D
  // its half-time feel.
  guitar.patterns["D"] = "v80 " + Progression(kStageChords, kStageProgressions.at("D"), Strike);
  SongPart strings = Part("Strings", 2, 50, 52, 88, 70, 100);
  strings.patterns = Accompany(kStageChords, kStageProgressions, Hold, "v72");
  // A part without a pattern rests, so the strings first enter with section A.
  strings.patterns.erase("intro");
  SongPart bass = Part("Synth bass", 3, 38, 70, 64, 10, 80);
  bass.patterns = Accompany(kStageChords, kStageProgressions, Drive, "v100");
  // Two long notes a bar in place of eighths, so Am becomes A1:8 A2:8.
  bass.patterns["D"] = "v92 " + Progression(kStageChords, kStageProgressions.at("D"), RootFifth);
  SongPart drums = Part("Drums", 9, 0, 84, 64, 30, 50);
  drums.patterns = {
      {"intro", "v90 " + Repeat("K+H:4 H:4 K+H:4 H:4 | ", 3) +
                    "S:1 S:1 S:1 S:1 S:1 S:1 S:1 S:1 T1:2 T1:2 T2:2 T2:2 | "},
      {"A", "v96 " + section},
      {"B", "v100 " + section},
      {"C", "v108 " + section},
      {"X", "v96 " + Repeat(beat, 7) + fill},
      {"D", "v88 K+C:2 Y:2 Y:2 Y:2 S+Y:2 Y:2 Y:2 K:2 | " + Repeat(half, 7)},
      {"turn", "v104 " + crash + beat + beat + fill},
  };
  // Once through before the boss comes at the standard speed, the lift into
  // B minor as its climax; then it turns back to A minor and repeats.
  return {"tessara.mid",
          "Tessara - Stage",
          144,
          {lead, guitar, strings, bass, drums},
          {"intro", "A", "B", "C", "X", "D", "A+2", "B+2", "C+2", "turn"},
          "A",
          ""};
}

// ----------------------------------------------------------------- boss.mid
// The boss: a tense E minor piece, a string ostinato with the Phrygian half
// step, brass stabs, timpani and toms under a searing lead.

const std::vector<Chord> kBossChords = {
    {"Em", "E3+B3+E4", "B3+E4+G4", "E1", "E2", "E3:2 E3:2 F3:2 E3:2 E3:2 E3:2 G3:2 F3:2"},
    {"F", "F3+C4+F4", "A3+C4+F4", "F1", "F2", "F3:2 F3:2 Gb3:2 F3:2 F3:2 F3:2 A3:2 Gb3:2"},
    {"C", "C3+G3+C4", "G3+C4+E4", "C2", "C3", "C3:2 C3:2 Db3:2 C3:2 C3:2 C3:2 E3:2 Db3:2"},
    {"B", "B2+F#3+B3", "B3+D#4+F#4", "B1", "B2", "B2:2 B2:2 C3:2 B2:2 B2:2 B2:2 D#3:2 C3:2"},
    {"Am", "A2+E3+A3", "A3+C4+E4", "A1", "A2", "A2:2 A2:2 Bb2:2 A2:2 A2:2 A2:2 C3:2 Bb2:2"},
    {"D", "D3+A3+D4", "A3+D4+F#4", "D2", "D3", "D3:2 D3:2 Eb3:2 D3:2 D3:2 D3:2 F#3:2 Eb3:2"},
};

// "end" is the coda. It has a progression like the others but does not appear in the song's order.
const std::map<std::string, std::string> kBossProgressions = {
    {"intro", "Em Em Em Em"},
    {"A", "Em Em F Em Em Em C B"},
    {"B", "Am Em F B Am Em F B"},
    {"C", "C D Em Em C D B B"},
    {"end", "Em Em"},
};

// One pass is 68 bars of 1.5 seconds, 102 seconds in all, of which the 64 bars from the first "A"
// repeat. The last three sections return a semitone higher before the loop drops back to E minor.
Song Boss() {
  const std::string beat = "K+H:2 H:2 S+H:2 K+H:2 K+H:2 H:2 S+H:2 H:2 | ";
  const std::string crash = "K+C:2 H:2 S+H:2 K+H:2 K+H:2 H:2 S+H:2 H:2 | ";
  const std::string fill = "T1:2 T1:2 T2:2 T2:2 T3:2 T3:2 S:1 S:1 S:1 S:1 | ";
  const std::string section = crash + Repeat(beat, 6) + fill;

  SongPart lead = Ranged(Part("Lead", 0, 30, 100, 64, 50, 92), kGuitarLow, kGuitarHigh, true);
  lead.patterns = {
      {"A",
       "v96 E5:6 F5:2 G5:4 B5:4 | A5:4 G5:2 F5:2 E5:8 | F5:6 A5:2 C6:4 A5:4 | G5:4 F5:4 E5:8 | "
       "B5:6 C6:2 B5:4 G5:4 | A5:4 B5:2 A5:2 G5:4 E5:4 | G5:4 E5:4 C5:4 E5:4 | "
       "D#5:8 F#5:4 B5:4 | "},
      {"B",
       "v100 C6:8 B5:4 A5:4 | B5:8 G5:4 E5:4 | A5:6 G5:2 F5:4 C5:4 | D#5:8 B4:8 | "
       "E5:4 A5:4 C6:4 E6:4 | D6:4 B5:4 G5:4 E5:4 | F5:4 A5:4 C6:8 | B5:8 A5:4 F#5:4 | "},
      {"C",
       "v110 E6:6 D6:2 C6:4 G5:4 | F#6:6 E6:2 D6:4 A5:4 | G6:8 F#6:4 E6:4 | B5:16 | "
       "E6:4 G6:4 E6:4 C6:4 | D6:4 F#6:4 D6:4 A5:4 | D#6:8 F#6:8 | B6:12 r:4 | "},
      {"end", "v110 E6:16 | r:16 | "},
      // The fight opens with the lead already crying over the ostinato.
      {"intro", "v104 E5:16 | F5:8 E5:8 | G5:12 F5:4 | F#5:16 | "},
  };
  SongPart ostinato = Part("Strings", 1, 48, 110, 44, 50, 60);
  ostinato.patterns = Accompany(kBossChords, kBossProgressions, Figure, "v84");
  // The figure would keep running through the coda, so it is replaced by one held chord and a bar
  // of rest, matching the coda's two bars.
  ostinato.patterns["end"] = "v100 " + Progression(kBossChords, "Em", Hold) + " r:16 | ";
  SongPart brass = Part("Brass", 2, 61, 86, 84, 50, 80);
  brass.patterns = Accompany(kBossChords, kBossProgressions, Stab, "v100");
  // The fight opens on a full hit, answered at the end of the intro.
  brass.patterns["intro"] =
      "v120 E3+B3+E4:8 r:8 | v100 E3+B3+E4:3 r:3 E3+B3+E4:2 r:8 | "
      "v106 E3+B3+E4:3 r:3 E3+B3+E4:2 r:8 | r:8 v112 B2+F#3+B3:8 | ";
  brass.patterns["end"] = "v112 " + Progression(kBossChords, "Em", Strike) + " r:16 | ";
  // The bass roots lie below the drum's range and move up by octaves: E1 is 28, one octave gives
  // 40, still under 41, so it sounds as E3, 52.
  SongPart timpani = Ranged(Part("Timpani", 3, 47, 110, 64, 40, 100), kTimpaniLow, kTimpaniHigh);
  timpani.patterns = Accompany(kBossChords, kBossProgressions, Pulse, "v100");
  SongPart bass = Part("Bass", 4, 38, 90, 64, 10, 80);
  bass.patterns = Accompany(kBossChords, kBossProgressions, Drive, "v100");
  bass.patterns["end"] = "v104 E1:16 | r:16 | ";
  SongPart drums = Part("Drums", 9, 0, 100, 64, 30, 50);
  drums.patterns = {
      {"intro", "v108 K+C:4 K+T3:4 T3:4 T2:2 T1:2 | v100 " +
                    Repeat("K+T3:4 T3:4 K+T3:4 T2:2 T1:2 | ", 2) + fill},
      {"A", "v96 " + section},
      {"B", "v100 " + section},
      {"C", "v110 " + section},
      {"end", "v112 K+C:16 | r:16 | "},
  };
  return {"boss.mid",
          "Tessara - Boss",
          160,
          {lead, ostinato, brass, timpani, bass, drums},
          {"intro", "A", "B", "A", "C", "B", "A+1", "B+1", "C+1"},
          "A",
          "end"};
}

// ---------------------------------------------------------------- clear.mid
// Stage clear: a short brass fanfare in C major with timpani and a snare roll.

Song Clear() {
  // The same string keys every part's pattern and the song's order, so the names cannot drift
  // apart. All patterns run 5 bars, 10 seconds at 120 beats a minute.
  const std::string section = "fanfare";
  // The top note, D6, is MIDI 86 and sits exactly on the upper limit.
  SongPart trumpet = Ranged(Part("Trumpet", 0, 56, 116, 64, 60, 90), 52, 86, true);
  trumpet.patterns[section] =
      "v100 G4:2 G4:1 G4:1 C5:4 E5:4 G5:4 | A5:4 C6:4 B5:4 D6:4 | C6:6 G5:2 A5:4 E5:4 | "
      "F5:2 G5:2 A5:4 B5:2 C6:2 D6:4 | v112 C6:16 | ";
  SongPart brass = Part("Brass", 1, 61, 72, 44, 60, 95);
  brass.patterns[section] =
      "v92 C4+E4+G4:2 C4+E4+G4:1 C4+E4+G4:1 C4+E4+G4:12 | C4+F4+A4:8 D4+G4+B4:8 | "
      "E4+G4+C5:8 E4+A4+C5:8 | C4+F4+A4:8 D4+G4+B4:8 | v104 E4+G4+C5:16 | ";
  SongPart strings = Part("Strings", 2, 48, 80, 84, 70, 100);
  strings.patterns[section] =
      "v80 C3+G3+E4:16 | F3+C4+A4:8 G3+D4+B4:8 | C3+G3+E4:8 A2+E3+C4:8 | F3+C4+A4:8 G3+D4+B4:8 | "
      "C3+G3+E4:16 | ";
  SongPart timpani = Ranged(Part("Timpani", 3, 47, 96, 64, 50, 100), kTimpaniLow, kTimpaniHigh);
  timpani.patterns[section] =
      "v100 C2:2 C2:1 C2:1 C2:12 | F2:8 G1:8 | C2:8 A1:8 | F2:8 G1:4 G1:1 G1:1 G1:1 G1:1 | "
      "v112 C2:16 | ";
  SongPart bass = Part("Bass", 4, 32, 90, 64, 30, 95);
  bass.patterns[section] = "v96 C2:16 | F1:8 G1:8 | C2:8 A1:8 | F1:8 G1:8 | C2:16 | ";
  SongPart drums = Part("Drums", 9, 0, 96, 64, 40, 50);
  drums.patterns[section] =
      "v100 K+C:16 | K:8 K:8 | K:8 K:8 | K:8 S:1 S:1 S:1 S:1 S:1 S:1 S:1 S:1 | v112 K+C:16 | ";
  return {"clear.mid", "Tessara - Stage Clear",
          120,         {trumpet, brass, strings, timpani, bass, drums},
          {section},   "",
          ""};
}

}  // namespace

// The songs are built on the first call and kept until the program ends, so the reference stays
// valid. That call must come after this file's chord tables are initialised, hence not from
// another file's static initialiser. If a chord is missing the exception reaches the caller, and
// the next call tries again.
const std::vector<Song>& GameSongs() {
  static const std::vector<Song> songs = {Launcher(), Stage(), Boss(), Clear()};
  return songs;
}
