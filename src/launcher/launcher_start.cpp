// The launcher's start-up, the end of start-up and the shutdown.
#include "game/game.h"
#include "launcher/launcher.h"
#include "ports/host.h"
#include "records/record_file.h"
#include "records/settings_file.h"
#include "records/sound_settings.h"
#include "records/user_file.h"
#include "sound/effect_sound.h"
#include "sound/effects.h"
#include "sound/music.h"
#include "world/stage_script.h"
#include "world/world_sounds.h"

namespace {

const char* const kSoundWarning =
    "ゲームは続行できると思いますが、サウンドが使用できないようです。音楽は鳴りません。\r\n"
    "（サウンドボードが無いか、ソフトシンセが原因の場合があります。ソフトシンセは使用でき\r\n"
    "ません。）\r\n\r\nこのメッセーはＢＧＭをＯＦＦに設定すると表示されなくなります。";

const char* const kNoRecordsKept =
    "記録を保存できる場所がありません。今回の得点や設定は保存されません。";

}  // namespace

Launcher::Launcher(Game& g, LauncherView& view) : g_(g), view_(view) {}

void Launcher::StartUp(const StartUpPlan& plan) {
  warnWithoutSound_ = plan.warnWithoutSound;
  LoadUserFile(g_.records);
  g_.s.MusicOff = 0;
  const bool firstStart = g_.s.StartupDone == 0;
  g_.s.StartupDone = 0;
  g_.s.UseVramSurfaces = 0;
  musicLoaded_ = !plan.musicPending;
  view_.ShowLauncher();
  view_.PumpMessages();
  // Resampling the effects takes most of the start: it waits until the
  // launcher is on screen. Until then the effect slots play nothing.
  if (firstStart) CreateSounds();
  g_.s.SkipIntro = 0;
  g_.s.ShowScore = 0;
  g_.records.RewardUnlocked = 0;
  g_.s.ReplayMode = 0;
  LoadRecords(g_.records, g_.s.PracticeMode);
  g_.world.progress.ScriptPos = 1;
  LoadStageScript(g_.world, g_);
  view_.PumpMessages();
  LoadSettings(view_, g_.s.MusicOff);
  const IniValues settings = ReadGameSettings(g_.records);
  ApplySoundSettings(g_.sound.volumes, view_, g_.s.MusicOff, ReadSoundSettings(settings));
  g_.controls = ReadControlSettings(settings);
  view_.LoadWindowSettings();
  if (musicLoaded_) WarnWithoutSound();
  if (plan.tellNothingKept) g_.host->MessageBox(kNoRecordsKept, "");
  g_.s.StartupDone = 1;
  view_.StartStartUpTimer();
}

// The eight effect slots, and the start-up sound when there is sound.
void Launcher::CreateSounds() {
  try {
    CreateEffectSlots(g_.sound, g_, g_.host);
  } catch (const SoundError& error) {
    g_.host->MessageBox(error.what(), "");
  }
  PlayEffect(g_, g_.sound.SndTame);
}

// Without effects or music the player is told once, unless the music was
// switched off in the stored settings.
void Launcher::WarnWithoutSound() {
  const bool soundUnusable = g_.sound.SoundUnavailable == 1 || g_.sound.trackPlayer == nullptr;
  if (!warnWithoutSound_ || !soundUnusable || g_.s.MusicOff == 1) return;
  view_.WarnWithoutSound(kSoundWarning);
}

// The music arrives during or after the start-up: the warning about it and
// the launcher's music wait for it.
void Launcher::MusicLoaded() {
  musicLoaded_ = true;
  if (g_.s.StartupDone == 1) WarnWithoutSound();
  if (startUpTimerFired_) EndStartUp();
}

void Launcher::StartUpTimerFired() {
  startUpTimerFired_ = true;
  if (musicLoaded_) EndStartUp();
}

void Launcher::EndStartUp() {
  view_.EnableStartButton();
  PlayMusic(g_.sound, g_, 4);
  const std::string error = LoadBossMusic(g_.sound, g_);
  if (!error.empty()) {
    g_.host->MessageBox(error, "");
    return;
  }
  view_.StartSlide();
  view_.FocusStartButton();
}

void Launcher::Shutdown(bool writeSettings) {
  if (writeSettings) SaveSettings(view_);
  if (g_.sound.SoundUnavailable == 0) DestroyEffectSlots(g_.sound);
  DoneDirectSound(g_.sound);
}

SlideStep NextSlideStep(int left, int limit) {
  if (left >= limit) return {left, false, false};
  left += 5;
  if (left > limit) return {limit, true, true};
  return {left, true, false};
}
