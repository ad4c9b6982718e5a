#pragma once

#include <cstddef>
#include <string>

// Bytes as lowercase hexadecimal digits, two to a byte.
std::string HexText(const unsigned char* bytes, size_t count);
// The value of a hexadecimal digit (either case), or -1.
int HexValue(char c);

// The player's identifier carries their login and computer names, and an
// address is personal too: neither is stored or logged as sent, only as a
// keyed hash (HMAC-SHA-256 with the database's own secret), which still tells
// one identifier from another.
class KeyedHash {
 public:
  explicit KeyedHash(std::string key) : key_(std::move(key)) {}
  // 64 hexadecimal digits.
  std::string operator()(const std::string& text) const;

 private:
  std::string key_;
};
