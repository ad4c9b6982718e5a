#include "records/crc32.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Stored traces carry this checksum: it must stay the standard CRC-32.
TEST(Crc32, GivesTheStandardCheckValueAndContinuesAcrossPieces) {
  const std::string text = "123456789";
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  EXPECT_EQ(Crc32(bytes, text.size()), 0xCBF43926u);
  EXPECT_EQ(Crc32(bytes + 4, text.size() - 4, Crc32(bytes, 4)), 0xCBF43926u);
  EXPECT_EQ(Crc32(bytes, 0), 0u);
}

}  // namespace
