#include "frontend/play_view.h"

#include <QLabel>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <cstring>

#include "frontend/game_font.h"

PlayView::PlayView(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  Rescale();
}

void PlayView::Present(const uint8_t* pixels, const PaletteEntry* palette) {
  // A hidden view gets its resize event only when shown; its size counts already.
  if (scaledFor_ != size()) Rescale();
  const bool allChanged =
      !shownOnce_ || std::memcmp(palette, shownPalette_.data(), sizeof shownPalette_) != 0;
  for (int y = 0; y < kScreenHeight; ++y) {
    const uint8_t* row = pixels + y * kScreenWidth;
    uint8_t* shownRow = shown_.data() + y * kScreenWidth;
    changedRows_[y] = allChanged || !std::equal(row, row + kScreenWidth, shownRow);
    if (changedRows_[y]) std::copy_n(row, kScreenWidth, shownRow);
  }
  std::copy_n(palette, shownPalette_.size(), shownPalette_.begin());
  shownOnce_ = true;
  const QRegion changed = ChangedBands();
  if (changed.isEmpty()) return;
  pictureCurrent_ = false;
  update(changed);
}

// The bands of the picture made from changed source rows, full width: the
// rest of the window's image still shows the frame before, unchanged.
QRegion PlayView::ChangedBands() const {
  const QRect target = PictureRect();
  const std::vector<ScaleTap>& rows = scaler_.Geometry().rows;
  QRegion bands;
  int start = -1;
  for (int y = 0; y <= static_cast<int>(rows.size()); ++y) {
    const bool changed =
        y < static_cast<int>(rows.size()) && (changedRows_[rows[y].a] || changedRows_[rows[y].b]);
    if (changed && start < 0) start = y;
    if (!changed && start >= 0) {
      bands += QRect(target.x(), target.y() + start, target.width(), y - start);
      start = -1;
    }
  }
  return bands;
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
  shownOnce_ = false;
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
// top left lies on it, when the picture's rows can be written there
// directly: a raster engine on an opaque 32-bit image, moved but not scaled.
// Whole rows of the picture are written even where the repainted region is
// narrower: they hold the picture's own pixels there anyway.
QImage* PlayView::DirectTarget(QPainter& painter, QPoint& at) const {
  const QRect target = PictureRect();
  QPaintEngine* engine = painter.paintEngine();
  if (!engine || engine->type() != QPaintEngine::Raster) return nullptr;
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
  if (QImage* direct = DirectTarget(painter, at)) {
    const int stride = static_cast<int>(direct->bytesPerLine() / sizeof(uint32_t));
    auto* first = reinterpret_cast<uint32_t*>(direct->bits()) + at.y() * stride + at.x();
    // The region's rectangles come in bands from the top; rectangles side by
    // side share their band's rows, which are written once.
    int written = 0;
    for (const QRect& part : event->region() & target) {
      const int begin = std::max(part.top() - target.top(), written);
      const int end = part.bottom() + 1 - target.top();
      if (begin >= end) continue;
      scaler_.Render(shown_.data(), shownPalette_.data(), first, stride, begin, end);
      written = end;
    }
    return;
  }
  painter.drawImage(target.topLeft(), Picture());
}

namespace {

// A line of white text on a dark band, a child of the view over its picture.
QLabel* MakeLineLabel(QWidget* view, const char* name) {
  auto* label = new QLabel(view);
  label->setObjectName(name);
  label->setStyleSheet(
      QStringLiteral("color: white; background: rgba(0, 0, 0, 160); padding: 4px 8px;"));
  label->setFont(GameFont(16));
  return label;
}

int LineMargin(const QRect& picture) {
  return std::max(8, picture.height() / 40);
}

}  // namespace

void PlayView::ShowCaption(const QString& text, int ms) {
  if (!CaptionLabel) {
    CaptionLabel = MakeLineLabel(this, "CaptionLabel");
    captionTimer_.setSingleShot(true);
    connect(&captionTimer_, &QTimer::timeout, CaptionLabel, &QLabel::hide);
  }
  CaptionLabel->setText(text);
  CaptionLabel->adjustSize();
  const QRect picture = PictureRect();
  const int margin = LineMargin(picture);
  CaptionLabel->move(picture.left() + margin, picture.bottom() - margin - CaptionLabel->height());
  CaptionLabel->show();
  CaptionLabel->raise();
  captionTimer_.start(ms);
}

bool PlayView::CaptionShown() const {
  return CaptionLabel != nullptr && CaptionLabel->isVisible();
}

void PlayView::SetOverlayText(const QString& text) {
  if (text.isEmpty()) {
    if (OverlayLabel) OverlayLabel->hide();
    return;
  }
  if (!OverlayLabel) OverlayLabel = MakeLineLabel(this, "OverlayLabel");
  if (OverlayLabel->text() != text) {
    OverlayLabel->setText(text);
    OverlayLabel->adjustSize();
  }
  const QRect picture = PictureRect();
  const int margin = LineMargin(picture);
  // Below the score, which fills the picture's top eighth.
  OverlayLabel->move(picture.left() + margin, picture.top() + picture.height() / 8 + margin);
  OverlayLabel->show();
  OverlayLabel->raise();
}

QString PlayView::overlayText() const {
  return OverlayLabel != nullptr && !OverlayLabel->isHidden() ? OverlayLabel->text() : QString();
}

void PlayView::resizeEvent(QResizeEvent* event) {
  Rescale();
  QWidget::resizeEvent(event);
}
