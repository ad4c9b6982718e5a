/*
 * Builds widgets at fixed pixel positions, without layouts. The factories give each widget its
 * parent, which owns it and deletes it, and an object name by which it can be found or styled.
 * Captions and hints pass through UiText on the way in. The colour and font helpers work on any
 * existing widget, while pictures are loaded separately and handed to a label.
 */
#include "frontend/form_controls.h"

#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QPalette>

#include "frontend/game_font.h"
#include "frontend/qt_application.h"
#include "frontend/ui_text.h"

namespace {

// Enter and Return press the button that has the focus, as Space does. The
// buttons are not auto-default: in the record window that would make Enter
// in the name box press a button too.
class EnterPressesButton : public QObject {
 public:
  // The button is also the parent, so the filter lives exactly as long as the button it watches.
  explicit EnterPressesButton(QPushButton* button) : QObject(button), button_(button) {
    button->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != button_ || event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    button_->click();
    // Returning true consumes the key, so neither the button nor its window handles the same Enter
    // again.
    return true;
  }

 private:
  QPushButton* button_;
};

}  // namespace

namespace controls {

QColor ButtonFace() {
  return QApplication::palette().color(QPalette::Button);
}

void SetTextColour(QWidget* widget, const QColor& colour) {
  // Works on a copy of the widget's own palette, so its other colours survive. Labels, buttons and
  // text boxes read different roles, which is why all three are set.
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, colour);
  palette.setColor(QPalette::ButtonText, colour);
  palette.setColor(QPalette::Text, colour);
  widget->setPalette(palette);
}

void SetBackground(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, colour);
  widget->setPalette(palette);
  // A plain child widget lets its parent show through, so the new colour would stay invisible
  // without this.
  widget->setAutoFillBackground(true);
}

void SetPixelFont(QWidget* widget, int pixelSize, bool bold) {
  widget->setFont(GameFont(pixelSize, bold));
}

QFrame* MakePanel(QWidget* parent, const char* name, const QRect& bounds, Bevel bevel) {
  auto* panel = new QFrame(parent);
  panel->setObjectName(name);
  panel->setGeometry(bounds);
  switch (bevel) {
    case Bevel::None:
      panel->setFrameStyle(QFrame::NoFrame);
      break;
    case Bevel::Raised:
      panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
      break;
    case Bevel::Lowered:
      panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
      break;
  }
  panel->setLineWidth(1);
  return panel;
}

QLabel* MakeLabel(QWidget* parent, const char* name, int left, int top, const QString& text) {
  auto* label = new QLabel(UiText(text), parent);
  label->setObjectName(name);
  label->move(left, top);
  // No layout sizes the label, so it takes the size of its text here; a longer text set later
  // needs another call.
  label->adjustSize();
  return label;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QRect& bounds,
                        const QString& caption, const QString& hint) {
  auto* button = new QPushButton(UiText(caption), parent);
  button->setObjectName(name);
  button->setGeometry(bounds);
  button->setToolTip(UiText(hint));
  button->setAutoDefault(false);
  // Not a leak: the filter attaches itself to the button, which deletes it.
  new EnterPressesButton(button);
  return button;
}

QCheckBox* MakeCheckBox(QWidget* parent, const char* name, int left, int top,
                        const QString& caption, const QString& hint) {
  auto* box = new QCheckBox(UiText(caption), parent);
  box->setObjectName(name);
  box->move(left, top);
  box->setToolTip(UiText(hint));
  box->adjustSize();
  return box;
}

QRadioButton* MakeRadioButton(QWidget* parent, const char* name, int left, int top,
                              const QString& caption, const QString& hint) {
  auto* button = new QRadioButton(UiText(caption), parent);
  button->setObjectName(name);
  button->move(left, top);
  button->setToolTip(UiText(hint));
  button->adjustSize();
  return button;
}

QLabel* MakePicture(QWidget* parent, const char* name, const QRect& bounds,
                    const QPixmap& picture) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setGeometry(bounds);
  // The picture is stretched to fill the bounds, and its proportions are not kept.
  label->setScaledContents(true);
  label->setPixmap(picture);
  return label;
}

QPixmap LoadPicture(const QString& fileName, bool keyIndexZero) {
  // The data folder, once start-up has set it; the working folder before.
  const bool dataSet = !QDir::searchPaths(QStringLiteral("data")).isEmpty();
  QImage image(dataSet ? QStringLiteral("data:") + fileName : fileName);
  // A file that is absent or cannot be decoded gives a null pixmap instead of an error.
  if (image.isNull()) return {};
  if (keyIndexZero && image.format() == QImage::Format_Indexed8 && image.colorCount() > 0) {
    // Transparency follows the index, not the colour: another entry with the same RGB stays
    // opaque. Pictures that are not 8-bit indexed skip this step and keep their own pixels.
    image.setColor(0, qRgba(0, 0, 0, 0));
    image = image.convertToFormat(QImage::Format_ARGB32);
  }
  return QPixmap::fromImage(image);
}

Shape::Shape(QWidget* parent, const char* name, const QRect& bounds, const QColor& brush)
    : QWidget(parent), brush_(brush) {
  setObjectName(name);
  setGeometry(bounds);
}

void Shape::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(brush_);
  // A one-pixel outline reaches one pixel past the rectangle's width and height, so a widget 100
  // wide passes 99 and its right edge lands on column 99, still inside.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace controls
