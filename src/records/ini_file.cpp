#include "records/ini_file.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "records/text_util.h"

namespace {

// Reads the whole file when it fits in the limit; a settings file is a few
// lines, so anything larger is taken as damaged rather than read into memory.
bool ReadBounded(const std::string& fileName, std::string& text) {
  std::ifstream in(fileName, std::ios::binary);
  if (!in) return false;
  text.resize(kIniFileLimit + 1);
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<size_t>(in.gcount()));
  return text.size() <= kIniFileLimit;
}

// The key of a "Key=Value" line, empty for blank, comment and other lines.
std::string LineKey(const std::string& rawLine) {
  const std::string line = TrimBlanks(rawLine);
  const size_t equals = line.find('=');
  if (line.empty() || line[0] == '#' || line[0] == ';' || equals == std::string::npos) return {};
  return TrimBlanks(line.substr(0, equals));
}

// The whole file is written beside the old one and then renamed over it, so
// a failed write never leaves half a settings file.
bool ReplaceFile(const std::string& fileName, const std::string& text) {
  const std::string temporary = fileName + ".new";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    out.flush();
    if (!out) {
      std::remove(temporary.c_str());
      return false;
    }
  }
  if (std::rename(temporary.c_str(), fileName.c_str()) == 0) return true;
  std::remove(temporary.c_str());
  return false;
}

}  // namespace

IniValues ReadIniFile(const std::string& fileName) {
  IniValues values;
  std::string text;
  if (!ReadBounded(fileName, text)) return values;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    const std::string key = LineKey(line);
    if (!key.empty()) values[key] = TrimBlanks(line.substr(line.find('=') + 1));
  }
  return values;
}

bool WriteIniValues(const std::string& fileName, const IniValues& changes) {
  std::string text;
  if (!ReadBounded(fileName, text)) {
    // A file too large to be a settings file, or one that exists but cannot
    // be read, is left alone rather than lost.
    std::error_code error;
    if (text.size() > kIniFileLimit || std::filesystem::exists(fileName, error) || error) {
      return false;
    }
    text.clear();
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
