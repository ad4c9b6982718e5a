#include "contact_sheet.h"

#include <cairo.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "palette.h"
#include "rect_catalogue.h"
#include "scene_preview.h"
#include "sheet_composer.h"

namespace {

constexpr int kZoom = 2;
constexpr int kMargin = 16;
constexpr int kTitleHeight = 28;

// Paints an indexed picture at an integer zoom; index 0 shows as a dark checkerboard so that
// transparency stays visible.
void PaintIndexed(cairo_t* cr, const IndexedImage& image, int ox, int oy, int zoom,
                  bool showTransparent) {
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, image.Width * zoom, image.Height * zoom);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const Palette& palette = GamePalette();
  for (int y = 0; y < image.Height * zoom; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
    for (int x = 0; x < image.Width * zoom; ++x) {
      const uint8_t index = image.At(x / zoom, y / zoom);
      if (index == 0 && showTransparent) {
        row[x] = ((x / 8 + y / 8) % 2 == 0) ? 0x202028 : 0x2C2C36;
        continue;
      }
      const Rgb c = palette[index];
      row[x] = (uint32_t{c.R} << 16) | (uint32_t{c.G} << 8) | c.B;
    }
  }
  cairo_surface_mark_dirty(surface);
  cairo_set_source_surface(cr, surface, ox, oy);
  cairo_paint(cr);
  cairo_surface_destroy(surface);
}

void Label(cairo_t* cr, double x, double y, const std::string& text, double size) {
  cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
  cairo_move_to(cr, x, y);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_text_path(cr, text.c_str());
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_move_to(cr, x, y);
  cairo_set_source_rgb(cr, 1, 1, 0.6);
  cairo_show_text(cr, text.c_str());
}

void OutlineRects(cairo_t* cr, const SheetSpec& sheet, int ox, int oy) {
  int serial = 0;
  for (const NamedRect& rect : RectCatalogue()) {
    if (rect.Sheet != sheet.Id) continue;
    const PixelRect& r = rect.Rect;
    const double hue = (serial++ % 6) / 6.0;
    cairo_set_source_rgb(cr, 0.5 + 0.5 * (hue < 0.5), 0.4 + 0.6 * (hue > 0.2 && hue < 0.7),
                         0.5 + 0.5 * (hue > 0.6));
    cairo_set_line_width(cr, 1);
    cairo_rectangle(cr, ox + r.Left * kZoom + 0.5, oy + r.Top * kZoom + 0.5, r.Width() * kZoom - 1,
                    r.Height() * kZoom - 1);
    cairo_stroke(cr);
    Label(cr, ox + r.Left * kZoom + 3, oy + r.Top * kZoom + 11, std::string(rect.Name), 10);
  }
}

// Frees the surface whether or not the picture could be written.
void SavePngAndFree(cairo_surface_t* surface, const std::string& path) {
  const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + path);
}

void WriteSheetsPicture(const std::string& path) {
  int width = 0, height = kMargin;
  for (const SheetSpec& s : SheetSpecs()) {
    width = std::max(width, s.Width * kZoom + 2 * kMargin);
    height += kTitleHeight + s.Height * kZoom + kMargin;
  }
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 0.1, 0.1, 0.12);
  cairo_paint(cr);
  int y = kMargin;
  for (const SheetSpec& s : SheetSpecs()) {
    Label(cr, kMargin, y + 20, "sheet " + std::to_string(s.Id) + "  " + std::string(s.FileName),
          18);
    y += kTitleHeight;
    PaintIndexed(cr, ComposeSheet(s), kMargin, y, kZoom, true);
    OutlineRects(cr, s, kMargin, y);
    y += s.Height * kZoom + kMargin;
  }
  cairo_destroy(cr);
  SavePngAndFree(surface, path);
}

void WriteScenesPicture(const std::string& path) {
  const std::vector<PreviewScene> scenes = ComposePreviewScenes();
  const int width = 640 + 2 * kMargin;
  const int height = kMargin + static_cast<int>(scenes.size()) * (kTitleHeight + 480 + kMargin);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 0.1, 0.1, 0.12);
  cairo_paint(cr);
  int y = kMargin;
  for (const PreviewScene& scene : scenes) {
    Label(cr, kMargin, y + 20, scene.Title, 18);
    y += kTitleHeight;
    PaintIndexed(cr, scene.Screen, kMargin, y, 1, false);
    y += 480 + kMargin;
  }
  cairo_destroy(cr);
  SavePngAndFree(surface, path);
}

}  // namespace

std::string ScenesPathFor(const std::string& pngPath) {
  const size_t dot = pngPath.rfind('.');
  const size_t slash = pngPath.rfind('/');
  const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  return hasExtension ? pngPath.substr(0, dot) + "_scenes" + pngPath.substr(dot)
                      : pngPath + "_scenes.png";
}

void WriteContactSheets(const std::string& pngPath) {
  WriteSheetsPicture(pngPath);
  WriteScenesPicture(ScenesPathFor(pngPath));
}
