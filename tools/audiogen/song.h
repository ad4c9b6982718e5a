#pragma once

#include <map>
#include <string>
#include <vector>

// A piece of music as the generator writes it down.
//
// Each part plays one pattern per section. A pattern is a line of tokens:
//   C4:4       note C4 for four sixteenths (sharps C#4, flats Bb3)
//   E4         the same length as the token before
//   C4+E4+G4:8 a chord
//   r:2        a rest
//   v96        velocity of the following notes
//   |          a bar line: every bar must fill exactly one 4/4 bar
// Drum parts (channel 10) name their sounds instead of pitches:
//   K kick, S snare, X side stick, P clap, H closed hat, F pedal hat, O open
//   hat, C crash, Y ride, T1 T2 T3 high, middle and low tom, B ride bell.
// The song's order lists sections; "A+2" plays section A two semitones up
// (drums stay as they are). A part without a pattern for a section rests.
struct SongPart {
  std::string name;
  int channel;      // 0-based; 9 is the drum channel
  int program;      // General MIDI program, 0-based
  int volume;       // controller 7
  int pan;          // controller 10, 64 centre
  int reverb;       // controller 91
  int gatePercent;  // how much of its length a note sounds
  std::map<std::string, std::string> patterns;
  // The instrument's playable range: notes outside it move by octaves into it.
  int lowest = 0, highest = 127;
  // A leading voice: it swells through every bar (expression, controller 11)
  // and its long notes take on a delayed vibrato (modulation, controller 1).
  bool leading = false;
};

struct Song {
  std::string fileName;
  std::string title;
  int bpm;
  std::vector<SongPart> parts;
  std::vector<std::string> order;
  // The section whose first entry the song repeats from when it ends, without
  // a seam; empty for a song that plays once.
  std::string loopFrom;
  // A closing section after the repeated part, heard only when the song is
  // stopped while it plays (a "coda" marker before it); empty for none.
  std::string coda = {};
};

// Writes the song as a format-1 standard MIDI file. Throws std::runtime_error
// naming the part, section and bar of a pattern that does not parse or fit.
void WriteMidiFile(const Song& song, const std::string& path);

// Length of the song in seconds, from its tempo and bars (once through).
double SongSeconds(const Song& song);

// Seconds from the start to the first entry of the section named in `order`
// (as written there, "C+2" included); -1 when it is not there.
double SecondsUntil(const Song& song, const std::string& entry);

// Every song of the game.
const std::vector<Song>& GameSongs();
