#pragma once

#include <string>

// How each music track is mixed, chosen by measuring every track rendered
// alone on each shipped soundfont (tessara_audiogen --render-audio, then
// --measure): the synth's chorus and reverb return levels for the track,
// and its gain, so that the stage and boss tracks sit at the same loudness
// on either soundfont and against the same effects.
struct TrackMix {
  double chorusLevel;  // the chorus return, 0 (off) to 10
  double reverbLevel;  // the reverb return, 0 to 1
  double gainDb;       // on top of the synth's own gain
};

// The mix of a track (by its file name, any folder) on a soundfont (by its
// path; a soundfont the game does not know is taken as the first shipped one).
TrackMix MixOfTrack(const std::string& trackPath, const std::string& soundfontPath);
