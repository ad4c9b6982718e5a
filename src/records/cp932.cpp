/*
 * Converts whole texts between UTF-8 and CP932 in one iconv loop, going on past what cannot be
 * converted. The two public converters set the direction, the replacement and how much a bad
 * sequence skips.
 */
#include "records/cp932.h"

#include <iconv.h>

#include <cerrno>

namespace {

// Runs iconv over the whole input; an unconvertible or cut sequence is
// replaced by `replacement` and skipped (one byte, or one whole UTF-8 character).
std::string Convert(const char* to, const char* from, std::string_view in,
                    std::string_view replacement, bool inputIsUtf8) {
  std::string out;
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    // Without a converter the text still comes back: ASCII is kept and each other byte becomes
    // "?", whatever `replacement` is.
    for (char c : in) out += static_cast<unsigned char>(c) < 0x80 ? std::string(1, c) : "?";
    return out;
  }
  char* src = const_cast<char*>(in.data());
  size_t srcLeft = in.size();
  char chunk[256];
  while (srcLeft > 0) {
    char* dst = chunk;
    size_t dstLeft = sizeof chunk;
    const size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    out.append(chunk, static_cast<size_t>(dst - chunk));
    // E2BIG means only that the chunk is full, so the loop goes on with an empty one. Other errors
    // stop at the bad sequence, which must be stepped over or the loop would not end.
    if (r == static_cast<size_t>(-1) && errno != E2BIG) {
      out += replacement;
      ++src;
      --srcLeft;
      while (inputIsUtf8 && srcLeft > 0 && (static_cast<unsigned char>(*src) & 0xC0) == 0x80) {
        ++src;
        --srcLeft;
      }
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
  }
  iconv_close(cd);
  return out;
}

}  // namespace

std::string Cp932FromUtf8(std::string_view utf8) {
  return Convert("CP932", "UTF-8", utf8, "?", true);
}

std::string Utf8FromCp932(std::string_view cp932) {
  return Convert("UTF-8", "CP932", cp932, "\xEF\xBF\xBD", false);
}

bool IsCp932LeadByte(unsigned char b) {
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}
