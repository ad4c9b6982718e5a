#pragma once

#include <QString>
#include <string>

#include "records/ini_file.h"

// The launcher's texts are written in Japanese, the game's own language; an
// installed translation (Qt's .qm, context "Tessara") shows them in English.
// Texts without a translation stay as written.
inline constexpr const char* kUiContext = "Tessara";

QString UiText(const char* japanese);
QString UiText(const QString& japanese);

// The language of the launcher: "ja" or "en". tessara.ini's Language key
// (ja or en) wins; without one, an English locale (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG) gives English. Any other value keeps Japanese, with one
// line on standard error.
std::string ChooseLanguage(const IniValues& settings);

// Installs the English translation when `language` is "en"; false when it is
// Japanese or the translation is missing.
bool InstallLanguage(const std::string& language);
