/*
 * Lays out two tall pictures, one of the sheets and one of the play scenes, and saves each as a
 * PNG. Each picture is a column of blocks: a label, then the indexed image turned into RGB, with
 * outlined rectangles on top for sheets. Cairo drawing and direct pixel writes alternate on the
 * same surface, so the pixel writers must flush before touching it and mark it dirty afterwards.
 */
#include "contact_sheet.h"

#include <cairo.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include "palette.h"
#include "rect_catalogue.h"
#include "scene_preview.h"
#include "sheet_composer.h"
#include "text_render.h"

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
      // Integer division repeats source pixels: at zoom 2, columns 6 and 7 both read source column
      // 3.
      const uint8_t index = image.At(x / zoom, y / zoom);
      if (index == 0 && showTransparent) {
        // The squares are 8 output pixels wide whatever the zoom, so at zoom 2 each covers 4 by 4
        // sheet pixels.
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
  // The context holds its own reference to its source, so this gives up just the local one.
  cairo_surface_destroy(surface);
}

// Writes a label straight into the picture's pixels with the game's own font renderer: dark
// halo first, then pale yellow letters.
void Label(cairo_surface_t* surface, int x, int y, const std::string& text, int size) {
  // Pending Cairo drawing has to reach the memory before the pixels are changed by hand.
  cairo_surface_flush(surface);
  const TextMask mask = RenderText(text, size);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  auto put = [&](int px, int py, uint32_t rgb) {
    // Labels may run past the picture's edge; the excess is clipped here, as these writes bypass
    // Cairo's own clipping.
    if (px < 0 || py < 0 || px >= width || py >= height) return;
    reinterpret_cast<uint32_t*>(data + py * stride)[px] = rgb;
  };
  // The halo of the whole text is finished before any letter pixel is drawn; in a single pass, the
  // halo of one pixel would black out its already yellow neighbours.
  for (int pass = 0; pass < 2; ++pass) {
    for (int my = 0; my < mask.Height; ++my) {
      for (int mx = 0; mx < mask.Width; ++mx) {
        if (mask.At(mx, my) < 100) continue;
        if (pass == 1) {
          put(x + mx, y + my, 0xFFFF99);
          continue;
        }
        // Counts through the 3 by 3 block around the pixel: d = 5 gives offsets 5 % 3 - 1 = 1 and
        // 5 / 3 - 1 = 0, the pixel to the right.
        for (int d = 0; d < 9; ++d) put(x + mx + d % 3 - 1, y + my + d / 3 - 1, 0x000000);
      }
    }
  }
  cairo_surface_mark_dirty(surface);
}

// Expects the sheet to be painted already at (ox, oy) with kZoom, since the outlines are placed by
// the same scale.
void OutlineRects(cairo_t* cr, cairo_surface_t* surface, const SheetSpec& sheet, int ox, int oy) {
  int serial = 0;
  for (const NamedRect& rect : RectCatalogue()) {
    if (rect.Sheet != sheet.Id) continue;
    const PixelRect& r = rect.Rect;
    // The serial counts this sheet's rectangles alone, and each channel switches between two
    // levels by hue: serial 3 gives hue 0.5 and the light green (0.5, 1.0, 0.5).
    const double hue = (serial++ % 6) / 6.0;
    cairo_set_source_rgb(cr, 0.5 + 0.5 * (hue < 0.5), 0.4 + 0.6 * (hue > 0.2 && hue < 0.7),
                         0.5 + 0.5 * (hue > 0.6));
    cairo_set_line_width(cr, 1);
    // The half pixel centres the 1-wide line on a pixel row or column, which keeps it crisp, and
    // the - 1 keeps it inside the rectangle: Left 10 and width 20 run from 20.5 to 59.5, covering
    // pixels 20 to 59.
    cairo_rectangle(cr, ox + r.Left * kZoom + 0.5, oy + r.Top * kZoom + 0.5, r.Width() * kZoom - 1,
                    r.Height() * kZoom - 1);
    cairo_stroke(cr);
    Label(surface, ox + r.Left * kZoom + 3, oy + r.Top * kZoom + 3, std::string(rect.Name), 11);
  }
}

// Owned Cairo objects, released also when writing the picture fails.
using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

Surface NewSurface(int width, int height) {
  return Surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height),
                 &cairo_surface_destroy);
}

void SavePng(cairo_surface_t* surface, const std::string& path) {
  if (cairo_surface_write_to_png(surface, path.c_str()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot write " + path);
  }
}

void WriteSheetsPicture(const std::string& path) {
  // This sum must match the steps of y in the drawing loop below, or the last sheets would be cut
  // off or leave a gap.
  int width = 0, height = kMargin;
  for (const SheetSpec& s : SheetSpecs()) {
    width = std::max(width, s.Width * kZoom + 2 * kMargin);
    height += kTitleHeight + s.Height * kZoom + kMargin;
  }
  const Surface owned = NewSurface(width, height);
  cairo_surface_t* surface = owned.get();
  // Declared after the surface, so it is released first.
  const Context context(cairo_create(surface), &cairo_destroy);
  cairo_t* cr = context.get();
  cairo_set_source_rgb(cr, 0.1, 0.1, 0.12);
  cairo_paint(cr);
  int y = kMargin;
  for (const SheetSpec& s : SheetSpecs()) {
    Label(surface, kMargin, y + 6, "sheet " + std::to_string(s.Id) + "  " + std::string(s.FileName),
          16);
    y += kTitleHeight;
    PaintIndexed(cr, ComposeSheet(s), kMargin, y, kZoom, true);
    OutlineRects(cr, surface, s, kMargin, y);
    y += s.Height * kZoom + kMargin;
  }
  SavePng(surface, path);
}

void WriteScenesPicture(const std::string& path) {
  const std::vector<PreviewScene> scenes = ComposePreviewScenes();
  const int width = 640 + 2 * kMargin;
  // Each scene takes 28 + 480 + 16 = 524 rows, so three scenes need 16 + 1572 = 1588. The layout
  // counts on screens of 640 by 480.
  const int height = kMargin + static_cast<int>(scenes.size()) * (kTitleHeight + 480 + kMargin);
  const Surface owned = NewSurface(width, height);
  cairo_surface_t* surface = owned.get();
  const Context context(cairo_create(surface), &cairo_destroy);
  cairo_t* cr = context.get();
  cairo_set_source_rgb(cr, 0.1, 0.1, 0.12);
  cairo_paint(cr);
  int y = kMargin;
  for (const PreviewScene& scene : scenes) {
    Label(surface, kMargin, y + 6, scene.Title, 16);
    y += kTitleHeight;
    // Scenes are finished screens, so index 0 is painted in its palette colour and not as a
    // checkerboard.
    PaintIndexed(cr, scene.Screen, kMargin, y, 1, false);
    y += 480 + kMargin;
  }
  SavePng(surface, path);
}

}  // namespace

std::string ScenesPathFor(const std::string& pngPath) {
  const size_t dot = pngPath.rfind('.');
  const size_t slash = pngPath.rfind('/');
  // A dot counts as an extension only after the last slash: "out/a.png" becomes
  // "out/a_scenes.png", but "v1.2/a" has its dot in the folder name and becomes
  // "v1.2/a_scenes.png".
  const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  return hasExtension ? pngPath.substr(0, dot) + "_scenes" + pngPath.substr(dot)
                      : pngPath + "_scenes.png";
}

// The sheets are saved first, so a failure while making the scenes leaves the first picture in
// place.
void WriteContactSheets(const std::string& pngPath) {
  WriteSheetsPicture(pngPath);
  WriteScenesPicture(ScenesPathFor(pngPath));
}
