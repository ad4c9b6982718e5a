// The stage script "pattern.x68": checked as start-up checks it, then read
// into the script lines (whatever its byte total, as a script crafted to
// match the total would be) and run in a play for 300 frames.
#include "fuzz_support.h"
#include "world/stage_script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  WriteFuzzFile(kStageScriptFile, data, size);
  {
    FuzzGame checked;
    if (!SurvivesFatalEnd(checked, [&] { LoadStageScript(*checked); })) {
      Require(checked.host.messages.back() == kStageScriptBadText);
    }
  }
  FuzzGame game;
  const int64_t total = ReadStageScript(game->script, kStageScriptFile);
  Require(total >= 0);
  Require(game->script.ScriptLineCount >= 0 &&
          game->script.ScriptLineCount <= kScriptLineSlots + 1);
  PlayFrames(game, 300);
  return 0;
}
