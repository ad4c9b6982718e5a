/*
 * Drives the record window through its labels, name box and buttons, and checks the record files
 * it leaves behind. The window is modal, so a test sets up its steps before opening it and they
 * run while the opening call is still waiting. What the labels show is copied into locals there
 * and compared after the window has closed. The score in game->world and the table's places decide
 * whether a name is asked for. One test needs no open window and calls the blink handler directly.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <filesystem>
#include <functional>

#include "frontend/frontend_fixture.h"
#include "frontend/qtest.h"
#include "records/cp932.h"
#include "support/test_support.h"

namespace {

QLabel* Label(LauncherFixture& f, const char* name) {
  return f.recordWindow->findChild<QLabel*>(name);
}

// isVisible is also false for a child of a hidden window, so this tells panels apart only while
// the record window is open.
bool Shown(LauncherFixture& f, const char* name) {
  return f.recordWindow->findChild<QWidget*>(name)->isVisible();
}

// Rows count from 1 and take 31 bytes each: a length byte, then up to 30 bytes of CP932 text. Row
// 3 has its length at byte 62 and its text from byte 63. "0150 テスト" has length 11, as each kana
// takes two bytes.
std::string FileRow(LauncherFixture& f, const char* file, int row) {
  const std::vector<unsigned char> bytes = ReadBytes(f.Path(file));
  const int at = (row - 1) * 31;
  return Utf8FromCp932(std::string(bytes.begin() + at + 1, bytes.begin() + at + 1 + bytes[at]));
}

// Runs `inside` once the modal record window is up, then lets `open` return.
void WhileOpen(LauncherFixture& f, const std::function<void()>& open,
               const std::function<void()>& inside) {
  // Must be set before `open`, which does not return until the window closes. For the same reason
  // the lambda may hold references to the arguments.
  f.WhenShown(f.recordWindow.get(), [&] {
    inside();
    // `inside` may have closed the window itself; if not, it is closed here so that `open` can
    // return.
    if (f.recordWindow->isVisible())
      f.recordWindow->findChild<QPushButton*>("CloseButton")->click();
  });
  open();
}

TEST(RecordWindow, TheRecordButtonShowsTheTableOnlyEvenAfterARecordPlay) {
  LauncherFixture f;
  f.StartUp();
  // Well above the 100 of the first row, so a name would be asked for if this button took the
  // score into account. The score is expected to be 0 afterwards.
  f.game->world.Score = 500;
  bool entryShown = true, closeShown = false, titleShown = false;
  QString row1, row5;
  WhileOpen(
      f, [&] { f.Button("RecordsButton")->click(); },
      [&] {
        entryShown = Shown(f, "EntryPanel");
        closeShown = Shown(f, "CloseButton");
        titleShown = Shown(f, "NormalTitle");
        row1 = Label(f, "RowLabel1")->text();
        row5 = Label(f, "RowLabel5")->text();
      });
  EXPECT_FALSE(entryShown);
  EXPECT_TRUE(closeShown);
  EXPECT_TRUE(titleShown);
  EXPECT_EQ(row1, QStringLiteral("1. 0100 わしじゃ"));
  EXPECT_EQ(row5, QStringLiteral("5. 0020 ぬまさん"));
  EXPECT_EQ(f.game->world.Score, 0);
  EXPECT_EQ(f.recordWindow->windowTitle(), QStringLiteral("Tessaraの記録"));
}

TEST(RecordWindow, ANameEnteredWithEnterTakesItsRowAndIsSaved) {
  LauncherFixture f;
  f.StartUp();
  // Beats the 100 in first place, so the new row goes in at 1 and the old first row moves down to
  // 2.
  f.game->world.Score = 150;
  QString scoreText, proof, row1After, row2After;
  bool entryAfter = true, closeAfter = false;
  QColor row1Colour;
  WhileOpen(
      f, [&] { f.launcher->ShowRecordWindow(); },
      [&] {
        scoreText = Label(f, "ScoreLabel")->text();
        proof = Label(f, "ProofLabel")->text();
        auto* name = f.recordWindow->findChild<QLineEdit*>("NameBox");
        name->setText(QStringLiteral("テスト"));
        // Return in the name box stores the entry. The window stays open and goes over to the
        // table, so the rows can be read right after.
        QTest::keyClick(name, Qt::Key_Return);
        row1After = Label(f, "RowLabel1")->text();
        row2After = Label(f, "RowLabel2")->text();
        row1Colour = Label(f, "RowLabel1")->palette().color(QPalette::WindowText);
        entryAfter = Shown(f, "EntryPanel");
        closeAfter = Shown(f, "CloseButton");
      });
  EXPECT_EQ(scoreText, QStringLiteral("あなたの得点 0150"));
  EXPECT_TRUE(proof.startsWith(QStringLiteral("証明記号＝")));
  EXPECT_EQ(row1After, QStringLiteral("1. 0150 テスト"));
  EXPECT_EQ(row2After, QStringLiteral("2. 0100 わしじゃ"));
  // The row just entered is marked in red.
  EXPECT_EQ(row1Colour, QColor(255, 0, 0));
  EXPECT_FALSE(entryAfter);
  EXPECT_TRUE(closeAfter);
  EXPECT_EQ(FileRow(f, "tivx_sht.dat", 1), "0150 テスト");
  // This new first place also leaves a trace file of 10000 bytes.
  EXPECT_EQ(ReadBytes(f.Path("tr.dat")).size(), 10000u);
  EXPECT_EQ(f.game->world.Score, 0);
}

TEST(RecordWindow, TheCloseBoxDuringANameEntryDropsTheRecord) {
  LauncherFixture f;
  f.StartUp();
  // Above the 20 in fifth place, so the name entry is shown.
  f.game->world.Score = 50;
  bool entryShown = false;
  // WhileOpen is not used, because the result of exec() is checked here.
  f.WhenShown(f.recordWindow.get(), [&] {
    entryShown = Shown(f, "EntryPanel");
    f.recordWindow->findChild<QLineEdit*>("NameBox")->setText(QStringLiteral("消える名前"));
    f.recordWindow->close();
  });
  EXPECT_EQ(f.recordWindow->exec(), QDialog::Rejected);
  EXPECT_TRUE(entryShown);
  EXPECT_EQ(FileRow(f, "tivx_sht.dat", 3), "0060 柚木さん");
  // No trace may be kept for a record that was dropped.
  EXPECT_FALSE(std::filesystem::exists(f.Path("tr.dat")));
}

TEST(RecordWindow, EscapeDuringANameEntryClosesItAsTheCloseBoxDoes) {
  LauncherFixture f;
  f.StartUp();
  f.game->world.Score = 50;
  f.WhenShown(f.recordWindow.get(), [&] {
    f.recordWindow->findChild<QLineEdit*>("NameBox")->setText(QStringLiteral("消える名前"));
    // Sent to the name box, where the focus is while typing; the key must still close the window
    // from there.
    QTest::keyClick(f.recordWindow->findChild<QLineEdit*>("NameBox"), Qt::Key_Escape);
  });
  EXPECT_EQ(f.recordWindow->exec(), QDialog::Rejected);
  EXPECT_FALSE(f.recordWindow->isVisible());
  EXPECT_EQ(FileRow(f, "tivx_sht.dat", 3), "0060 柚木さん");
  EXPECT_FALSE(std::filesystem::exists(f.Path("tr.dat")));
}

TEST(RecordWindow, TheEasySettingHasItsOwnTitleAndNoProofSymbol) {
  LauncherFixture f;
  f.StartUp();
  f.launcher->SetChecked(LauncherControl::CheckBox4, true);
  f.game->world.Score = 7;
  // With fifth place at 0, a score as low as 7 still earns an entry.
  f.game->records.FifthPlaceScore = 0;
  QString scoreText, proof;
  // Start opposite to what is expected, so the checks fail if the window never opens.
  bool normalTitle = true, easyTitle = false;
  WhileOpen(
      f, [&] { f.recordWindow->exec(); },
      [&] {
        scoreText = Label(f, "ScoreLabel")->text();
        proof = Label(f, "ProofLabel")->text();
        normalTitle = Shown(f, "NormalTitle");
        easyTitle = Shown(f, "PracticeTitle");
        // Closes the window with the name entry still up, so WhileOpen has nothing left to press.
        f.recordWindow->close();
      });
  EXPECT_EQ(scoreText, QStringLiteral("あなたの得点 0007"));
  EXPECT_TRUE(proof.isEmpty());
  EXPECT_FALSE(normalTitle);
  EXPECT_TRUE(easyTitle);
  EXPECT_FALSE(Shown(f, "PracticeTitle"));
}

TEST(RecordWindow, BlinksBetweenMagentaAndGreen) {
  LauncherFixture f;
  auto colour = [&] { return f.recordWindow->palette().color(QPalette::Window); };
  // The colour before the first tick is red, which the blinking does not come back to in the ticks
  // below.
  EXPECT_EQ(colour(), QColor(255, 0, 0));
  // Called directly instead of waiting for the timer, so each step is exact: magenta, green, then
  // magenta again.
  f.recordWindow->BlinkTimerFired();
  EXPECT_EQ(colour(), QColor(255, 0, 255));
  f.recordWindow->BlinkTimerFired();
  EXPECT_EQ(colour(), QColor(0, 255, 0));
  f.recordWindow->BlinkTimerFired();
  EXPECT_EQ(colour(), QColor(255, 0, 255));
}

}  // namespace

namespace {

TEST(RecordWindow, EnterPressesTheFocusedCloseButton) {
  LauncherFixture f;
  f.StartUp();
  bool closedByEnter = false;
  WhileOpen(
      f, [&] { f.Button("RecordsButton")->click(); },
      [&] {
        auto* close = f.recordWindow->findChild<QPushButton*>("CloseButton");
        close->setFocus();
        QTest::keyClick(close, Qt::Key_Return);
        // Read before WhileOpen presses the button itself, so only the Enter key can have closed
        // the window.
        closedByEnter = !f.recordWindow->isVisible();
      });
  EXPECT_TRUE(closedByEnter);
}

}  // namespace
