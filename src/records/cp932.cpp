#include "records/cp932.h"

#include <iconv.h>

#include <cerrno>
#include <utility>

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

// Some C libraries (the browser's among them) know Shift_JIS but not CP932.
// The two differ in the characters below, which CP932 maps to other code
// points; the extension rows of CP932 (NEC and IBM) they have no way to say.
bool KnowsCp932() {
  static const bool knows = [] {
    iconv_t cd = iconv_open("CP932", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) return false;
    iconv_close(cd);
    return true;
  }();
  return knows;
}

// CP932's character, Shift_JIS's at the same bytes.
constexpr std::pair<std::string_view, std::string_view> kCp932Differences[] = {
    {"\uFF5E", "\u301C"}, {"\u2225", "\u2016"}, {"\uFF0D", "\u2212"},
    {"\uFFE0", "\u00A2"}, {"\uFFE1", "\u00A3"}, {"\uFFE2", "\u00AC"},
};

std::string Replaced(std::string_view text, bool toShiftJis) {
  std::string out(text);
  for (auto [cp932, shiftJis] : kCp932Differences) {
    const std::string_view from = toShiftJis ? cp932 : shiftJis;
    const std::string_view to = toShiftJis ? shiftJis : cp932;
    for (size_t at = out.find(from); at != std::string::npos; at = out.find(from, at + to.size())) {
      out.replace(at, from.size(), to);
    }
  }
  return out;
}

}  // namespace

std::string Cp932FromUtf8(std::string_view utf8) {
  if (KnowsCp932()) return Convert("CP932", "UTF-8", utf8, "?", true);
  return Convert("SHIFT_JIS", "UTF-8", Replaced(utf8, true), "?", true);
}

std::string Utf8FromCp932(std::string_view cp932) {
  const char* const replacement = "\xEF\xBF\xBD";
  if (KnowsCp932()) return Convert("UTF-8", "CP932", cp932, replacement, false);
  return Replaced(Convert("UTF-8", "SHIFT_JIS", cp932, replacement, false), false);
}

bool IsCp932LeadByte(unsigned char b) {
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}
