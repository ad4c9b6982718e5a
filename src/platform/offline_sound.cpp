/*
 * Renders a play's sound without a device: the constructor joins the bus, music players and effect
 * slots to the game, the clock turns each frame's duration into samples, and the destructor takes
 * down the effect slots before the bus.
 */
#include "platform/offline_sound.h"

#include <algorithm>
#include <cmath>

#include "game/game.h"
#include "platform/bus_connection.h"
#include "platform/fluid_midi_player.h"
#include "sound/effects.h"
#include "sound/music.h"

// Clamping comes before scaling, so 1.5 gives 32767 instead of overflowing, and -1 gives -32767.
int16_t ToInt16(float sample) {
  return static_cast<int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
}

OfflineSound::OfflineSound(Game& g, const std::string& soundfont, std::string& warning)
    : game_(g), bus_(lock_, kRate), clock_(bus_) {
  std::unique_ptr<RenderedMidiPlayer> track, boss;
  CreateMusicPlayers(lock_, soundfont, kRate, track, boss, warning);
  bus_.SetMusic(std::move(track), std::move(boss));
  ConnectBus(bus_, g);
  CreateEffectSlots(g.sound, g, g.host);
  const std::string error = LoadBossMusic(g.sound, g);
  // A warning about the soundfont is kept over one about the boss track.
  if (warning.empty()) warning = error;
}

OfflineSound::~OfflineSound() {
  DestroyEffectSlots(game_.sound);
  DisconnectBus(bus_, game_);
}

std::span<const float> OfflineSound::FramePassed(int ms) {
  return clock_.Pass(ms);
}

std::span<const int16_t> OfflineSound::FramePassedInt16(int ms) {
  const std::span<const float> samples = FramePassed(ms);
  block16_.resize(samples.size());
  std::transform(samples.begin(), samples.end(), block16_.begin(), ToInt16);
  return block16_;
}
