// The launcher page and its plays: what the page's buttons, boxes and timers
// call. Calls that run a play (or wait for the player) suspend the core at
// every wait and come back to the page as promises.
#include <emscripten/emscripten.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/game.h"
#include "headless/key_script.h"
#include "launcher/launcher.h"
#include "platform/game_place.h"
#include "play/overlay_text.h"
#include "play/training.h"
#include "ports/page_opener.h"
#include "records/settings_file.h"
#include "records/trace_file.h"
#include "web/web_host.h"
#include "web/web_launcher.h"
#include "web/web_sound.h"
#include "web/web_trace_chooser.h"

namespace {

EM_JS(void, ShowOverlay, (const char* line), { Module.web.overlay(UTF8ToString(line)); });

EM_JS(int, OpenPageFile, (const char* path), { return Module.web.openPage(UTF8ToString(path)); });

// The ranking page the game writes opens in a new tab of the browser.
class WebPageOpener : public PageOpener {
 public:
  bool OpenPage(const std::string& path) override { return OpenPageFile(path.c_str()) != 0; }
};

struct WebGame {
  std::unique_ptr<Game> game = std::make_unique<Game>();
  WebHost host{*game};
  WebLauncher view{*game};
  WebPresenter presenter;
  WebJoystick joystick;
  WebSound sound;
  Launcher launcher{*game, view};
  std::vector<float> mixed;
  std::unique_ptr<KeyScriptFeeder> feeder;
  std::optional<Training> training;
};

std::unique_ptr<WebGame> web;

// A replay runs with its controls: pause, one frame on, speed, seek, take-over.
void RunTrained(const std::function<void()>& run) {
  Game& g = *web->game;
  web->training.emplace();
  g.training = &*web->training;
  run();
  g.training = nullptr;
  web->training.reset();
  ShowOverlay("");
}

}  // namespace

extern "C" {

// The start-up of the launcher, with the data read from `dataDir` and the
// player's files in `workDir`. False when the game folder cannot be used.
EMSCRIPTEN_KEEPALIVE int tessara_start_up(const char* dataDir, const char* workDir) {
  web = std::make_unique<WebGame>();
  Game& g = *web->game;
  if (!EnterGamePlace(g, GamePlace{dataDir, workDir})) return 0;
  g.host = &web->host;
  g.launcher = &web->view;
  g.display.Screen = &web->presenter;
  g.joystick = &web->joystick;
  web->sound.Connect(g);
  web->view.onBoxClicked = [](LauncherControl box) { web->launcher.BoxClicked(box); };
  // A replay's line follows every pump, the paused ones too.
  web->host.afterPump = [] {
    web->launcher.AfterPump();
    if (web->training) ShowOverlay(TrainingOverlayLine(*web->game).c_str());
  };
  // The page decodes the music meanwhile.
  StartUpPlan plan;
  plan.musicPending = true;
  web->launcher.StartUp(plan);
  return 1;
}

EMSCRIPTEN_KEEPALIVE void tessara_music_loaded() {
  web->launcher.MusicLoaded();
}

EMSCRIPTEN_KEEPALIVE void tessara_start_up_timer() {
  web->launcher.StartUpTimerFired();
}

// A box the player clicked; the settings are written at once, since a page
// may be closed at any moment.
EMSCRIPTEN_KEEPALIVE void tessara_set_box(int box, int checked) {
  web->view.SetChecked(static_cast<LauncherControl>(box), checked != 0);
  SaveSettings(web->view);
}

EMSCRIPTEN_KEEPALIVE int tessara_box(int box) {
  return web->view.IsChecked(static_cast<LauncherControl>(box)) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void tessara_start() {
  web->launcher.StartClicked();
}

EMSCRIPTEN_KEEPALIVE void tessara_records() {
  web->launcher.RecordsClicked();
}

EMSCRIPTEN_KEEPALIVE void tessara_reward() {
  RunTrained([] { web->launcher.RewardClicked([] { return ShowTraceChooser(*web->game); }); });
}

EMSCRIPTEN_KEEPALIVE void tessara_ranking() {
  WebPageOpener opener;
  web->launcher.RankingClicked(opener);
}

EMSCRIPTEN_KEEPALIVE void tessara_replay_first() {
  RunTrained([] { web->launcher.ReplayFirstClicked(); });
}

// Replays the trace file at `path` (a watched play of the ranking board),
// at the untimed speed when `untimed` is set, the player's chosen speed
// staying as stored. False when the trace cannot be read.
EMSCRIPTEN_KEEPALIVE int tessara_watch(const char* path, int untimed) {
  Game& g = *web->game;
  if (!LoadTrace(g.trace, g.replay.channels, path)) return 0;
  g.s.ReplayMode = 1;
  const LauncherControl speeds[] = {LauncherControl::RadioButton1, LauncherControl::RadioButton2,
                                    LauncherControl::RadioButton3, LauncherControl::RadioButton4};
  LauncherControl chosen = speeds[0];
  for (LauncherControl speed : speeds) {
    if (web->view.IsChecked(speed)) chosen = speed;
  }
  if (untimed != 0) web->view.SetChecked(LauncherControl::RadioButton4, true);
  RunTrained([] { web->launcher.StartClicked(); });
  web->view.SetChecked(chosen, true);
  return 1;
}

// A play with the keys of the key script at `path` instead of the player's,
// at the speed of the launcher's boxes, with the player's records. False
// when the script cannot be read.
EMSCRIPTEN_KEEPALIVE int tessara_play_keys(const char* path) {
  std::string error;
  auto script = LoadKeyScript(path, error);
  if (!script) return 0;
  web->feeder = std::make_unique<KeyScriptFeeder>(*web->game, std::move(*script));
  web->host.onPump = [] { web->feeder->Pump(); };
  web->launcher.StartClicked();
  web->host.onPump = nullptr;
  web->feeder.reset();
  return 1;
}

// Stops the play at the next frame (the page's stop control, or leaving it).
EMSCRIPTEN_KEEPALIVE void tessara_stop() {
  web->game->s.StopPlay = true;
}

EMSCRIPTEN_KEEPALIVE int tessara_score() {
  return web->game->world.Score;
}

// The effects of the next `frames` stereo frames, for the page's audio callback.
EMSCRIPTEN_KEEPALIVE float* tessara_mix(int frames) {
  web->mixed.resize(static_cast<size_t>(2 * frames));
  web->sound.Mix(web->mixed.data(), frames);
  return web->mixed.data();
}
}
