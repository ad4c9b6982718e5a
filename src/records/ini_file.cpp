#include "records/ini_file.h"

#include <cstdio>
#include <sstream>
#include <string_view>

#include "ports/file_io.h"
#include "records/text_util.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The key of a "Key=Value" line, empty for blank, comment and other lines.
// Editors that save UTF-8 with a byte-order mark put it before the first key.
std::string LineKey(const std::string& rawLine) {
  const bool marked = rawLine.starts_with(kByteOrderMark);
  const std::string line = TrimBlanks(marked ? rawLine.substr(kByteOrderMark.size()) : rawLine);
  const size_t equals = line.find('=');
  if (line.empty() || line[0] == '#' || line[0] == ';' || equals == std::string::npos) return {};
  return TrimBlanks(line.substr(0, equals));
}

}  // namespace

IniValues ReadIniFile(const std::string& fileName) {
  IniValues values;
  std::string text;
  // A settings file is a few lines: anything larger is taken as damaged.
  if (ReadWholeFile(fileName, kIniFileLimit, text) != ReadStatus::Ok) return values;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    const std::string key = LineKey(line);
    if (!key.empty()) values[key] = TrimBlanks(line.substr(line.find('=') + 1));
  }
  return values;
}

IniValues ReadLayeredIni(const std::string& shippedFile, const std::string& ownFile) {
  IniValues values = ReadIniFile(shippedFile);
  if (ownFile == shippedFile) return values;
  for (auto& [key, value] : ReadIniFile(ownFile)) values[key] = std::move(value);
  return values;
}

bool WriteIniValues(const std::string& fileName, const IniValues& changes) {
  std::string text;
  const ReadStatus status = ReadWholeFile(fileName, kIniFileLimit, text);
  // A file too large to be a settings file, or one that is there but cannot
  // be read, is left alone rather than lost.
  if (status == ReadStatus::TooLarge || (status == ReadStatus::Missing && FileExists(fileName))) {
    return false;
  }
  std::istringstream lines(text);
  std::string written, line;
  IniValues missing = changes;
  while (std::getline(lines, line)) {
    const auto change = changes.find(LineKey(line));
    if (change == changes.end()) {
      written += line + "\n";
      continue;
    }
    const bool crlf = !line.empty() && line.back() == '\r';
    written += change->first + "=" + change->second + (crlf ? "\r\n" : "\n");
    missing.erase(change->first);
  }
  for (const auto& [key, value] : missing) written += key + "=" + value + "\n";
  return ReplaceFile(fileName, written);
}

std::string IniValue(const IniValues& values, const std::string& key, const std::string& fallback) {
  const auto found = values.find(key);
  return found == values.end() ? fallback : found->second;
}

std::string IniWarning(const std::string& key, const std::string& value,
                       const std::string& fallback) {
  return "tessara: tessara.ini: " + key + "=" + value + " cannot be used; " + fallback + "\n";
}

void WarnIniValue(const std::string& key, const std::string& value, const std::string& fallback) {
  std::fputs(IniWarning(key, value, fallback).c_str(), stderr);
}
