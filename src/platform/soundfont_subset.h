#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

// The notes a set of MIDI tracks plays, by instrument: for each (bank,
// program), every (key, velocity) of a note-on on a channel playing it.
using PlayedNotes = std::map<std::pair<int, int>, std::set<std::pair<uint8_t, uint8_t>>>;

// The notes of the tracks, with the synth's channel defaults (channel 10
// plays the percussion bank, program 0 until a program change). None when a
// track cannot be read or chooses banks itself, so that the notes cannot be
// known in advance.
std::optional<PlayedNotes> NotesOfTracks(const std::vector<std::string>& midiPaths, int rate);

// A soundfont file's bytes holding only what `notes` sound: the instruments
// the synth chooses for them (the same fallback when one is missing), of
// those only the zones a played key and velocity fall in, and only their
// samples, each zone with its own generators and modulators. A synth playing
// these notes from it sounds as from the whole file, with a fraction of the
// memory. Empty, with the reason in `error`, when the file is no soundfont.
std::vector<uint8_t> SubsetSoundfont(const std::string& path, const PlayedNotes& notes,
                                     std::string& error);
