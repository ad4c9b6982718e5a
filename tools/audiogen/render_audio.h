#pragma once

#include <string>

// Renders a standard MIDI file through the game's music player (its mix for
// the track and soundfont included, at the master bus's music level) into a 16-bit
// stereo WAV at 44100 Hz: `passes` times through (a looping file goes round
// again), then its fade and tail. Returns the seconds of music before the
// tail, or a negative number when it could not be rendered.
double RenderMidiToWav(const std::string& midiPath, const std::string& wavPath,
                       const std::string& soundfont, double passes = 1.0);
