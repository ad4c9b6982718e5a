/*
 * Builds a fixed-size record dialog and refills it from the game's state whenever it is shown,
 * activated or has just registered a name. FormActivate is the centre: it picks the title by
 * practice mode, chooses between the close button and the name entry by comparing the score with
 * fifth place, and rewrites the five rows. Button2Click stores the record and then runs
 * FormActivate again. A timer keeps the background blinking.
 */
#include "frontend/record_form.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "frontend/form_controls.h"
#include "frontend/game_font.h"
#include "frontend/text_form.h"
#include "frontend/ui_text.h"
#include "game/game.h"
#include "play/record_registration.h"
#include "records/cp932.h"
#include "records/proof.h"

using namespace controls;

namespace {

const QColor kMagenta{255, 0, 255};
const QColor kLime{0, 255, 0};
constexpr int kRowTops[5] = {40, 66, 91, 117, 142};

// Titles start hidden until FormActivate shows the one that fits the practice mode.
QLabel* MakeTitle(QWidget* parent, const char* name, int left, const QString& text,
                  const QColor& colour) {
  QLabel* label = MakeLabel(parent, name, left, 8, text);
  SetPixelFont(label, 24);
  SetTextColour(label, colour);
  label->adjustSize();
  label->hide();
  return label;
}

}  // namespace

QString ScoreCaption(int score) {
  // A score of 57 becomes "0057".
  return UiText("あなたの得点 ") +
         QString::number(score).rightJustified(4, QLatin1Char('0')).left(4);
}

TForm4::TForm4(Game& g) : g_(g) {
  setObjectName("Form4");
  setWindowTitle(UiText("Tessaraの記録"));
  // CustomizeWindowHint turns off the default decorations, so the window gets just the hints
  // listed here.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(358, 273);
  setFont(GameFont(12));
  SetBackground(this, kRed);

  Panel2 = MakePanel(this, "Panel2", QRect(10, 8, 339, 257), Bevel::None);
  SetBackground(Panel2, kNavy);
  Label6 = MakeTitle(Panel2, "Label6", 64, QStringLiteral("現在までの得点記録"), kYellow);
  Label10 = MakeTitle(Panel2, "Label10", 44, QStringLiteral("やさしい設定の得点記録"), kAqua);
  for (int i = 0; i < 5; ++i) {
    const QByteArray name = "Label" + QByteArray::number(i + 1);
    RowLabels[i] = MakeLabel(Panel2, name.constData(), 28, kRowTops[i], {});
    SetPixelFont(RowLabels[i], 24);
    SetTextColour(RowLabels[i], kWhite);
  }
  Image8 = MakePicture(Panel2, "Image8", QRect(26, 194, 189, 45), {});
  Button1 = MakeButton(Panel2, "Button1", QRect(226, 210, 93, 27), QStringLiteral("閉じる"));
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  BuildEntryPanel(Panel2);

  connect(&Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
  // The red background set above lasts until the first tick.
  Timer1.start(200);
}

void TForm4::BuildEntryPanel(QWidget* parent) {
  // This panel lies over Image8 and Button1: the button spans x 226 to 319 and y 210 to 237,
  // inside the panel's 12 to 327 and 172 to 247. That is why showing one goes with hiding the
  // other.
  Panel1 = MakePanel(parent, "Panel1", QRect(12, 172, 315, 75), Bevel::Raised);
  SetBackground(Panel1, kSilver);
  Label7 = MakeLabel(Panel1, "Label7", 76, 5, {});
  SetPixelFont(Label7, 21);
  SetTextColour(Label7, kRed);
  QLabel* label8 = MakeLabel(Panel1, "Label8", 20, 33, QStringLiteral("名前"));
  SetPixelFont(label8, 16);
  SetTextColour(label8, kRed);
  label8->adjustSize();
  Edit1 = new QLineEdit(Panel1);
  Edit1->setObjectName("Edit1");
  Edit1->setGeometry(64, 32, 179, 20);
  connect(Edit1, &QLineEdit::returnPressed, this, [this] { Button2Click(); });
  auto* button2 = MakeButton(Panel1, "Button2", QRect(254, 30, 51, 25), QStringLiteral("登録"));
  connect(button2, &QPushButton::clicked, this, [this] { Button2Click(); });
  Label9 = MakeLabel(Panel1, "Label9", 90, 54, {});
  SetPixelFont(Label9, 15);
  SetTextColour(Label9, kBlack);
  Panel1->hide();
}

void TForm4::LoadPictures() {
  Image8->setPixmap(LoadPicture(QStringLiteral("image8.bmp")));
}

void TForm4::FormActivate() {
  const PlayState& s = g_.s;
  Label6->setVisible(s.PracticeMode == 0);
  Label10->setVisible(s.PracticeMode == 1);
  Panel2->show();
  Timer1.start();
  for (QLabel* row : RowLabels) SetTextColour(row, kWhite);
  // A tie does not qualify: with fifth place at 30, a score of 30 gets the close button and 31 the
  // name entry.
  if (s.Score <= g_.records.FifthPlaceScore) {
    Button1->show();
    Panel1->hide();
  } else {
    Button1->hide();
    Panel1->show();
    Edit1->setFocus();
    Label9->setText(QString::fromStdString(ProofSymbol(s.PracticeMode, s.Score, s.DrawRate)));
    Label9->adjustSize();
  }
  Label7->setText(ScoreCaption(s.Score));
  Label7->adjustSize();
  for (int i = 0; i < 5; ++i) {
    // Table rows count from 1 and their text is CP932, which must become UTF-8 before QString
    // reads it.
    const std::string row = Utf8FromCp932(g_.records.Table.RowText(i + 1));
    RowLabels[i]->setText(QString::number(i + 1) + QStringLiteral(". ") +
                          QString::fromStdString(row));
    RowLabels[i]->adjustSize();
  }
}

void TForm4::Button1Click() {
  accept();
}

void TForm4::Button2Click() {
  // Registering comes first so that FormActivate reads the table afterwards. FormActivate turns
  // every row white and may show the entry panel, so the highlight and the panel swap have to
  // follow it.
  const int row = RegisterRecord(g_, Edit1->text().toStdString());
  FormActivate();
  // Row 2 colours RowLabels[1]; a result outside 1 to 5 highlights nothing.
  if (row >= 1 && row <= 5) SetTextColour(RowLabels[row - 1], kRed);
  Panel1->hide();
  Button1->show();
  Button1->setFocus();
}

void TForm4::Timer1Timer() {
  SetBackground(this, blinkPhase_ == 0 ? kMagenta : kLime);
  blinkPhase_ = 1 - blinkPhase_;
}

bool TForm4::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) FormActivate();
  return QDialog::event(event);
}

void TForm4::showEvent(QShowEvent* event) {
  if (!placed_) {
    CentreOnScreen(this);
    placed_ = true;
  }
  FormActivate();
  QDialog::showEvent(event);
}

void TForm4::hideEvent(QHideEvent* event) {
  Label6->hide();
  Label10->hide();
  QDialog::hideEvent(event);
}

// Escape does not close the window: only "閉じる" and the close box do.
void TForm4::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    // QDialog's own handler would reject the dialog on Escape, so the key stops here.
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}
