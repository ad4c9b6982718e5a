/*
 * Passes zlib the running value, so data can be summed in pieces.
 */
#include "records/crc32.h"

#include <zlib.h>

uint32_t Crc32(const uint8_t* data, size_t size, uint32_t crc) {
  return static_cast<uint32_t>(crc32_z(crc, data, size));
}
