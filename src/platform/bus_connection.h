#pragma once

#include <memory>

#include "audio/master_bus.h"

struct Game;

// Hands the bus's effects and music to the game, as the launcher's start-up
// expects to find them; DisconnectBus takes back whatever is still the bus's.
void ConnectBus(MasterBus& bus, Game& g);
void DisconnectBus(MasterBus& bus, Game& g);

// Puts music players loaded later (off the game's thread) on the bus and
// hands them to the game.
void AttachBusMusic(MasterBus& bus, Game& g, std::unique_ptr<RenderedMidiPlayer> track,
                    std::unique_ptr<RenderedMidiPlayer> boss);
