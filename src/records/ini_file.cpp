#include "records/ini_file.h"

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

}  // namespace

IniValues ReadIniFile(const std::string& fileName) {
  IniValues values;
  std::string text;
  if (!ReadBounded(fileName, text)) return values;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    line = TrimBlanks(line);
    const size_t equals = line.find('=');
    if (line.empty() || line[0] == '#' || line[0] == ';' || equals == std::string::npos) continue;
    values[TrimBlanks(line.substr(0, equals))] = TrimBlanks(line.substr(equals + 1));
  }
  return values;
}

std::string IniValue(const IniValues& values, const std::string& key, const std::string& fallback) {
  const auto found = values.find(key);
  return found == values.end() ? fallback : found->second;
}
