#pragma once

#include <QCheckBox>
#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QWidget>

// Building blocks of the game's windows: controls placed at fixed pixel
// positions, named as the windows name them, in the colours the windows use.
namespace controls {

inline const QColor kBlack{0, 0, 0};
inline const QColor kWhite{255, 255, 255};
inline const QColor kRed{255, 0, 0};
inline const QColor kGreen{0, 128, 0};
inline const QColor kBlue{0, 0, 255};
inline const QColor kNavy{0, 0, 128};
inline const QColor kMaroon{128, 0, 0};
inline const QColor kYellow{255, 255, 0};
inline const QColor kAqua{0, 255, 255};
inline const QColor kSilver{192, 192, 192};

enum class Bevel { None, Raised, Lowered };

// The face colour of buttons on this desktop, the launcher's own colour.
QColor ButtonFace();

// Text colour of a label, check box, radio button or button.
void SetTextColour(QWidget* widget, const QColor& colour);
void SetBackground(QWidget* widget, const QColor& colour);
void SetPixelFont(QWidget* widget, int pixelSize, bool bold = false);

QFrame* MakePanel(QWidget* parent, const char* name, const QRect& bounds, Bevel bevel);
// A label sized to its text, with its top-left corner at (left, top).
QLabel* MakeLabel(QWidget* parent, const char* name, int left, int top, const QString& text);
QPushButton* MakeButton(QWidget* parent, const char* name, const QRect& bounds,
                        const QString& caption, const QString& hint = {});
QCheckBox* MakeCheckBox(QWidget* parent, const char* name, int left, int top,
                        const QString& caption, const QString& hint = {});
QRadioButton* MakeRadioButton(QWidget* parent, const char* name, int left, int top,
                              const QString& caption, const QString& hint);
// A picture stretched to its bounds (empty when the file cannot be read).
QLabel* MakePicture(QWidget* parent, const char* name, const QRect& bounds, const QPixmap& picture);

// A picture file of the game folder; with `keyIndexZero` palette index 0 is
// transparent. A missing or unreadable file gives an empty picture.
QPixmap LoadPicture(const QString& fileName, bool keyIndexZero = false);

// A filled rectangle with a black outline, the backdrop of buttons.
class Shape : public QWidget {
 public:
  Shape(QWidget* parent, const char* name, const QRect& bounds, const QColor& brush);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor brush_;
};

}  // namespace controls
