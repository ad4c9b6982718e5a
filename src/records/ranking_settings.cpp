#include "records/ranking_settings.h"

#include "records/ini_file.h"

RankingSettings LoadRankingSettings(const std::string& fileName) {
  RankingSettings settings;
  const IniValues values = ReadIniFile(fileName);
  settings.RankingEndpoint = IniValue(values, "RankingEndpoint", settings.RankingEndpoint);
  settings.NewsPage = IniValue(values, "NewsPage", settings.NewsPage);
  return settings;
}
