// The key script of `--keys`: the input is the script file, prepared as the
// command line prepares it and played into the key handlers during the first
// 100 frames of the stage (the opening ends at frame 40; a chord works in
// any frame, and the frames after it only repeat the same steps).
#include "frontend_common/headless_options.h"
#include "fuzz_support.h"
#include "headless/headless_play_input.h"
#include "world/stage_script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  WriteFuzzFile("script.keys", data, size);
  FuzzGame game(GameUse::Play);
  HeadlessOptions options;
  options.keysFile = EnterFuzzFolder() + "/script.keys";
  HeadlessPlayInput input;
  std::string error;
  if (!input.Prepare(*game, game.host, game.launcher, options, error)) {
    Require(!error.empty());
    return 0;
  }
  // The shipped stage, so that the keys meet enemies and their shots.
  LoadStageScript(game->world, *game);
  PlayFrames(game, 100);
  return 0;
}
