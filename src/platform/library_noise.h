#pragma once

// The sound libraries and the drivers below them (ALSA, JACK, PulseAudio)
// print their own diagnostics on standard error while a device is looked for.
// A start that works prints nothing, so that noise is held back unless the
// player asked for it (--verbose).
void LetLibraryNoiseThrough(bool verbose);
bool LibraryNoiseWanted();

// While it lives, standard error goes nowhere (unless the noise is wanted).
class StderrHush {
 public:
  StderrHush();
  ~StderrHush();
  StderrHush(const StderrHush&) = delete;
  StderrHush& operator=(const StderrHush&) = delete;

 private:
  int saved_ = -1;
};
