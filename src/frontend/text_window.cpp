/*
 * Builds a fixed-size window around a read-only text box; closing it only hides it, so it can be
 * shown again with other lines. The button and Escape both end in CloseButtonClicked. The title
 * picture stays empty until LoadPictures is called.
 */
#include "frontend/text_window.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScreen>

#include "frontend/form_controls.h"
#include "frontend/game_font.h"
#include "frontend/qt_application.h"

using namespace controls;

void CentreOnScreen(QWidget* window) {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  // On a 1920x1080 screen the 588x405 text window goes to x = 960 - 294 = 666 and y = 540 - 202 =
  // 338.
  window->move(screen.width() / 2 - window->width() / 2,
               screen.height() / 2 - window->height() / 2);
}

TextWindow::TextWindow() {
  setObjectName("TextWindow");
  setWindowTitle(QStringLiteral("Tessara"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  // Wide enough that no line of the game's texts, in either language, is
  // wrapped by the box a second time.
  setFixedSize(588, 405);
  setFont(GameFont(12));

  TextBox = new QPlainTextEdit(this);
  TextBox->setObjectName("TextBox");
  TextBox->setGeometry(20, 14, 548, 327);
  TextBox->setFont(GameFont(15));
  TextBox->setReadOnly(true);
  TextBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  SetTextColour(TextBox, kNavy);

  TitlePicture = MakePicture(this, "TitlePicture", QRect(20, 350, 189, 45), {});
  MakePanel(this, "ClosePanel", QRect(459, 350, 109, 47), Bevel::Lowered);
  auto* closeButton =
      MakeButton(this, "CloseButton", QRect(471, 360, 86, 29), QStringLiteral("閉じる"));
  connect(closeButton, &QPushButton::clicked, this, [this] { CloseButtonClicked(); });
}

void TextWindow::LoadPictures() {
  TitlePicture->setPixmap(LoadPicture(QStringLiteral("image8.bmp")));
}

void TextWindow::ShowLines(const QStringList& lines) {
  show();
  raise();
  // setPlainText replaces the whole content, so lines from an earlier call do not pile up.
  TextBox->setPlainText(lines.join(QLatin1Char('\n')));
}

void TextWindow::CloseButtonClicked() {
  hide();
}

// Centred the first time; afterwards it comes back where the player left it.
void TextWindow::showEvent(QShowEvent* event) {
  if (!placed_) {
    CentreOnScreen(this);
    placed_ = true;
  }
  QWidget::showEvent(event);
}

void TextWindow::keyPressEvent(QKeyEvent* event) {
  // A plain QWidget, unlike a QDialog, does nothing on Escape, so it is handled here; other keys
  // go to the base class.
  if (event->key() == Qt::Key_Escape) {
    CloseButtonClicked();
    return;
  }
  QWidget::keyPressEvent(event);
}
