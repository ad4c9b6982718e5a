// The launcher's English: the compiled translation, the language choice, and
// every window still fitting its fixed size with its texts in either language.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTranslator>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

#include "frontend/frontend_fixture.h"
#include "frontend/qt_application.h"
#include "frontend/ui_text.h"
#include "records/messages.h"
#include "support/test_support.h"

namespace {

// The English translation for the life of the object.
class English {
 public:
  English() {
    EnsureApplication();
    loaded = translator_.load(QStringLiteral(":/i18n/tessara_en.qm"));
    if (loaded) QCoreApplication::installTranslator(&translator_);
  }
  ~English() { QCoreApplication::removeTranslator(&translator_); }
  bool loaded = false;

 private:
  QTranslator translator_;
};

// Every text of `window` lies inside its control, and every control inside
// the window, which keeps its fixed size.
void ExpectFits(QWidget* window, const QSize& size, const char* language) {
  SCOPED_TRACE(std::string(language) + " " + window->objectName().toStdString());
  EXPECT_EQ(window->size(), size);
  const QRect client(QPoint(0, 0), size);
  for (QWidget* widget : window->findChildren<QWidget*>()) {
    QString text;
    int room = widget->width();
    if (auto* label = qobject_cast<QLabel*>(widget)) {
      text = label->text();
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      text = button->text();
      // A check box or radio button also holds its indicator.
      if (qobject_cast<QPushButton*>(button) == nullptr) room = widget->width() - 16;
    }
    if (text.isEmpty()) continue;
    const std::string name = widget->objectName().toStdString();
    const int needed = widget->fontMetrics().boundingRect(QRect(), 0, text).width();
    EXPECT_LE(needed, room) << name << ": " << text.toStdString();
    const QRect placed(widget->mapTo(window, QPoint(0, 0)), widget->size());
    // The launcher's draw-rate label is centred over a panel wider than its text.
    if (name != "DrawRateLabel") {
      EXPECT_TRUE(client.contains(placed)) << name << ": " << text.toStdString();
    }
  }
}

void ExpectAllWindowsFit(const char* language) {
  LauncherFixture f;
  f.StartUp();
  ExpectFits(f.launcher.get(), QSize(518, 385), language);
  ExpectFits(f.textWindow.get(), QSize(588, 405), language);
  ExpectFits(f.recordWindow.get(), QSize(358, 273), language);
  ExpectFits(f.traceChooser.get(), QSize(496, 322), language);
}

TEST(English, TheTranslationIsBuiltIn) {
  English english;
  ASSERT_TRUE(english.loaded);
  EXPECT_EQ(UiText("閉じる"), QStringLiteral("Close"));
  EXPECT_EQ(UiText(messages::kRenameFailed), QStringLiteral("The name could not be changed."));
  EXPECT_EQ(UiText("sousa.txt"), QStringLiteral("sousa_en.txt"));
  // A text without a translation stays as it is.
  EXPECT_EQ(UiText("見たらだめ～っ！"), QStringLiteral("見たらだめ～っ！"));
}

TEST(English, EveryWindowFitsInJapaneseAndInEnglish) {
  ExpectAllWindowsFit("ja");
  English english;
  ASSERT_TRUE(english.loaded);
  ExpectAllWindowsFit("en");
}

TEST(English, TheLauncherShowsEnglishAndItsTextsInEnglish) {
  English english;
  LauncherFixture f;
  f.StartUp();
  EXPECT_EQ(f.Button("StartButton")->text(), QStringLiteral("Start Tessara"));
  f.Button("ControlsButton")->click();
  const QString text = f.textWindow->findChild<QPlainTextEdit*>("TextBox")->toPlainText();
  EXPECT_TRUE(text.startsWith(QStringLiteral("                  Tessara - Controls")));
  // Without its English version a text is shown in Japanese.
  std::filesystem::remove(f.Path("sousa_en.txt"));
  const size_t told = f.host.messages.size();
  f.Button("ControlsButton")->click();
  EXPECT_TRUE(f.textWindow->findChild<QPlainTextEdit*>("TextBox")->toPlainText().contains(
      QStringLiteral("操作説明")));
  EXPECT_EQ(f.host.messages.size(), told);
}

TEST(English, TheLanguageComesFromTheIniFileThenTheLocale) {
  const std::string folder = MakeTempDir();
  const std::string ini = folder + "/tessara.ini";
  const struct {
    const char* file;
    const char* lang;
    const char* chosen;
  } cases[] = {
      {"Language=en\n", "ja_JP.UTF-8", "en"},
      {"Language=ja\n", "en_GB.UTF-8", "ja"},
      {"Language = EN\n", "C", "en"},
      {"Language=fr\n", "en_US.UTF-8", "ja"},
      {"", "en_US.UTF-8", "en"},
      {"", "ja_JP.UTF-8", "ja"},
      {"", "C.UTF-8", "ja"},
      {"# Language=en\n", "de_DE", "ja"},
  };
  for (const auto& c : cases) {
    WriteBytes(ini, std::vector<unsigned char>(c.file, c.file + std::strlen(c.file)));
    unsetenv("LANGUAGE");
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    setenv("LANG", c.lang, 1);
    EXPECT_EQ(ChooseLanguage(ReadIniFile(ini)), c.chosen) << c.file << " " << c.lang;
  }
  setenv("LANGUAGE", "en_GB:en", 1);
  EXPECT_EQ(ChooseLanguage(ReadIniFile(folder + "/missing.ini")), "en");
  // An unknown value is named in one line, its odd bytes made harmless.
  WriteBytes(ini, {'L', 'a', 'n', 'g', 'u', 'a', 'g', 'e', '=', 'x', 0x1B, 'y', '\n'});
  testing::internal::CaptureStderr();
  EXPECT_EQ(ChooseLanguage(ReadIniFile(ini)), "ja");
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "tessara: unknown Language=x?y in tessara.ini (ja or en); Japanese it is\n");
  unsetenv("LANGUAGE");
}

}  // namespace
