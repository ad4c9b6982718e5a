#pragma once

#include <QDialog>
#include <string>

class QCheckBox;
class QLineEdit;
class QListWidget;
struct Game;

// The trace chooser: the trace files of the game folder, with copy, rename,
// delete and the start of a replay. Modal; "スタート！" ends it with OK,
// "キャンセル" and the close box with Cancel.
class Tfrm_trace : public QDialog {
 public:
  // Opens 50 pixels right of and 100 below the top-left corner of `anchor`.
  Tfrm_trace(Game& g, QWidget* anchor);

  bool PracticeBoxChecked() const;

  void FormActivate();
  void CheckBox1Click();
  void FileListBox1Click();
  void BitBtn1Click();
  void BitBtn3Click();
  void BitBtn4Click();
  void BitBtn5Click();

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void BuildControls();
  void OfferVideoExport(const QPoint& at);
  std::string SelectedFile() const;

  Game& g_;
  QWidget* anchor_;
  QListWidget* FileListBox1 = nullptr;
  QCheckBox* CheckBox1 = nullptr;
  QLineEdit* Edit1 = nullptr;
};
