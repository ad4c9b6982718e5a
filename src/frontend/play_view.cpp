#include "frontend/play_view.h"

#include <QPainter>
#include <QRegion>
#include <algorithm>

#include "display/display.h"
#include "display/frame_output.h"

PlayView::PlayView(QWidget* parent)
    : QWidget(parent), frame_(kScreenWidth, kScreenHeight, QImage::Format_RGB32) {
  frame_.fill(Qt::black);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
}

void PlayView::Present(const uint8_t* pixels, const PaletteEntry* palette) {
  // RGB32 rows of 640 pixels have no padding, so the image is one run of pixels.
  ConvertToRgb32(pixels, palette, reinterpret_cast<uint32_t*>(frame_.bits()));
  update();
}

QRect PlayView::TargetRect(const QSize& viewSize) {
  const double scale = std::min(static_cast<double>(viewSize.width()) / kScreenWidth,
                                static_cast<double>(viewSize.height()) / kScreenHeight);
  const int width = static_cast<int>(kScreenWidth * scale);
  const int height = static_cast<int>(kScreenHeight * scale);
  return QRect((viewSize.width() - width) / 2, (viewSize.height() - height) / 2, width, height);
}

void PlayView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect target = TargetRect(size());
  for (const QRect& bar : QRegion(rect()).subtracted(target)) painter.fillRect(bar, Qt::black);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.drawImage(target, frame_);
}
