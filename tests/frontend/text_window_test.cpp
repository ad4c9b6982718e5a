#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QPlainTextEdit>
#include <QTextLayout>
#include <QTranslator>
#include <algorithm>
#include <filesystem>
#include <functional>

#include "frontend/frontend_fixture.h"
#include "frontend/qtest.h"
#include "frontend/text_file.h"
#include "records/cp932.h"
#include "support/test_support.h"

namespace {

QString MemoText(LauncherFixture& f) {
  return f.textWindow->findChild<QPlainTextEdit*>("TextBox")->toPlainText();
}

TEST(TextWindow, EachTextButtonOpensItsFileAndReplacesTheLastOne) {
  LauncherFixture f;
  f.StartUp();
  const struct {
    const char* button;
    const char* heading;
  } cases[] = {
      {"StoryButton", "物　語"},
      {"ControlsButton", "操作説明"},
      {"MoreInfoButton", "その他の情報"},
      {"MakerButton", "ＴＩＶ　ＳＯＦＴ　より"},
  };
  for (const auto& c : cases) {
    f.Button(c.button)->click();
    EXPECT_TRUE(f.textWindow->isVisible()) << c.button;
    EXPECT_TRUE(MemoText(f).split('\n').first().contains(QString::fromUtf8(c.heading))) << c.button;
  }
  EXPECT_FALSE(MemoText(f).contains(QStringLiteral("物　語")));
  f.textWindow->findChild<QPushButton*>("CloseButton")->click();
  EXPECT_FALSE(f.textWindow->isVisible());
  // Escape closes it too, wherever its focus is.
  f.Button("StoryButton")->click();
  ASSERT_TRUE(f.textWindow->isVisible());
  QTest::keyClick(f.textWindow->findChild<QPlainTextEdit*>("TextBox"), Qt::Key_Escape);
  EXPECT_FALSE(f.textWindow->isVisible());
}

TEST(TextWindow, AMissingTextFileIsReportedAndNoWindowOpens) {
  LauncherFixture f;
  f.StartUp();
  // Drops messages from start-up, so that the count below covers this click alone.
  f.host.messages.clear();
  std::filesystem::remove(f.Path("sousa.txt"));
  f.Button("ControlsButton")->click();
  ASSERT_EQ(f.host.messages.size(), 1u);
  EXPECT_EQ(f.host.messages[0], "ファイル \"sousa.txt\" を開けません。");
  EXPECT_FALSE(f.textWindow->isVisible());
}

// True when the reader turned the file down as one it cannot open, within
// bounds of memory and time.
bool TurnedDownInTime(const std::string& path) {
  return HoldsInBoundedChild([&] { return !ReadTextFile(path).opened; });
}

TEST(TextFiles, OnlyARegularFileOfBoundedSizeIsRead) {
  const std::string dir = MakeTempDir();
  const struct {
    const char* what;
    std::function<void(const std::string&)> make;
  } cases[] = {
      {"FIFO", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }},
      {"link to /dev/zero",
       [](const std::string& p) { std::filesystem::create_symlink("/dev/zero", p); }},
      {"3 GB sparse file",
       [](const std::string& p) {
         WriteBytes(p, {'x'});
         std::filesystem::resize_file(p, 3ull << 30);
       }},
  };
  for (const auto& c : cases) {
    const std::string path = dir + "/readme.txt";
    std::filesystem::remove(path);
    c.make(path);
    EXPECT_TRUE(TurnedDownInTime(path)) << c.what;
  }
  WriteBytes(dir + "/small.txt", {'a', '\r', '\n'});
  EXPECT_TRUE(ReadTextFile(dir + "/small.txt").opened);
}

TEST(TextWindow, HasNoCloseBoxAndKeepsWhereThePlayerLeftIt) {
  LauncherFixture f;
  EXPECT_FALSE(f.textWindow->windowFlags().testFlag(Qt::WindowCloseButtonHint));
  EXPECT_EQ(f.textWindow->size(), QSize(588, 405));
  f.textWindow->ShowLines({QStringLiteral("一行目")});
  f.textWindow->move(7, 9);
  f.textWindow->hide();
  f.textWindow->ShowLines({QStringLiteral("二行目")});
  EXPECT_EQ(f.textWindow->pos(), QPoint(7, 9));
}

// The build ships each text as CP932 with CR LF, line for line the UTF-8 source.
TEST(TextFiles, AreShippedInCp932WithCrLf) {
  for (const char* name : {"readme.txt", "sousa.txt", "sonota.txt", "tiv.txt"}) {
    const std::vector<unsigned char> shipped = ReadBytes(GameFile(name));
    const std::vector<unsigned char> source =
        ReadBytes(std::string(TESSARA_SOURCE_DIR) + "/data/texts/" + name);
    ASSERT_FALSE(shipped.empty()) << name;
    std::string text = Utf8FromCp932(std::string(shipped.begin(), shipped.end()));
    // The first LF must come right after the first CR: in "ab\r\ncd" they are at 3 and 2. A text
    // without CR LF fails too, because npos + 1 wraps around to 0.
    EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1) << name;
    std::string unix;
    for (char c : text) {
      if (c != '\r') unix += c;
    }
    // With the CRs taken out, the decoded text must equal the UTF-8 source byte for byte, so a
    // character lost in the conversion shows up here.
    EXPECT_EQ(unix, std::string(source.begin(), source.end())) << name;
    // Equal counts carry the check on line ends beyond the first line.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\r'),
              std::count(text.begin(), text.end(), '\n'))
        << name;
  }
}

}  // namespace

namespace {

// The rows a line takes in the box: laid out as the box lays out its own,
// in its font and wrap mode, on the width its viewport leaves for text.
int RowsOf(const QPlainTextEdit& box, const QString& line) {
  QTextLayout layout(line, box.font());
  layout.setTextOption(box.document()->defaultTextOption());
  const qreal width = box.viewport()->width() - 2 * box.document()->documentMargin();
  int rows = 0;
  layout.beginLayout();
  for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine()) {
    row.setLineWidth(width);
    ++rows;
  }
  layout.endLayout();
  return rows;
}

// Every line of each shipped text, as the text window shows it at its real
// size and default font, takes one row of the box: none is broken a second
// time by the box's own wrapping.
void ExpectNoLineWraps(const char* language) {
  LauncherFixture f;
  f.StartUp();
  for (const char* button : {"StoryButton", "ControlsButton", "MoreInfoButton", "MakerButton"}) {
    f.Button(button)->click();
    auto* box = f.textWindow->findChild<QPlainTextEdit*>("TextBox");
    QCoreApplication::processEvents();
    const QStringList lines = box->toPlainText().split(QLatin1Char('\n'));
    ASSERT_GT(lines.size(), 10) << language << " " << button;
    for (const QString& line : lines) {
      EXPECT_EQ(RowsOf(*box, line), 1) << language << " " << button << ": " << line.toStdString();
    }
  }
}

TEST(TextWindow, NoLineOfAnyTextIsWrappedInEitherLanguage) {
  ExpectNoLineWraps("ja");
  QTranslator english;
  ASSERT_TRUE(english.load(QStringLiteral(":/i18n/tessara_en.qm")));
  QCoreApplication::installTranslator(&english);
  ExpectNoLineWraps("en");
  QCoreApplication::removeTranslator(&english);
}

}  // namespace
