#pragma once

#include <QDialog>
#include <QTimer>
#include <array>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
struct Game;

// The record window: the five rows of the loaded record table and, after a
// play that beats the fifth place, the name entry. Shown modally; "閉じる"
// ends it with OK, the close box with Cancel (an unfinished entry is dropped).
class TForm4 : public QDialog {
 public:
  explicit TForm4(Game& g);

  void FormActivate();
  void Button1Click();
  void Button2Click();
  void Timer1Timer();
  void LoadPictures();

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildEntryPanel(QWidget* parent);

  Game& g_;
  QFrame* Panel1 = nullptr;
  QFrame* Panel2 = nullptr;
  QLabel* Label6 = nullptr;
  QLabel* Label7 = nullptr;
  QLabel* Label9 = nullptr;
  QLabel* Label10 = nullptr;
  std::array<QLabel*, 5> RowLabels{};
  QLabel* Image8 = nullptr;
  QLineEdit* Edit1 = nullptr;
  QPushButton* Button1 = nullptr;
  QTimer Timer1;
  int blinkPhase_ = 0;
  bool placed_ = false;
};

// "あなたの得点 " and the score as four characters, padded with "0".
QString ScoreCaption(int score);
