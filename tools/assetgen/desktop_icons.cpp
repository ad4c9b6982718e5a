/*
 * Paints one launcher icon for each size in kIconSizes and saves it as a PNG in a folder named
 * after that size. WriteDesktopIcons makes the folder and hands a blank indexed image to
 * PaintLauncher, then WritePng turns the palette indexes into cairo pixels. A failed write throws,
 * so the sizes after it are not written.
 */
#include "desktop_icons.h"

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <stdexcept>

#include "art.h"
#include "indexed_image.h"
#include "palette.h"

namespace {

constexpr int kIconSizes[] = {16, 32, 48, 64, 128, 256};
constexpr int kCraftPicture = 10;

// Index 0 stays transparent; every other index is an opaque palette colour.
void WritePng(const IndexedImage& image, const std::string& path) {
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.Width, image.Height);
  // Cairo asks for a flush before its pixel memory is touched directly, and for mark_dirty
  // afterwards.
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const Palette& palette = GamePalette();
  for (int y = 0; y < image.Height; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
    for (int x = 0; x < image.Width; ++x) {
      const uint8_t index = image.At(x, y);
      const Rgb c = palette[index];
      // ARGB32 holds premultiplied colour in native-endian words; with alpha only 0 or 255 the
      // channels need no scaling.
      row[x] = index == 0 ? 0u : 0xFF000000u | uint32_t{c.R} << 16 | uint32_t{c.G} << 8 | c.B;
    }
  }
  cairo_surface_mark_dirty(surface);
  const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
  // The status is read first, so the surface is released on failure too.
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + path);
}

}  // namespace

void WriteDesktopIcons(const std::string& folder) {
  for (const int size : kIconSizes) {
    const std::string name = std::to_string(size) + "x" + std::to_string(size);
    const std::filesystem::path dir = std::filesystem::path(folder) / name / "apps";
    std::filesystem::create_directories(dir);
    IndexedImage icon(size, size);
    PaintLauncher(icon, kCraftPicture);
    WritePng(icon, (dir / "tessara.png").string());
  }
}
