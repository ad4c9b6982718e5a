/*
 * Points the game's sound state at a MasterBus and clears it again; the bus takes ownership of
 * players loaded later.
 */
#include "platform/bus_connection.h"

#include "game/game.h"
#include "sound/effects.h"

void ConnectBus(MasterBus& bus, Game& g) {
  InitDirectSound(g.sound, &bus.Mixer());
  g.sound.trackPlayer = bus.TrackPlayer();
  g.sound.MediaPlayer1 = bus.BossPlayer();
  g.sound.volumes = &bus;
}

// Each pointer is compared first, so one that has meanwhile been set to something else is left
// alone.
void DisconnectBus(MasterBus& bus, Game& g) {
  if (g.sound.device == &bus.Mixer()) DoneDirectSound(g.sound);
  if (g.sound.volumes == &bus) g.sound.volumes = nullptr;
  if (g.sound.trackPlayer == bus.TrackPlayer()) g.sound.trackPlayer = nullptr;
  if (g.sound.MediaPlayer1 == bus.BossPlayer()) {
    g.sound.MediaPlayer1 = nullptr;
    g.sound.BossMusicLoaded = false;
  }
}

void AttachBusMusic(MasterBus& bus, Game& g, std::unique_ptr<RenderedMidiPlayer> track,
                    std::unique_ptr<RenderedMidiPlayer> boss) {
  bus.SetMusic(std::move(track), std::move(boss));
  // Fetched after SetMusic, so the game gets the new players.
  g.sound.trackPlayer = bus.TrackPlayer();
  g.sound.MediaPlayer1 = bus.BossPlayer();
}
