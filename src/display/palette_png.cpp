/*
 * Builds a complete PNG in memory before any file is touched. The rows are filtered and deflated
 * first, then the chunks are appended in the order the format requires: header, palette, image
 * data, end. A zlib failure travels up as an empty vector, and the writer then returns false
 * without calling ReplaceFile.
 */
#include "display/palette_png.h"

#include <zlib.h>

#include "ports/file_io.h"

namespace {

// Most significant byte first, as PNG requires: 640 goes out as 00 00 02 80.
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

void PutChunk(std::vector<uint8_t>& out, const char (&type)[5], const std::vector<uint8_t>& data) {
  PutU32(out, static_cast<uint32_t>(data.size()));
  // The stored length counts the data alone, but the checksum covers type and data, so its start
  // is marked after the length is written.
  const size_t typeAt = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  PutU32(out, static_cast<uint32_t>(
                  crc32(0, out.data() + typeAt, static_cast<uInt>(out.size() - typeAt))));
}

// Each row starts with filter type 0 (none): palette indexes gain nothing
// from the arithmetic filters.
std::vector<uint8_t> FilteredRows(const uint8_t* pixels) {
  std::vector<uint8_t> raw;
  raw.reserve(static_cast<size_t>(kScreenHeight) * (kScreenWidth + 1));
  for (int y = 0; y < kScreenHeight; ++y) {
    raw.push_back(0);
    const uint8_t* row = pixels + y * kScreenWidth;
    raw.insert(raw.end(), row, row + kScreenWidth);
  }
  return raw;
}

std::vector<uint8_t> Deflated(const std::vector<uint8_t>& raw) {
  // compressBound gives the worst-case size, so the buffer cannot prove too small; compress2 then
  // overwrites size with the length really used, hence the resize below.
  uLongf size = compressBound(static_cast<uLong>(raw.size()));
  std::vector<uint8_t> z(size);
  if (compress2(z.data(), &size, raw.data(), static_cast<uLong>(raw.size()),
                Z_DEFAULT_COMPRESSION) != Z_OK) {
    return {};
  }
  z.resize(size);
  return z;
}

}  // namespace

std::vector<uint8_t> EncodePalettePng(const uint8_t* pixels, const PaletteEntry* palette) {
  const std::vector<uint8_t> image = Deflated(FilteredRows(pixels));
  // Even an empty input deflates to some bytes, so an empty result can only mean failure.
  if (image.empty()) return {};
  std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> header;
  PutU32(header, kScreenWidth);
  PutU32(header, kScreenHeight);
  header.insert(header.end(), {8, 3, 0, 0, 0});  // 8-bit indexes, palette colour
  PutChunk(png, "IHDR", header);
  std::vector<uint8_t> colours;
  for (int i = 0; i < 256; ++i)
    colours.insert(colours.end(), {palette[i].red, palette[i].green, palette[i].blue});
  PutChunk(png, "PLTE", colours);
  PutChunk(png, "IDAT", image);
  PutChunk(png, "IEND", {});
  return png;
}

bool WritePalettePng(const std::string& path, const uint8_t* pixels, const PaletteEntry* palette) {
  const std::vector<uint8_t> png = EncodePalettePng(pixels, palette);
  return !png.empty() && ReplaceFile(path, std::string(png.begin(), png.end()));
}

bool WritePalettePng(const std::string& path, const Display& display) {
  return WritePalettePng(path, display.BackBuffer.data(), display.PaletteEntries.data());
}
