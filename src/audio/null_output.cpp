/*
 * Feeds the master bus two silent players sharing its lock and rate.
 */
#include "audio/null_output.h"

#include <memory>

#include "audio/silent_midi_player.h"

NullOutput::NullOutput(int rate) : bus_(lock_, rate), clock_(bus_) {
  bus_.SetMusic(std::make_unique<SilentMidiPlayer>(lock_, rate),
                std::make_unique<SilentMidiPlayer>(lock_, rate));
}
