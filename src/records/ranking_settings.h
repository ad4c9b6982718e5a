#pragma once

#include <string>

#include "records/ini_file.h"

// The addresses the ranking page points at, from "tessara.ini" in the game
// folder: lines "RankingEndpoint=URL" and "NewsPage=URL"; blank lines and
// lines starting with "#" or ";" are skipped. Missing keys keep the defaults,
// which lie under the reserved ".invalid" domain and so reach nobody.
struct RankingSettings {
  std::string RankingEndpoint = "https://ranking.tessara.invalid/cgi-bin/score.cgi";
  std::string NewsPage = "https://news.tessara.invalid/";
};

RankingSettings LoadRankingSettings(const std::string& fileName = "tessara.ini");
RankingSettings ReadRankingSettings(const IniValues& values);
