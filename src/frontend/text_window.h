#pragma once

#include <QStringList>
#include <QWidget>

class QPlainTextEdit;
class QLabel;

// The text window: one of the game's text files in a scrolling box. It has no
// close box; "閉じる" or Escape hides it.
class TextWindow : public QWidget {
 public:
  TextWindow();

  // Shows the window (not modally) and replaces the box's lines.
  void ShowLines(const QStringList& lines);
  void CloseButtonClicked();
  void LoadPictures();

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QPlainTextEdit* TextBox = nullptr;
  QLabel* TitlePicture = nullptr;
  bool placed_ = false;
};

// Puts a window in the middle of the primary screen.
void CentreOnScreen(QWidget* window);
