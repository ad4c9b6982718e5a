/*
 * Computes HMAC-SHA-256 digests as hexadecimal text, and converts single digits back to numbers.
 */
#include "ranking/keyed_hash.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

std::string HexText(const unsigned char* bytes, size_t count) {
  static const char digits[] = "0123456789abcdef";
  std::string hex;
  for (size_t i = 0; i < count; ++i) {
    // High half first: 0x2f becomes "2", then "f".
    hex += digits[bytes[i] >> 4];
    hex += digits[bytes[i] & 15];
  }
  return hex;
}

std::string KeyedHash::operator()(const std::string& text) const {
  // Sized for the largest digest; HMAC sets length to the 32 bytes SHA-256 fills, hence 64 digits.
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  HMAC(EVP_sha256(), key_.data(), static_cast<int>(key_.size()),
       reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest, &length);
  return HexText(digest, length);
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
