#pragma once

#include <string>

#include "audio/midi_sequence.h"

// Reads and parses a standard MIDI file for a player at `rate` frames per
// second. Returns the player's error text, empty when `out` holds the file.
std::string LoadMidiFile(const std::string& path, int rate, MidiSequence& out);
