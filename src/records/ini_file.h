#pragma once

#include <map>
#include <string>

// The "Key=Value" lines of a settings file such as "tessara.ini". Blank lines,
// lines starting with "#" or ";" and lines without "=" are skipped; keys and
// values lose their surrounding blanks; a later line wins over an earlier one.
// A file that is missing, unreadable or larger than kIniFileLimit gives no values.
using IniValues = std::map<std::string, std::string>;

constexpr size_t kIniFileLimit = 64 * 1024;

IniValues ReadIniFile(const std::string& fileName);

// The shipped settings with the player's own file laid over them: every key
// the player's file sets wins, every other one comes from the shipped file.
// The same path twice reads the one file.
IniValues ReadLayeredIni(const std::string& shippedFile, const std::string& ownFile);

// The value of `key`, or `fallback` when the file does not set it.
std::string IniValue(const IniValues& values, const std::string& key, const std::string& fallback);

// The one line on standard error that says a value cannot be used and what is
// used instead: "tessara: tessara.ini: KEY=VALUE cannot be used; FALLBACK".
std::string IniWarning(const std::string& key, const std::string& value,
                       const std::string& fallback);
void WarnIniValue(const std::string& key, const std::string& value, const std::string& fallback);

// Sets each key of `changes` in the file, keeping every other line as it
// was: a key's existing lines get the new value, a new key goes at the end.
// A missing file is made. False, with the file untouched, when it cannot be
// written or is larger than kIniFileLimit.
bool WriteIniValues(const std::string& fileName, const IniValues& changes);
