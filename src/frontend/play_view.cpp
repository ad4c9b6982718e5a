#include "frontend/play_view.h"

#include <QPaintEngine>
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
  pictureCurrent_ = false;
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
  pictureCurrent_ = false;
}

const QImage& PlayView::Picture() const {
  if (!pictureCurrent_ && !PictureRect().isEmpty()) {
    scaler_.Render(shown_.data(), shownPalette_.data(),
                   reinterpret_cast<uint32_t*>(picture_.bits()),
                   static_cast<int>(picture_.bytesPerLine() / sizeof(uint32_t)));
  }
  pictureCurrent_ = true;
  return picture_;
}

// The 32-bit image the painter really draws on, and where the picture's
// top left lies on it, when the whole picture can be written there directly:
// a raster engine on an opaque 32-bit image, moved but not scaled.
QImage* PlayView::DirectTarget(QPainter& painter, const QRegion& region, QPoint& at) const {
  const QRect target = PictureRect();
  QPaintEngine* engine = painter.paintEngine();
  if (!engine || engine->type() != QPaintEngine::Raster || !region.contains(target)) return nullptr;
  if (painter.deviceTransform().type() > QTransform::TxTranslate) return nullptr;
  QPaintDevice* device = engine->paintDevice();
  if (!device || device->devType() != QInternal::Image) return nullptr;
  auto* image = static_cast<QImage*>(device);
  const QImage::Format format = image->format();
  if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 &&
      format != QImage::Format_ARGB32_Premultiplied) {
    return nullptr;
  }
  if (image->devicePixelRatio() != 1.0) return nullptr;
  at = painter.deviceTransform().map(target.topLeft());
  if (!image->rect().contains(QRect(at, target.size()))) return nullptr;
  return image;
}

void PlayView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect target = PictureRect();
  for (const QRect& bar : event->region().subtracted(target)) painter.fillRect(bar, Qt::black);
  if (target.isEmpty()) return;
  // Scaling straight into the window's own image saves a copy of the whole
  // picture each frame; elsewhere the picture is drawn unscaled.
  QPoint at;
  if (QImage* direct = DirectTarget(painter, event->region(), at)) {
    const int stride = static_cast<int>(direct->bytesPerLine() / sizeof(uint32_t));
    auto* first = reinterpret_cast<uint32_t*>(direct->bits()) + at.y() * stride + at.x();
    scaler_.Render(shown_.data(), shownPalette_.data(), first, stride);
    return;
  }
  painter.drawImage(target.topLeft(), Picture());
}

void PlayView::resizeEvent(QResizeEvent* event) {
  Rescale();
  QWidget::resizeEvent(event);
}
