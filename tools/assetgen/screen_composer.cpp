#include "screen_composer.h"

#include <algorithm>

#include "palette.h"
#include "rect_catalogue.h"
#include "sheet_composer.h"

ScreenComposer::ScreenComposer() {
  for (int id = 1; id <= 6; ++id) {
    const IndexedImage picture = ComposeSheet(*FindSheet(id));
    IndexedImage sheet(640, 480);
    for (int y = 0; y < std::min(480, picture.Height); ++y) {
      for (int x = 0; x < picture.Width; ++x) sheet.Set(x, y, picture.At(x, y));
    }
    sheets_[id - 1] = sheet;
  }
}

void ScreenComposer::Blit(int sheet, int x, int y, const PixelRect& source) {
  const IndexedImage& from = Sheet(sheet);
  for (int sy = source.Top; sy <= source.Bottom; ++sy) {
    for (int sx = source.Left; sx <= source.Right; ++sx) {
      const uint8_t c = from.At(sx, sy);
      if (c != 0) screen_.Set(x + sx - source.Left, y + sy - source.Top, c);
    }
  }
}

void ScreenComposer::BlitNamed(int sheet, std::string_view name, int x, int y) {
  Blit(sheet, x, y, FindRect(sheet, name).Rect);
}

void ScreenComposer::FillBox(int x1, int y1, int x2, int y2, uint8_t index) {
  for (int y = std::max(0, y1); y <= std::min(479, y2); ++y) {
    for (int x = std::max(0, x1); x <= std::min(639, x2); ++x) screen_.Set(x, y, index);
  }
}

void ScreenComposer::Backdrop(int t) {
  struct Band {
    int Top, Bottom;
    uint8_t Colour;
  };
  const Band bands[] = {{0, 270 - t, 252},       {271 - t, 309 - t, 211}, {310 - t, 349 - t, 217},
                        {350 - t, 399 - t, 223}, {400 - t, 479 - t, 229}, {479 - t, 559 - t, 224},
                        {559 - t, 639 - t, 225}, {639 - t, 719 - t, 226}, {719 - t, 799 - t, 227},
                        {799 - t, 879 - t, 228}, {879 - t, 959 - t, 148}, {959 - t, 1039 - t, 68},
                        {1039 - t, 1519 - t, 28}};
  for (const Band& b : bands) {
    if (b.Bottom >= 0 && b.Top <= 479) FillBox(0, b.Top, 639, b.Bottom, b.Colour);
  }
}

void ScreenComposer::SurfaceStrip(int frame, int drop) {
  for (int k = 1; k <= 28; ++k) {
    const int s = -((frame * k) % 1280) / 2;
    const PixelRect row{0, 111 + k, 639, 111 + k};
    Blit(3, s, 451 + k + drop, row);
    Blit(3, s + 639, 451 + k + drop, row);
  }
}
