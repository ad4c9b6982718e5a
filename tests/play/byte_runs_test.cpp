/*
 * Packs byte sequences into runs, unpacks them and compares both the content and the packed size.
 * A packed run is a control byte followed either by up to 128 literal bytes or by one value that
 * is repeated 3 to 130 times. The cases sit on those limits, and the last test cuts packed data
 * short.
 */
#include "play/byte_runs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<uint8_t> Bytes(const std::string& text) {
  return {text.begin(), text.end()};
}

std::vector<uint8_t> RoundTrip(const std::vector<uint8_t>& data, size_t& packedSize) {
  std::vector<uint8_t> packed, unpacked;
  PackRuns(data.data(), data.size(), packed);
  packedSize = packed.size();
  UnpackRuns(packed, unpacked);
  return unpacked;
}

struct RunCase {
  const char* name;
  std::vector<uint8_t> data;
  // An upper bound, not the exact size: the literal, repeat, literal case packs to 5 + 2 + 4 = 11
  // bytes against a bound of 12.
  size_t maxPacked;
};

TEST(ByteRuns, EveryKindOfRunComesBackByteForByte) {
  std::vector<uint8_t> distinct;
  for (int i = 0; i < 128; ++i) distinct.push_back(static_cast<uint8_t>(i));
  std::vector<uint8_t> mixed;
  for (int i = 0; i < 5000; ++i) mixed.push_back(static_cast<uint8_t>(i % 7 < 3 ? 9 : i * 31));
  const RunCase cases[] = {
      {"empty", {}, 0},
      {"one byte", Bytes("a"), 2},
      {"two equal bytes stay literal", Bytes("aa"), 3},
      {"shortest repeat", Bytes("aaa"), 2},
      {"longest repeat", std::vector<uint8_t>(130, 7), 2},
      {"repeat one past the longest", std::vector<uint8_t>(131, 7), 4},
      {"a screen of one colour", std::vector<uint8_t>(640 * 480, 252), 640 * 480 / 130 * 2 + 4},
      {"longest literal", distinct, 129},
      {"literal then repeat then literal", Bytes("abcdeeeeeeefgh"), 12},
      {"mixed", mixed, mixed.size() * 2},
  };
  for (const RunCase& c : cases) {
    size_t packed = 0;
    EXPECT_EQ(RoundTrip(c.data, packed), c.data) << c.name;
    EXPECT_LE(packed, c.maxPacked) << c.name;
  }
}

TEST(ByteRuns, LiteralsLongerThanOneControlByteSplit) {
  std::vector<uint8_t> data;
  // The cast wraps at 256, but neighbouring bytes still differ, so no repeat can form and the data
  // stays literal throughout.
  for (int i = 0; i < 1000; ++i) data.push_back(static_cast<uint8_t>(i));
  size_t packed = 0;
  EXPECT_EQ(RoundTrip(data, packed), data);
  // 1000 distinct bytes need eight control bytes (seven of 128, one of 104).
  EXPECT_EQ(packed, 1008u);
}

TEST(ByteRuns, ATruncatedBufferUnpacksWhatItHoldsAndNoMore) {
  std::vector<uint8_t> packed;
  const std::vector<uint8_t> data = Bytes("abcdefgh");
  PackRuns(data.data(), data.size(), packed);
  // Four bytes keep the control byte, which announces eight literals, and the first three of them,
  // so unpacking has to stop at the end of the buffer rather than at the announced count.
  packed.resize(4);
  std::vector<uint8_t> out;
  UnpackRuns(packed, out);
  EXPECT_EQ(out, Bytes("abc"));
  out.clear();
  UnpackRuns({200}, out);  // a repeat without its byte
  EXPECT_TRUE(out.empty());
}

}  // namespace
