#include "ranking/ranking_client.h"

#include <cstdio>
#include <regex>

#include "ranking/service_process.h"
#include "records/cp932.h"
#include "support/test_support.h"

std::string EncodeForm(const FormFields& cp932Fields) {
  const auto escape = [](const std::string& bytes) {
    std::string out;
    // Unsigned, because a negative char would print as eight hex digits: byte 0x82 has to give
    // %82.
    for (unsigned char c : bytes) {
      if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
        out += static_cast<char>(c);
      } else {
        char escaped[4];
        std::snprintf(escaped, sizeof escaped, "%%%02X", c);
        out += escaped;
      }
    }
    return out;
  };
  std::string body;
  for (const auto& [name, value] : cp932Fields) {
    if (!body.empty()) body += '&';
    body += escape(name) + "=" + escape(value);
  }
  return body;
}

FormFields PageEntry(int score, const std::string& id, const std::string& name,
                     const std::string& message) {
  // The code is made from this score and identifier, so changing either field afterwards makes the
  // entry invalid.
  return {{"name", Cp932FromUtf8(name)},
          {"msg", Cp932FromUtf8(message)},
          {"score", std::to_string(score)},
          {"code", PageCode(score, id)},
          {"id", id}};
}

httplib::Result PostScore(httplib::Client& client, const FormFields& cp932Fields) {
  return client.Post("/score", EncodeForm(cp932Fields), "application/x-www-form-urlencoded");
}

httplib::Result PostTrace(httplib::Client& client, const std::string& entryNo,
                          const std::string& traceBytes) {
  // An empty file name makes "entry" an ordinary form field, while "trace" goes as a file.
  const httplib::MultipartFormDataItems items = {
      {"entry", entryNo, "", ""},
      {"trace", traceBytes, "tr.dat", "application/octet-stream"},
  };
  return client.Post("/trace", items);
}

std::string EntryNoOf(const std::string& page) {
  std::smatch match;
  return std::regex_search(page, match, std::regex("登録番号 ([0-9]+) で")) ? match[1].str() : "";
}

std::string SqliteUrl() {
  return "sqlite:" + MakeTempDir() + "/ranking.db";
}

std::string RankingRow(const std::string& rankingJson, const std::string& name) {
  const size_t at = rankingJson.find("\"name\":\"" + name + "\"");
  return at == std::string::npos ? "" : rankingJson.substr(at, rankingJson.find('}', at) - at);
}
