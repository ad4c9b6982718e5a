#pragma once

// While one lives, the process's memory is given no transparent huge pages,
// and afterwards it is as before. x264 asks for them for its frames, and a
// huge page is held whole however little of it is written: at scale 2 an
// .mp4 export held 138 MB with them and 123 MB without, and coded no faster.
class HugePagesOff {
 public:
  HugePagesOff();
  ~HugePagesOff();
  HugePagesOff(const HugePagesOff&) = delete;
  HugePagesOff& operator=(const HugePagesOff&) = delete;

 private:
  bool turnedOff_ = false;  // by this one: they were allowed before
};
