#include "frontend/play_view.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <algorithm>

PlayView::PlayView(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  Rescale();
}

void PlayView::Present(const uint8_t* pixels, const PaletteEntry* palette) {
  std::copy_n(pixels, shown_.size(), shown_.begin());
  std::copy_n(palette, shownPalette_.size(), shownPalette_.begin());
  // A hidden view gets its resize event only when shown; its size counts already.
  if (scaledFor_ != size()) Rescale();
  RenderShown();
  update(PictureRect());
}

void PlayView::SetScaleMode(ScaleMode mode) {
  if (mode == mode_) return;
  mode_ = mode;
  Rescale();
  update();
}

QRect PlayView::PictureRect() const {
  const ::PictureRect& r = scaler_.Geometry().rect;
  return {r.x, r.y, r.width, r.height};
}

// The image is made again only here, when the view's size or the mode changes.
void PlayView::Rescale() {
  scaledFor_ = size();
  scaler_.SetGeometry(ComputePictureGeometry(mode_, width(), height()));
  const QRect target = PictureRect();
  if (picture_.size() != target.size()) {
    picture_ =
        QImage(std::max(1, target.width()), std::max(1, target.height()), QImage::Format_RGB32);
  }
  RenderShown();
}

void PlayView::RenderShown() {
  if (PictureRect().isEmpty()) return;
  scaler_.Render(shown_.data(), shownPalette_.data(), reinterpret_cast<uint32_t*>(picture_.bits()),
                 static_cast<int>(picture_.bytesPerLine() / sizeof(uint32_t)));
}

void PlayView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect target = PictureRect();
  for (const QRect& bar : event->region().subtracted(target)) painter.fillRect(bar, Qt::black);
  if (!target.isEmpty()) painter.drawImage(target.topLeft(), picture_);
}

void PlayView::resizeEvent(QResizeEvent* event) {
  Rescale();
  QWidget::resizeEvent(event);
}
