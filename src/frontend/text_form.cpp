/*
 * Builds a fixed-size, read-only text window that its button hides rather than destroys, so the
 * controls and the position last between uses. The constructor leaves the picture empty, and
 * LoadPictures has to be called separately to fill it. ShowLines shows the window, which passes
 * through showEvent for the first placement, and then sets the text.
 */
#include "frontend/text_form.h"

#include <QPlainTextEdit>
#include <QScreen>

#include "frontend/form_controls.h"
#include "frontend/game_font.h"
#include "frontend/qt_application.h"

using namespace controls;

void CentreOnScreen(QWidget* window) {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  // A 433x405 window on a 1920x1080 screen goes to x = 960 - 216 = 744, y = 540 - 202 = 338.
  window->move(screen.width() / 2 - window->width() / 2,
               screen.height() / 2 - window->height() / 2);
}

TForm3::TForm3() {
  setObjectName("Form3");
  setWindowTitle(QStringLiteral("Tessara"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFixedSize(433, 405);
  setFont(GameFont(12));

  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName("Memo1");
  Memo1->setGeometry(20, 14, 395, 327);
  Memo1->setFont(GameFont(15));
  Memo1->setReadOnly(true);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  SetTextColour(Memo1, kNavy);

  Image8 = MakePicture(this, "Image8", QRect(20, 350, 189, 45), {});
  // Made before the button, because later siblings are stacked on top; in the other order the
  // panel would cover it.
  MakePanel(this, "Panel1", QRect(308, 350, 109, 47), Bevel::Lowered);
  auto* button1 = MakeButton(this, "Button1", QRect(320, 360, 86, 29), QStringLiteral("閉じる"));
  connect(button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

void TForm3::LoadPictures() {
  Image8->setPixmap(LoadPicture(QStringLiteral("image8.bmp")));
}

void TForm3::ShowLines(const QStringList& lines) {
  show();
  raise();
  Memo1->setPlainText(lines.join(QLatin1Char('\n')));
}

void TForm3::Button1Click() {
  hide();
}

// Centred the first time; afterwards it comes back where the player left it.
void TForm3::showEvent(QShowEvent* event) {
  if (!placed_) {
    CentreOnScreen(this);
    placed_ = true;
  }
  QWidget::showEvent(event);
}
