#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct GameAsset {
  std::string FileName;
  std::vector<uint8_t> Bytes;
};

// The palette file and every picture, encoded, in a fixed order.
std::vector<GameAsset> BuildGameAssets();

// Writes the assets into a folder; throws std::runtime_error naming a file that cannot be written.
void WriteGameAssets(const std::string& folder);
