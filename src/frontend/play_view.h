#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>
#include <array>

#include "frontend/picture_scaler.h"
#include "ports/presenter.h"

// The play's screen: each presented 640x480 frame is scaled by the chosen
// mode straight into the window's own image when painted (else into one
// reused image of the picture's size, drawn unscaled), with black bars
// around it. A new frame repaints only the bands of the picture whose
// source rows changed.
class QLabel;

class PlayView : public QWidget, public Presenter {
 public:
  explicit PlayView(QWidget* parent = nullptr);

  void Present(const uint8_t* pixels, const PaletteEntry* palette) override;

  void SetScaleMode(ScaleMode mode);
  ScaleMode Mode() const { return mode_; }
  // Where the picture lies in the view, and the picture itself.
  QRect PictureRect() const;
  const QImage& Picture() const;
  // The frame being shown, as palette indexes and the palette it was shown with.
  const PixelPlane& ShownPixels() const { return shown_; }
  const std::array<PaletteEntry, 256>& ShownPalette() const { return shownPalette_; }

  // A short line over the lower left of the picture for `ms` milliseconds.
  // It lies on the window only: the shown frame, and so every saved picture
  // and video, never holds it.
  void ShowCaption(const QString& text, int ms);
  bool CaptionShown() const;
  // The line of a replay's or training play's tools over the upper left of
  // the picture, on the window only as the caption; empty hides it.
  void SetOverlayText(const QString& text);
  QString overlayText() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Rescale();
  QImage* DirectTarget(QPainter& painter, QPoint& at) const;
  QRegion ChangedBands() const;

  ScaleMode mode_ = ScaleMode::Aspect;
  QSize scaledFor_;
  // Scaling keeps scratch rows; the picture is made only when asked for.
  mutable PictureScaler scaler_;
  mutable QImage picture_;
  mutable bool pictureCurrent_ = false;
  PixelPlane shown_{};
  std::array<PaletteEntry, 256> shownPalette_{};
  // Which source rows the last frame changed; every row at the first frame
  // after the picture's geometry changed.
  std::array<bool, kScreenHeight> changedRows_{};
  bool shownOnce_ = false;
  QLabel* CaptionLabel = nullptr;
  QTimer captionTimer_;
  QLabel* OverlayLabel = nullptr;
};
