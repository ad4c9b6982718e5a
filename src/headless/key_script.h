#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "ports/virtual_keys.h"
#include "records/key_names.h"

struct Game;

// One line of a key script: `FRAME down|up KEY [shift] [ctrl] [alt]`.
struct ScriptedKey {
  int32_t frame = 0;
  bool down = true;
  int key = 0;  // virtual-key code
  ShiftState shift = kNoShift;
  int line = 0;
};

// Reads a whole script; `#` lines and blank lines are skipped. On a malformed
// line returns nothing and names the line in `error`.
std::optional<std::vector<ScriptedKey>> ParseKeyScript(std::istream& in, std::string& error);
std::optional<std::vector<ScriptedKey>> LoadKeyScript(const std::string& fileName,
                                                      std::string& error);

// Plays a script into the key handlers from the host's message pump. Events
// are taken in the order written. At a pump, every waiting event whose frame
// has come (FRAME at most FrameNo) is delivered, so an event of frame F
// arrives at the once-per-frame pump of frame F and is seen from frame F + 1
// on. Inside a pause no frame passes: the next event is delivered at once,
// whatever its frame, since the pause waits for the player's next key. A
// script that runs out inside a pause could never resume the play: the run
// ends with a message and exit status 2.
//
// The script of a later play in the same run waits for that play's first pass
// (`fromFirstPass`): until then FrameNo still holds the last play's frame.
class KeyScriptFeeder {
 public:
  KeyScriptFeeder(Game& g, std::vector<ScriptedKey> script, bool fromFirstPass = false);
  // Call from every message pump.
  void Pump();
  bool Finished() const { return next_ >= script_.size(); }

 private:
  void Deliver(const ScriptedKey& event);

  Game& g_;
  std::vector<ScriptedKey> script_;
  size_t next_ = 0;
  bool waiting_;
};
