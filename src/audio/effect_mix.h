#pragma once

#include <string>

// The level each sound effect plays at, in decibels below its file's full
// range: the effect files are made at full range, and these gains, measured
// against the music over a whole clearing run (effects and music rendered
// apart with --wav, then tessara_audiogen --measure EFFECTS --against MUSIC),
// keep every effect in its place in the mix. 0 for a file not listed.
double EffectGainDb(const std::string& fileName);

// The same as a linear factor.
float EffectGain(const std::string& fileName);
