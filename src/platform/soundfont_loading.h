#pragma once

#include <fluidsynth.h>

#include <cstdint>
#include <string>
#include <vector>

// How the music players get their soundfonts into FluidSynth: a track's cut
// from memory, read aside from the player's synth, or the whole file.

// The soundfont cut down to what the track plays, empty when that cannot be
// known or the soundfont not be read so.
std::vector<uint8_t> CutForTrack(const std::string& soundfont, const std::string& track, int rate);

// FluidSynth reads soundfonts from files: the bytes are given to it as an
// anonymous one in memory, gone once it has read them all. The font's id,
// FLUID_FAILED when it cannot be read.
int LoadFromMemory(fluid_settings_t* settings, fluid_synth_t* synth,
                   const std::vector<uint8_t>& bytes);

// The cut read aside, without the audio lock, to be moved into a player's
// synth: null when it cannot be read.
fluid_sfont_t* ReadAside(const std::vector<uint8_t>& bytes);

// Frees a cut no player took.
void DiscardCut(fluid_sfont_t* font);

// The whole file, its samples all at once or an instrument's when a track
// chooses it.
int LoadWhole(fluid_settings_t* settings, fluid_synth_t* synth, const std::string& soundfont,
              bool allSamples);
