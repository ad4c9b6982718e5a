#pragma once

#include <string>

// Renders a standard MIDI file through FluidSynth into a 16-bit stereo WAV
// at 44100 Hz. Returns the music's length in seconds (until the player
// reports its end), or a negative number when it could not be rendered.
double RenderMidiToWav(const std::string& midiPath, const std::string& wavPath,
                       const std::string& soundfont);
