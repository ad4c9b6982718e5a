/*
 * Packs bytes into literal stretches and repeats, and unpacks them again. The packer lets bytes
 * gather as a pending literal until a repeat of three or more begins, then flushes them ahead of
 * it. For example, 5 5 5 5 7 8 becomes 129 5 1 7 8.
 */
#include "play/byte_runs.h"

#include <algorithm>

namespace {

constexpr size_t kMinRepeat = 3;
// The longest repeat a control byte can name: 130 + 125 = 255.
constexpr size_t kMaxRepeat = 130;
constexpr size_t kMaxLiteral = 128;

size_t RepeatAt(const uint8_t* data, size_t size, size_t at) {
  size_t n = 1;
  while (at + n < size && n < kMaxRepeat && data[at + n] == data[at]) ++n;
  return n;
}

void FlushLiteral(const uint8_t* data, size_t from, size_t to, std::vector<uint8_t>& out) {
  while (from < to) {
    const size_t n = std::min(kMaxLiteral, to - from);
    out.push_back(static_cast<uint8_t>(n - 1));
    out.insert(out.end(), data + from, data + from + n);
    from += n;
  }
}

}  // namespace

void PackRuns(const uint8_t* data, size_t size, std::vector<uint8_t>& out) {
  size_t literal = 0;
  size_t at = 0;
  while (at < size) {
    const size_t repeat = RepeatAt(data, size, at);
    if (repeat < kMinRepeat) {
      // Too short to pay off, so these bytes stay in the pending literal.
      at += repeat;
      continue;
    }
    FlushLiteral(data, literal, at, out);
    out.push_back(static_cast<uint8_t>(repeat + 125));
    out.push_back(data[at]);
    at += repeat;
    literal = at;
  }
  FlushLiteral(data, literal, size, out);
}

void UnpackRuns(const std::vector<uint8_t>& packed, std::vector<uint8_t>& out) {
  size_t at = 0;
  while (at < packed.size()) {
    const uint8_t control = packed[at++];
    if (control < kMaxLiteral) {
      // Clamped so that a buffer cut short yields the bytes it has.
      const size_t n = std::min<size_t>(control + 1, packed.size() - at);
      out.insert(out.end(), packed.begin() + at, packed.begin() + at + n);
      at += n;
    } else if (at < packed.size()) {
      out.insert(out.end(), control - 125u, packed[at++]);
    }
  }
}
