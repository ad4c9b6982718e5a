/*
 * Looks the launcher's texts up in Qt's translations and settles which language applies.
 * ChooseLanguage gives "ja" or "en", and InstallLanguage loads a translator for "en" alone; with
 * none installed, UiText gives back the Japanese text.
 */
#include "frontend/ui_text.h"

#include <QCoreApplication>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>

#include "records/ini_file.h"
#include "records/text_util.h"

QString UiText(const char* japanese) {
  return QCoreApplication::translate(kUiContext, japanese);
}

QString UiText(const QString& japanese) {
  return UiText(japanese.toUtf8().constData());
}

namespace {

// The first of the locale variables that is set, as POSIX reads them.
std::string LocaleName() {
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    // A variable set to an empty text counts as unset, and the search moves on.
    if (value != nullptr && value[0] != '\0') return value;
  }
  return {};
}

}  // namespace

std::string ChooseLanguage(const IniValues& settings) {
  const std::string chosen = LowerAscii(IniValue(settings, "Language", ""));
  if (chosen == "ja" || chosen == "en") return chosen;
  if (!chosen.empty()) {
    // The value is the player's text: only printable ASCII reaches the terminal.
    std::string shown = chosen;
    for (char& c : shown) {
      if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7E) c = '?';
    }
    std::fprintf(stderr, "tessara: unknown Language=%s in tessara.ini (ja or en); Japanese it is\n",
                 shown.c_str());
    return "ja";
  }
  // Only the start of the name counts: "en_US.UTF-8" gives "en", while "C" or no locale at all
  // gives "ja".
  return LowerAscii(LocaleName()).rfind("en", 0) == 0 ? "en" : "ja";
}

bool InstallLanguage(const std::string& language) {
  if (language != "en") return false;
  // The application is the parent and keeps the translator alive, since installTranslator does not
  // take ownership.
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (!translator->load(QStringLiteral(":/i18n/tessara_en.qm"))) {
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}
