#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A byte run coding for kept play states: long runs of one value (the screen's
// flat bands, the empty cell grids and tables) shrink to two bytes. A control
// byte below 128 is followed by that many plus one bytes taken as they are;
// 128 and above repeats the next byte (control - 125) times.
void PackRuns(const uint8_t* data, size_t size, std::vector<uint8_t>& out);
// Appends the unpacked bytes of a whole packed buffer to `out`.
void UnpackRuns(const std::vector<uint8_t>& packed, std::vector<uint8_t>& out);
