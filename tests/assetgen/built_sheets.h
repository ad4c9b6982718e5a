#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "indexed_image.h"

// Little-endian fields of a file's bytes.
uint32_t Read32(const std::vector<unsigned char>& b, size_t at);
uint16_t Read16(const std::vector<unsigned char>& b, size_t at);

// The picture of a sheet as the build painted it into the game folder,
// decoded once per test process: painting the sheets again in every test
// would cost more than all the checks on them.
const IndexedImage& BuiltSheet(int id);

// One named rectangle of a built sheet, as the game cuts it.
IndexedImage CutRect(int sheet, const std::string& name);
