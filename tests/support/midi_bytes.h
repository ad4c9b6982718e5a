#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A format-0 standard MIDI file of one track of `events` (under 256 bytes),
// at 480 ticks a beat unless the division says otherwise.
inline std::vector<uint8_t> OneTrack(const std::vector<uint8_t>& events,
                                     uint8_t divisionHigh = 0x01, uint8_t divisionLow = 0xE0) {
  const std::string header = std::string("MThd") + std::string{0, 0, 0, 6, 0, 0, 0, 1} +
                             static_cast<char>(divisionHigh) + static_cast<char>(divisionLow) +
                             "MTrk" + std::string{0, 0, 0} + static_cast<char>(events.size());
  std::vector<uint8_t> file(header.begin(), header.end());
  for (uint8_t byte : events) file.push_back(byte);
  return file;
}
