#pragma once

#include <memory>
#include <string>
#include <vector>

#include "audio/wav_writer.h"
#include "platform/offline_sound.h"
#include "ports/frame_observer.h"

// `--wav FILE`: the sound of a headless play written as each frame is
// presented, every frame lasting the chosen frame time. Wraps the frame
// observer the run already has and passes every call on to it first. The
// last half second fades out, so the file never ends on a cut.
class HeadlessSoundFile : public FrameObserver {
 public:
  HeadlessSoundFile(FrameObserver& inner, int frameMs) : inner_(inner), frameMs_(frameMs) {}

  // Connects the sound to the game, with the volumes and music setting of
  // "tessara.ini", and creates the file; false with a message when the file
  // cannot be created. A missing soundfont only silences the music, with a
  // warning on standard error.
  bool Open(Game& g, const std::string& path, std::string& error);
  // Writes the faded last half second and the sizes; false with a message
  // when a write failed.
  bool Close(std::string& error);
  // Gives the file up, leaving nothing at the path.
  void Abandon();

  void PassStarted(Game& g) override { inner_.PassStarted(g); }
  void FramePresented(Game& g) override;

 private:
  FrameObserver& inner_;
  int frameMs_;
  std::string path_;
  std::unique_ptr<OfflineSound> sound_;
  WavWriter file_;
  std::vector<int16_t> held_;  // the latest samples, not yet written
};
