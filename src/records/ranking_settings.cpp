/*
 * Takes the page's two addresses from ini values and lets only http and https ones through. The
 * initialisers of RankingSettings serve as fallback both for a missing key and for a refused
 * value.
 */
#include "records/ranking_settings.h"

#include <algorithm>
#include <cstdio>

#include "records/text_util.h"

namespace {

// Only web addresses may go into the page: another scheme (javascript:,
// file:, data:) would run or open something else in the player's browser.
bool IsWebAddress(const std::string& address) {
  const std::string lower = LowerAscii(address);
  const bool web = lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0;
  return web && std::none_of(address.begin(), address.end(),
                             [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

std::string WebAddress(const IniValues& values, const std::string& key,
                       const std::string& fallback) {
  const std::string address = IniValue(values, key, fallback);
  // A missing key brings the fallback through this same test, so a fallback must itself be a web
  // address or the warning appears.
  if (IsWebAddress(address)) return address;
  std::fprintf(stderr, "tessara: %s in tessara.ini is not an http or https address; using %s\n",
               key.c_str(), fallback.c_str());
  return fallback;
}

}  // namespace

RankingSettings LoadRankingSettings(const std::string& fileName) {
  return ReadRankingSettings(ReadIniFile(fileName));
}

RankingSettings ReadRankingSettings(const IniValues& values) {
  RankingSettings settings;
  settings.RankingEndpoint = WebAddress(values, "RankingEndpoint", settings.RankingEndpoint);
  settings.NewsPage = WebAddress(values, "NewsPage", settings.NewsPage);
  return settings;
}
