// The stage script "pattern.x68": checked as start-up checks it, then read
// into the script lines (whatever its byte total, as a script crafted to
// match the total would be) and run in a play for 160 frames: the script
// starts at frame 41, so events of frames 41..160 spawn and live up to 120
// frames, and a *STA line can jump to any frame.
#include "fuzz_support.h"
#include "world/stage_script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  WriteFuzzFile(kStageScriptFile, data, size);
  {
    FuzzGame checked(GameUse::Play);
    if (!SurvivesFatalEnd(checked, [&] { LoadStageScript(checked->world, *checked); })) {
      Require(checked.host.messages.back() == kStageScriptBadText);
    }
  }
  FuzzGame game(GameUse::Play);
  const int64_t total = ReadStageScript(game->world.script, kStageScriptFile);
  Require(total >= 0);
  Require(game->world.script.ScriptLineCount >= 0 &&
          game->world.script.ScriptLineCount <= kScriptLineSlots + 1);
  PlayFrames(game, 160);
  return 0;
}
