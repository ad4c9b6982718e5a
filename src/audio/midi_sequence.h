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
  // A marker "coda" after it ends the repeated part there; what follows is
  // played only when the file is stopped while it plays.
  std::optional<uint64_t> codaFrame;
  // The length of a bar at the file's first time signature and tempo
  // (4/4 when it gives none).
  double framesPerBar = 0;
  double framesPerBeat = 0;  // a quarter note at the first tempo
};

// Formats 0 and 1 with a tick division; false with a reason otherwise.
bool ParseMidiFile(std::span<const uint8_t> bytes, int rate, MidiSequence& out, std::string& error);

// The marker text that starts the repeated part of a track.
inline constexpr const char* kLoopMarker = "loop";
// The marker text that ends the repeated part and starts the closing one.
inline constexpr const char* kCodaMarker = "coda";
