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
class TraceChooser : public QDialog {
 public:
  // Opens 50 pixels right of and 100 below the top-left corner of `anchor`.
  TraceChooser(Game& g, QWidget* anchor);

  bool PracticeBoxChecked() const;

  void RereadList();
  void PracticeBoxClicked();
  void TraceListClicked();
  void StartButtonClicked();
  void AddOwnTraceButtonClicked();
  void RenameButtonClicked();
  void DeleteButtonClicked();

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
  QListWidget* TraceList = nullptr;
  QCheckBox* PracticeBox = nullptr;
  QLineEdit* NewNameBox = nullptr;
};
