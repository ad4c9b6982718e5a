#pragma once

#include <QStringList>
#include <QWidget>

class QPlainTextEdit;
class QLabel;

// The text window: one of the game's text files in a scrolling box. It has no
// close box; only "閉じる" hides it.
class TForm3 : public QWidget {
 public:
  TForm3();

  // Shows the window (not modally) and replaces the box's lines.
  void ShowLines(const QStringList& lines);
  void Button1Click();
  void LoadPictures();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QPlainTextEdit* Memo1 = nullptr;
  QLabel* Image8 = nullptr;
  bool placed_ = false;
};

// Puts a window in the middle of the primary screen.
void CentreOnScreen(QWidget* window);
