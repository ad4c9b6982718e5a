#include "display/palette_png.h"

#include <algorithm>
#include <array>
#include <vector>

#include "records/file_io.h"

namespace {

constexpr size_t kStoredBlockMax = 65535;

constexpr std::array<uint32_t, 256> MakeCrcTable() {
  std::array<uint32_t, 256> table{};
  for (uint32_t n = 0; n < 256; ++n) {
    uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}
constexpr std::array<uint32_t, 256> kCrcTable = MakeCrcTable();

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

void PutChunk(std::vector<uint8_t>& out, const char (&type)[5], const std::vector<uint8_t>& data) {
  PutU32(out, static_cast<uint32_t>(data.size()));
  const size_t typeAt = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  PutU32(out, Crc32(std::span(out).subspan(typeAt)));
}

// Each row starts with filter type 0 (none).
std::vector<uint8_t> FilteredRows(const Display& display) {
  std::vector<uint8_t> raw;
  raw.reserve(static_cast<size_t>(kScreenHeight) * (kScreenWidth + 1));
  for (int y = 0; y < kScreenHeight; ++y) {
    raw.push_back(0);
    const auto row = display.BackBuffer.begin() + y * kScreenWidth;
    raw.insert(raw.end(), row, row + kScreenWidth);
  }
  return raw;
}

std::vector<uint8_t> StoredZlib(const std::vector<uint8_t>& raw) {
  std::vector<uint8_t> z = {0x78, 0x01};
  for (size_t at = 0; at < raw.size(); at += kStoredBlockMax) {
    const size_t len = std::min(kStoredBlockMax, raw.size() - at);
    z.push_back(at + len == raw.size() ? 1 : 0);  // BFINAL, BTYPE 00
    z.push_back(static_cast<uint8_t>(len));
    z.push_back(static_cast<uint8_t>(len >> 8));
    z.push_back(static_cast<uint8_t>(~len));
    z.push_back(static_cast<uint8_t>(~len >> 8));
    z.insert(z.end(), raw.begin() + static_cast<ptrdiff_t>(at),
             raw.begin() + static_cast<ptrdiff_t>(at + len));
  }
  PutU32(z, Adler32(raw));
  return z;
}

}  // namespace

uint32_t Crc32(std::span<const uint8_t> bytes, uint32_t crc) {
  crc = ~crc;
  for (uint8_t b : bytes) crc = kCrcTable[(crc ^ b) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

uint32_t Adler32(std::span<const uint8_t> bytes) {
  uint32_t a = 1, b = 0;
  for (uint8_t byte : bytes) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  return b << 16 | a;
}

bool WritePalettePng(const std::string& path, const Display& display) {
  std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> header;
  PutU32(header, kScreenWidth);
  PutU32(header, kScreenHeight);
  header.insert(header.end(), {8, 3, 0, 0, 0});  // 8-bit indexes, palette colour
  PutChunk(png, "IHDR", header);
  std::vector<uint8_t> palette;
  for (const PaletteEntry& e : display.PaletteEntries)
    palette.insert(palette.end(), {e.red, e.green, e.blue});
  PutChunk(png, "PLTE", palette);
  PutChunk(png, "IDAT", StoredZlib(FilteredRows(display)));
  PutChunk(png, "IEND", {});

  return ReplaceFile(path, std::string(png.begin(), png.end()));
}
