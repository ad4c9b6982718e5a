#include "records/ranking_settings.h"

#include <fstream>

#include "records/text_util.h"

RankingSettings LoadRankingSettings(const std::string& fileName) {
  RankingSettings settings;
  std::ifstream in(fileName);
  std::string line;
  while (std::getline(in, line)) {
    line = TrimBlanks(line);
    const size_t equals = line.find('=');
    if (line.empty() || line[0] == '#' || line[0] == ';' || equals == std::string::npos) continue;
    const std::string key = TrimBlanks(line.substr(0, equals));
    const std::string value = TrimBlanks(line.substr(equals + 1));
    if (key == "RankingEndpoint") settings.RankingEndpoint = value;
    if (key == "NewsPage") settings.NewsPage = value;
  }
  return settings;
}
