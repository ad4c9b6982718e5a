#pragma once

#include <cstddef>
#include <cstdint>

// The CRC-32 of zip and PNG (reflected polynomial 0xEDB88320), continued from `crc`.
uint32_t Crc32(const uint8_t* data, size_t size, uint32_t crc = 0);
