/*
 * Builds the record window at fixed pixel positions and keeps it in step with the game. Controls
 * are made once in the constructor; Fill then copies the play's mode, its score and the record
 * table into them. Fill runs at each show, at each window activation and after a registration, so
 * it must stay repeatable. Registering a name changes the records first and refills afterwards,
 * while a timer flips the window's background colour independently of all this.
 */
#include "frontend/record_window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "frontend/form_controls.h"
#include "frontend/game_font.h"
#include "frontend/text_window.h"
#include "frontend/ui_text.h"
#include "game/game.h"
#include "launcher/record_registration.h"
#include "records/cp932.h"
#include "records/proof.h"

using namespace controls;

namespace {

const QColor kMagenta{255, 0, 255};
const QColor kLime{0, 255, 0};
// Tops within TablePanel, 25 or 26 pixels apart.
constexpr int kRowTops[5] = {40, 66, 91, 117, 142};

// Both titles share the line at top 8, so each starts hidden and Fill shows the one for the play's
// mode.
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

// 57 gives "0057"; a number longer than four digits keeps its first four characters.
QString ScoreCaption(int score) {
  return UiText("あなたの得点 ") +
         QString::number(score).rightJustified(4, QLatin1Char('0')).left(4);
}

RecordWindow::RecordWindow(Game& g) : g_(g) {
  setObjectName("RecordWindow");
  setWindowTitle(UiText("Tessaraの記録"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(358, 273);
  setFont(GameFont(12));
  SetBackground(this, kRed);

  TablePanel = MakePanel(this, "TablePanel", QRect(10, 8, 339, 257), Bevel::None);
  SetBackground(TablePanel, kNavy);
  NormalTitle =
      MakeTitle(TablePanel, "NormalTitle", 64, QStringLiteral("現在までの得点記録"), kYellow);
  PracticeTitle =
      MakeTitle(TablePanel, "PracticeTitle", 44, QStringLiteral("やさしい設定の得点記録"), kAqua);
  for (int i = 0; i < 5; ++i) {
    const QByteArray name = "RowLabel" + QByteArray::number(i + 1);
    RowLabels[i] = MakeLabel(TablePanel, name.constData(), 28, kRowTops[i], {});
    SetPixelFont(RowLabels[i], 24);
    SetTextColour(RowLabels[i], kWhite);
  }
  TitlePicture = MakePicture(TablePanel, "TitlePicture", QRect(26, 194, 189, 45), {});
  CloseButton =
      MakeButton(TablePanel, "CloseButton", QRect(226, 210, 93, 27), QStringLiteral("閉じる"));
  connect(CloseButton, &QPushButton::clicked, this, [this] { CloseButtonClicked(); });
  BuildEntryPanel(TablePanel);

  connect(&BlinkTimer, &QTimer::timeout, this, [this] { BlinkTimerFired(); });
  BlinkTimer.start(200);
}

void RecordWindow::BuildEntryPanel(QWidget* parent) {
  // This area covers both TitlePicture and CloseButton in the same panel, so Fill shows either the
  // entry or the close button.
  EntryPanel = MakePanel(parent, "EntryPanel", QRect(12, 172, 315, 75), Bevel::Raised);
  SetBackground(EntryPanel, kSilver);
  ScoreLabel = MakeLabel(EntryPanel, "ScoreLabel", 76, 5, {});
  SetPixelFont(ScoreLabel, 21);
  SetTextColour(ScoreLabel, kRed);
  QLabel* nameCaption = MakeLabel(EntryPanel, "NameCaption", 20, 33, QStringLiteral("名前"));
  SetPixelFont(nameCaption, 16);
  SetTextColour(nameCaption, kRed);
  nameCaption->adjustSize();
  NameBox = new QLineEdit(EntryPanel);
  NameBox->setObjectName("NameBox");
  NameBox->setGeometry(64, 32, 179, 20);
  connect(NameBox, &QLineEdit::returnPressed, this, [this] { RegisterButtonClicked(); });
  auto* registerButton =
      MakeButton(EntryPanel, "RegisterButton", QRect(254, 30, 51, 25), QStringLiteral("登録"));
  connect(registerButton, &QPushButton::clicked, this, [this] { RegisterButtonClicked(); });
  ProofLabel = MakeLabel(EntryPanel, "ProofLabel", 90, 54, {});
  SetPixelFont(ProofLabel, 15);
  SetTextColour(ProofLabel, kBlack);
  EntryPanel->hide();
}

// The constructor does not call this; TitlePicture gets its image here.
void RecordWindow::LoadPictures() {
  TitlePicture->setPixmap(LoadPicture(QStringLiteral("image8.bmp")));
}

void RecordWindow::Fill() {
  const PlayState& s = g_.s;
  NormalTitle->setVisible(s.PracticeMode == 0);
  PracticeTitle->setVisible(s.PracticeMode == 1);
  TablePanel->show();
  BlinkTimer.start();
  // Clears the red left by an earlier registration.
  for (QLabel* row : RowLabels) SetTextColour(row, kWhite);
  // A tie does not qualify: with 120 in fifth place, 120 shows the close button and 121 opens the
  // name entry.
  if (g_.world.Score <= g_.records.FifthPlaceScore) {
    CloseButton->show();
    EntryPanel->hide();
  } else {
    CloseButton->hide();
    EntryPanel->show();
    NameBox->setFocus();
    ProofLabel->setText(
        QString::fromStdString(ProofSymbol(s.PracticeMode, g_.world.Score, s.DrawRate)));
    ProofLabel->adjustSize();
  }
  ScoreLabel->setText(ScoreCaption(g_.world.Score));
  ScoreLabel->adjustSize();
  for (int i = 0; i < 5; ++i) {
    // Table rows count from 1 and hold CP932 text, which must become UTF-8 before QString reads
    // it.
    const std::string row = Utf8FromCp932(g_.records.Table.RowText(i + 1));
    RowLabels[i]->setText(QString::number(i + 1) + QStringLiteral(". ") +
                          QString::fromStdString(row));
    RowLabels[i]->adjustSize();
  }
}

void RecordWindow::CloseButtonClicked() {
  accept();
}

// The order matters: Fill must see the new record, and it whitens every row and may reopen the
// entry, so the colouring and hiding come after it. A result outside 1 to 5 colours no row.
void RecordWindow::RegisterButtonClicked() {
  const int row = RegisterRecord(g_, NameBox->text().toStdString());
  Fill();
  if (row >= 1 && row <= 5) SetTextColour(RowLabels[row - 1], kRed);
  EntryPanel->hide();
  CloseButton->show();
  CloseButton->setFocus();
}

// Swaps magenta and lime at each 200 ms tick; the colour shows in the 8 to 10 pixel border around
// TablePanel.
void RecordWindow::BlinkTimerFired() {
  SetBackground(this, blinkPhase_ == 0 ? kMagenta : kLime);
  blinkPhase_ = 1 - blinkPhase_;
}

bool RecordWindow::event(QEvent* event) {
  // Fill leaves NameBox's text alone, so a half-typed name survives a switch to another window.
  if (event->type() == QEvent::WindowActivate) Fill();
  return QDialog::event(event);
}

void RecordWindow::showEvent(QShowEvent* event) {
  // Centred at the first show; later shows do not move the window again.
  if (!placed_) {
    CentreOnScreen(this);
    placed_ = true;
  }
  Fill();
  QDialog::showEvent(event);
}

void RecordWindow::hideEvent(QHideEvent* event) {
  NormalTitle->hide();
  PracticeTitle->hide();
  QDialog::hideEvent(event);
}

// Escape closes the window as its close box does: a name entry is dropped.
void RecordWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    close();
    return;
  }
  QDialog::keyPressEvent(event);
}
