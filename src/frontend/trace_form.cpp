/*
 * Puts the trace files of the folder in a list and passes the player's choice to the functions
 * that replay, add, rename, delete or export. FormActivate is the common refresh: showing,
 * activating, focusing the list, toggling the check box and finishing a file operation all lead to
 * it. It throws away the old items and the selection with them, so a handler has to read
 * SelectedFile before refreshing. Nothing else caches the names, and CheckBox1 is read afresh
 * whenever a call needs it.
 */
#include "frontend/trace_form.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

#include "frontend/form_controls.h"
#include "frontend/game_font.h"
#include "frontend/ui_text.h"
#include "frontend/video_export_dialog.h"
#include "game/game.h"
#include "records/trace_chooser.h"

using namespace controls;

namespace {

const QColor kLightYellow{255, 255, 128};
constexpr int kItemHeight = 12;

QPushButton* MakeColouredButton(QWidget* parent, const char* name, const QRect& bounds,
                                const QString& caption, const QColor& colour) {
  QPushButton* button = MakeButton(parent, name, bounds, caption);
  SetTextColour(button, colour);
  return button;
}

// A bevel drawn as a single line along its top edge.
void MakeTopLine(QWidget* parent, const char* name, int left, int top, int width) {
  auto* line = new QFrame(parent);
  line->setObjectName(name);
  line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
  line->setGeometry(left, top, width, 2);
}

}  // namespace

// `g` and `anchor` are borrowed and have to stay alive while the dialog uses them; `anchor` may be
// null. BuildControls runs here because any later show or activation event reaches FormActivate,
// which dereferences the list and the check box.
Tfrm_trace::Tfrm_trace(Game& g, QWidget* anchor) : g_(g), anchor_(anchor) {
  setObjectName("frm_trace");
  setWindowTitle(UiText("「Tessara」トレース"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setFixedSize(496, 322);
  setFont(GameFont(12));
  BuildControls();
}

void Tfrm_trace::BuildControls() {
  // The bevels lie under the controls they run behind.
  MakeTopLine(this, "Bevel1", 184, 155, 81);
  // Covers x 84 to 165 at y 267. Edit1 ends at 105 and the rename button starts at 112, so the
  // line is seen only between them.
  MakeTopLine(this, "Bevel2", 84, 267, 81);
  QLabel* label3 = MakeLabel(this, "Label3", 48, 15, QStringLiteral("トレースデータ一覧"));
  SetPixelFont(label3, 12, true);
  SetTextColour(label3, kBlue);
  label3->adjustSize();

  FileListBox1 = new QListWidget(this);
  FileListBox1->setObjectName("FileListBox1");
  FileListBox1->setGeometry(16, 33, 169, 225);
  FileListBox1->setUniformItemSizes(true);
  // The list receives its own FocusIn events; the filter lets this dialog refresh the rows at that
  // moment.
  FileListBox1->installEventFilter(this);
  connect(FileListBox1, &QListWidget::itemClicked, this, [this] { FileListBox1Click(); });
  // With this policy a right click emits customContextMenuRequested instead of opening a menu of
  // the widget's own.
  FileListBox1->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(FileListBox1, &QListWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { OfferVideoExport(at); });

  CheckBox1 = new QCheckBox(UiText("練習モードのトレースを表示"), this);
  CheckBox1->setObjectName("CheckBox1");
  CheckBox1->setGeometry(199, 33, 257, 25);
  SetTextColour(CheckBox1, kGreen);
  // Tied to `toggled`, so the list is refreshed on any change of state, not just on a mouse click.
  connect(CheckBox1, &QCheckBox::toggled, this, [this] { CheckBox1Click(); });

  MakeLabel(this, "Label1", 199, 81,
            QStringLiteral("ダウンロードしたトレースデータは、「Tessara」と"));
  MakeLabel(this, "Label2", 197, 98,
            QStringLiteral("同じディレクトリに入れましょう。一覧に表示されます。"));

  auto* delete5 = MakeColouredButton(this, "BitBtn5", QRect(192, 148, 73, 17),
                                     QStringLiteral("データ削除"), kMaroon);
  connect(delete5, &QPushButton::clicked, this, [this] { BitBtn5Click(); });

  Edit1 = new QLineEdit(this);
  Edit1->setObjectName("Edit1");
  Edit1->setGeometry(16, 258, 89, 20);
  QPalette palette = Edit1->palette();
  palette.setColor(QPalette::Base, kLightYellow);
  Edit1->setPalette(palette);

  auto* rename4 = MakeColouredButton(this, "BitBtn4", QRect(112, 261, 73, 17),
                                     QStringLiteral("名前を変更"), kNavy);
  connect(rename4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });

  auto* add3 = MakeButton(this, "BitBtn3", QRect(16, 289, 169, 19),
                          QStringLiteral("自分のトレースを一覧に加える"));
  connect(add3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });

  QFrame* panel1 = MakePanel(this, "Panel1", QRect(224, 251, 251, 57), Bevel::Lowered);
  // Placed relative to the panel: (19, 16) there is (243, 267) in the dialog. As children of the
  // panel, both buttons are drawn above it.
  auto* start1 = MakeColouredButton(panel1, "BitBtn1", QRect(19, 16, 97, 25),
                                    QStringLiteral("スタート！"), kRed);
  connect(start1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  auto* cancel2 = MakeColouredButton(panel1, "BitBtn2", QRect(134, 16, 97, 25),
                                     QStringLiteral("キャンセル"), kGreen);
  connect(cancel2, &QPushButton::clicked, this, [this] { reject(); });
}

bool Tfrm_trace::PracticeBoxChecked() const {
  return CheckBox1->isChecked();
}

std::string Tfrm_trace::SelectedFile() const {
  const QListWidgetItem* item = FileListBox1->currentItem();
  // The current row is not necessarily a selected one: the view may move its keyboard cursor to a
  // row without selecting it. Both tests are needed before the name counts as chosen.
  if (item == nullptr || !item->isSelected()) return {};
  return item->text().toStdString();
}

// Re-reads the folder into the list; the selection goes with the old list.
void Tfrm_trace::FormActivate() {
  FileListBox1->clear();
  for (const std::string& name : ListTraceFiles(PracticeBoxChecked())) {
    auto* item = new QListWidgetItem(QString::fromStdString(name), FileListBox1);
    // The height of 12 pixels leaves room for at most 18 whole rows in the 225-pixel list (18 * 12
    // = 216).
    item->setSizeHint(QSize(0, kItemHeight));
  }
  // Leaves no current row, so SelectedFile returns an empty string until the player picks again.
  FileListBox1->setCurrentItem(nullptr);
}

void Tfrm_trace::CheckBox1Click() {
  FormActivate();
}

void Tfrm_trace::FileListBox1Click() {
  // Offers the present name as the starting text for a rename.
  Edit1->setText(QString::fromStdString(SelectedFile()));
}

void Tfrm_trace::BitBtn1Click() {
  // A false result from PickTrace keeps the dialog open. An empty selection is passed on as an
  // empty name, and `g_.host` must not be null.
  if (PickTrace(g_.records, *g_.host, SelectedFile())) accept();
}

void Tfrm_trace::BitBtn3Click() {
  AddOwnTrace(PracticeBoxChecked());
  // The new file shows up only through this refresh, which also drops the player's selection.
  FormActivate();
}

void Tfrm_trace::BitBtn4Click() {
  // Taken as a string before the rename, because the refresh deletes the item it came from.
  // Without a selection, Edit1 keeps its text.
  const std::string selected = SelectedFile();
  if (selected.empty()) return;
  RenameTrace(*g_.host, selected, Edit1->text().toStdString(), PracticeBoxChecked());
  FormActivate();
  Edit1->clear();
}

void Tfrm_trace::BitBtn5Click() {
  const std::string selected = SelectedFile();
  if (selected.empty()) return;
  DeleteTrace(selected, PracticeBoxChecked());
  // Refreshing regardless of the result keeps the rows in step with the folder.
  FormActivate();
  Edit1->clear();
}

// A right click on a trace offers it as a video.
void Tfrm_trace::OfferVideoExport(const QPoint& at) {
  const QListWidgetItem* item = FileListBox1->itemAt(at);
  if (item == nullptr) return;
  // `item` may be gone once the menu closes, as events handled while it is open can refresh the
  // list. Only the copied name is used from here on.
  const std::string trace = item->text().toStdString();
  QMenu menu(this);
  QAction* video = menu.addAction(QStringLiteral("動画として書き出す…"));
  // `at` is in the viewport's coordinates, so the viewport does the mapping to the screen. exec()
  // returns null for a dismissed menu, and then nothing is exported.
  if (menu.exec(FileListBox1->viewport()->mapToGlobal(at)) == video) {
    ExportTraceAsVideo(this, g_, trace, PracticeBoxChecked());
  }
}

bool Tfrm_trace::event(QEvent* event) {
  // The refresh comes in addition to QDialog's own handling, which must still see the event.
  if (event->type() == QEvent::WindowActivate) FormActivate();
  return QDialog::event(event);
}

bool Tfrm_trace::eventFilter(QObject* watched, QEvent* event) {
  if (watched == FileListBox1 && event->type() == QEvent::FocusIn) FormActivate();
  return QDialog::eventFilter(watched, event);
}

void Tfrm_trace::showEvent(QShowEvent* event) {
  // Runs before the window appears and again at each later show, so a position the player dragged
  // it to is not kept while there is an anchor.
  if (anchor_) move(anchor_->pos() + QPoint(50, 100));
  FormActivate();
  QDialog::showEvent(event);
}
