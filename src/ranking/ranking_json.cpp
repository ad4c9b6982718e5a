/*
 * Builds the ranking's JSON by hand: numbers are written as they are, names and messages pass
 * through JsonString(), and ranks come from RankNumbers(), so they match the page's.
 */
#include "ranking/ranking_json.h"

#include <cstdio>

#include "ranking/ranking_pages.h"

std::string JsonString(const std::string& utf8) {
  std::string out = "\"";
  for (char c : utf8) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20 || c == '<' || c == '>' || c == '&') {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
      out += escaped;
    } else {
      // Bytes of multi-byte UTF-8 characters are 0x80 or above, so they pass unchanged.
      out += c;
    }
  }
  return out + "\"";
}

std::string RankingJson(const std::vector<RankedEntry>& top, const TraceLinks& links) {
  const std::vector<int> ranks = RankNumbers(top);
  std::string json = "{\"ranking\":[";
  for (size_t i = 0; i < top.size(); ++i) {
    const RankedEntry& e = top[i];
    if (i > 0) json += ",";
    json += "{\"rank\":" + std::to_string(ranks[i]) + ",\"entry\":" + std::to_string(e.entryNo) +
            ",\"name\":" + JsonString(e.name) + ",\"message\":" + JsonString(e.message) +
            ",\"score\":" + std::to_string(e.score) + ",\"date\":\"" +
            UtcText(e.enteredAt, "%Y-%m-%dT%H:%M:%SZ") +
            "\",\"verified\":" + (e.verified ? "true" : "false") + LinksJson(links, e) + "}";
  }
  return json + "]}\n";
}
