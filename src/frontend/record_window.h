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
class RecordWindow : public QDialog {
 public:
  explicit RecordWindow(Game& g);

  // Fills the rows, the title and, after a record play, the name entry;
  // run at every activation.
  void Fill();
  void CloseButtonClicked();
  void RegisterButtonClicked();
  void BlinkTimerFired();
  void LoadPictures();

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildEntryPanel(QWidget* parent);

  Game& g_;
  QFrame* EntryPanel = nullptr;
  QFrame* TablePanel = nullptr;
  QLabel* NormalTitle = nullptr;
  QLabel* ScoreLabel = nullptr;
  QLabel* ProofLabel = nullptr;
  QLabel* PracticeTitle = nullptr;
  std::array<QLabel*, 5> RowLabels{};
  QLabel* TitlePicture = nullptr;
  QLineEdit* NameBox = nullptr;
  QPushButton* CloseButton = nullptr;
  QTimer BlinkTimer;
  int blinkPhase_ = 0;
  bool placed_ = false;
};

// "あなたの得点 " and the score as four characters, padded with "0".
QString ScoreCaption(int score);
