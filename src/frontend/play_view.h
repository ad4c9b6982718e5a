#pragma once

#include <QImage>
#include <QWidget>

#include "play/host.h"

// The play's screen: each presented 640x480 frame is turned into 32-bit colour
// in one reused image and drawn scaled by whole source pixels (no smoothing),
// its aspect kept, with black bars around it.
class PlayView : public QWidget, public Presenter {
 public:
  explicit PlayView(QWidget* parent = nullptr);

  void Present(const uint8_t* pixels, const PaletteEntry* palette) override;

  const QImage& Frame() const { return frame_; }
  // Where the frame lands in a view of the given size.
  static QRect TargetRect(const QSize& viewSize);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage frame_;
};
