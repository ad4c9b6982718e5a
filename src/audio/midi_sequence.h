#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// A standard MIDI file turned into channel messages on one timeline of
// output frames, once, when a track is opened, so that playing it needs no
// parsing and its end is known in advance.
struct MidiMessage {
  uint64_t frame;  // from the start of the file
  uint8_t status, data1, data2;
};

struct MidiSequence {
  std::vector<MidiMessage> messages;  // in time order
  uint64_t endFrame = 0;              // the last track's end
  // A marker "loop" makes the file repeat from there when it reaches its end.
  std::optional<uint64_t> loopFrame;
};

// Formats 0 and 1 with a tick division; false with a reason otherwise.
bool ParseMidiFile(std::span<const uint8_t> bytes, int rate, MidiSequence& out, std::string& error);

// The marker text that starts the repeated part of a track.
inline constexpr const char* kLoopMarker = "loop";
