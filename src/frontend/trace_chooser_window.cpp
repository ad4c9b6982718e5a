/*
 * Runs the dialog that lists trace files and lets the player start, add, rename, delete or export
 * one. The list widget holds the only copy of the file names, and RereadList rebuilds it from the
 * folder on showing, on activation, on focus, when the practice box changes and after a file
 * operation. A rebuild drops the selection, so the handlers take the selected name first and
 * refresh last. The practice box's state goes along with the listing and with the add, rename,
 * delete and export calls.
 */
#include "frontend/trace_chooser_window.h"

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

// Keeps a reference to the game and a bare pointer to the anchor, so both must outlive the
// dialog's use of them. The list stays empty until the first show, but the controls must exist
// before then, as RereadList uses both the list and the practice box.
TraceChooser::TraceChooser(Game& g, QWidget* anchor) : g_(g), anchor_(anchor) {
  setObjectName("TraceChooser");
  setWindowTitle(UiText("「Tessara」トレース"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setFixedSize(496, 322);
  setFont(GameFont(12));
  BuildControls();
}

void TraceChooser::BuildControls() {
  // The bevels lie under the controls they run behind.
  MakeTopLine(this, "DeleteBevel", 184, 155, 81);
  // Spans x 84 to 165, behind the name box (16 to 105) and the rename button (112 to 185), so just
  // the gap between them shows a line.
  MakeTopLine(this, "RenameBevel", 84, 267, 81);
  QLabel* listTitle = MakeLabel(this, "ListTitle", 48, 15, QStringLiteral("トレースデータ一覧"));
  SetPixelFont(listTitle, 12, true);
  SetTextColour(listTitle, kBlue);
  // The size is fitted to the text only after the font has its final form.
  listTitle->adjustSize();

  TraceList = new QListWidget(this);
  TraceList->setObjectName("TraceList");
  TraceList->setGeometry(16, 33, 169, 225);
  TraceList->setUniformItemSizes(true);
  // Focus events go to the list itself, not to the dialog, so the dialog needs a filter to see
  // them.
  TraceList->installEventFilter(this);
  connect(TraceList, &QListWidget::itemClicked, this, [this] { TraceListClicked(); });
  TraceList->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(TraceList, &QListWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { OfferVideoExport(at); });

  PracticeBox = new QCheckBox(UiText("練習モードのトレースを表示"), this);
  PracticeBox->setObjectName("PracticeBox");
  PracticeBox->setGeometry(199, 33, 257, 25);
  SetTextColour(PracticeBox, kGreen);
  // `toggled` fires for any change of state, whether by mouse, keyboard or code.
  connect(PracticeBox, &QCheckBox::toggled, this, [this] { PracticeBoxClicked(); });

  MakeLabel(this, "DownloadHint", 199, 81,
            QStringLiteral("ダウンロードしたトレースデータは、「Tessara」と"));
  MakeLabel(this, "FolderHint", 197, 98,
            QStringLiteral("同じディレクトリに入れましょう。一覧に表示されます。"));

  auto* deleteButton = MakeColouredButton(this, "DeleteButton", QRect(192, 148, 73, 17),
                                          QStringLiteral("データ削除"), kMaroon);
  connect(deleteButton, &QPushButton::clicked, this, [this] { DeleteButtonClicked(); });

  NewNameBox = new QLineEdit(this);
  NewNameBox->setObjectName("NewNameBox");
  NewNameBox->setGeometry(16, 258, 89, 20);
  QPalette palette = NewNameBox->palette();
  palette.setColor(QPalette::Base, kLightYellow);
  NewNameBox->setPalette(palette);

  auto* renameButton = MakeColouredButton(this, "RenameButton", QRect(112, 261, 73, 17),
                                          QStringLiteral("名前を変更"), kNavy);
  connect(renameButton, &QPushButton::clicked, this, [this] { RenameButtonClicked(); });

  auto* addOwnTraceButton = MakeButton(this, "AddOwnTraceButton", QRect(16, 289, 169, 19),
                                       QStringLiteral("自分のトレースを一覧に加える"));
  connect(addOwnTraceButton, &QPushButton::clicked, this, [this] { AddOwnTraceButtonClicked(); });

  QFrame* startPanel = MakePanel(this, "StartPanel", QRect(224, 251, 251, 57), Bevel::Lowered);
  // The panel is the parent, so positions count from its corner: 224 + 19 = 243 and 251 + 16 = 267
  // in the dialog.
  auto* startButton = MakeColouredButton(startPanel, "StartButton", QRect(19, 16, 97, 25),
                                         QStringLiteral("スタート！"), kRed);
  connect(startButton, &QPushButton::clicked, this, [this] { StartButtonClicked(); });
  auto* cancelButton = MakeColouredButton(startPanel, "CancelButton", QRect(134, 16, 97, 25),
                                          QStringLiteral("キャンセル"), kGreen);
  connect(cancelButton, &QPushButton::clicked, this, [this] { reject(); });
}

bool TraceChooser::PracticeBoxChecked() const {
  return PracticeBox->isChecked();
}

std::string TraceChooser::SelectedFile() const {
  const QListWidgetItem* item = TraceList->currentItem();
  // An item can be current without being selected, as when the view gives the keyboard cursor to a
  // row on gaining focus. Such a row must not count as the player's choice.
  if (item == nullptr || !item->isSelected()) return {};
  return item->text().toStdString();
}

// Re-reads the folder into the list; the selection goes with the old list.
void TraceChooser::RereadList() {
  // Deletes the old items, so no QListWidgetItem pointer may be kept across a call of this method.
  TraceList->clear();
  for (const std::string& name : ListTraceFiles(PracticeBoxChecked())) {
    // Passing the list as parent adds the item to it and hands over ownership.
    auto* item = new QListWidgetItem(QString::fromStdString(name), TraceList);
    item->setSizeHint(QSize(0, kItemHeight));
  }
  TraceList->setCurrentItem(nullptr);
}

void TraceChooser::PracticeBoxClicked() {
  RereadList();
}

void TraceChooser::TraceListClicked() {
  NewNameBox->setText(QString::fromStdString(SelectedFile()));
}

void TraceChooser::StartButtonClicked() {
  // The dialog closes with OK only if PickTrace returns true; otherwise it stays open for another
  // choice. Like renaming, this dereferences `g_.host`, which must be set by then.
  if (PickTrace(g_.records, *g_.host, SelectedFile())) accept();
}

void TraceChooser::AddOwnTraceButtonClicked() {
  AddOwnTrace(PracticeBoxChecked());
  RereadList();
}

void TraceChooser::RenameButtonClicked() {
  // Copied before anything else, since the refresh below leaves nothing selected. With no
  // selection the typed name stays in the box.
  const std::string selected = SelectedFile();
  if (selected.empty()) return;
  RenameTrace(*g_.host, selected, NewNameBox->text().toStdString(), PracticeBoxChecked());
  RereadList();
  NewNameBox->clear();
}

void TraceChooser::DeleteButtonClicked() {
  const std::string selected = SelectedFile();
  if (selected.empty()) return;
  DeleteTrace(selected, PracticeBoxChecked());
  // The refresh and the cleared box follow whatever the outcome of the deletion, so the list shows
  // what the folder really holds.
  RereadList();
  NewNameBox->clear();
}

// A right click on a trace offers it as a video.
void TraceChooser::OfferVideoExport(const QPoint& at) {
  const QListWidgetItem* item = TraceList->itemAt(at);
  if (item == nullptr) return;
  // The name is copied because the menu runs its own event loop: focus or activation events during
  // it can rebuild the list and delete `item`.
  const std::string trace = item->text().toStdString();
  QMenu menu(this);
  QAction* video = menu.addAction(QStringLiteral("動画として書き出す…"));
  // A scroll area reports the click in viewport coordinates, hence the mapping through the
  // viewport. Dismissing the menu yields null, which does not match `video`.
  if (menu.exec(TraceList->viewport()->mapToGlobal(at)) == video) {
    ExportTraceAsVideo(this, g_, trace, PracticeBoxChecked());
  }
}

bool TraceChooser::event(QEvent* event) {
  // Picks up files added or removed while another window was active.
  if (event->type() == QEvent::WindowActivate) RereadList();
  return QDialog::event(event);
}

bool TraceChooser::eventFilter(QObject* watched, QEvent* event) {
  if (watched == TraceList && event->type() == QEvent::FocusIn) RereadList();
  // The event is passed on, so the list still handles its own focus change.
  return QDialog::eventFilter(watched, event);
}

void TraceChooser::showEvent(QShowEvent* event) {
  // Done at every show, so the dialog follows the anchor: one at (200, 150) puts it at (250, 250).
  // With a null anchor the position is left alone.
  if (anchor_) move(anchor_->pos() + QPoint(50, 100));
  RereadList();
  QDialog::showEvent(event);
}
