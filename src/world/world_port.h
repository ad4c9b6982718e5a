#pragma once

#include <cstdint>

#include "ports/data_files.h"

struct Display;
struct FrameTables;
struct SoundSystem;

// What the world asks of the game around it: the few values of the play it
// reads, the frame counter a script marker sets, the screen and the sound it
// plays on, and a turn of the host's message queue. The data files and the
// fatal end come with DataFiles.
class WorldPort : public DataFiles {
 public:
  // The craft and the play's timeline, as the play keeps them.
  virtual int32_t CraftX() const = 0;
  virtual int32_t CraftY() const = 0;
  virtual int32_t Dying() const = 0;
  virtual int32_t Cycle2() const = 0;
  virtual int32_t Section() const = 0;
  virtual int32_t WipeWidth() const = 0;
  virtual int32_t PracticeMode() const = 0;
  virtual int32_t MusicOff() const = 0;
  // The script's start marker moves the play on to another frame.
  virtual void SetFrameNo(int32_t frameNo) = 0;

  virtual Display& Screen() = 0;
  virtual const FrameTables& Frames() const = 0;
  virtual SoundSystem& Sound() = 0;
  virtual void PumpMessages() = 0;
};
