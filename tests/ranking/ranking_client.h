#pragma once

#include <httplib.h>

#include <map>
#include <string>

// What a browser sends from the ranking page: fields as CP932 bytes, every
// byte but letters and digits escaped.
using FormFields = std::map<std::string, std::string>;

std::string EncodeForm(const FormFields& cp932Fields);

// A valid entry of the page for identifier `id`, name and message in UTF-8.
FormFields PageEntry(int score, const std::string& id, const std::string& name,
                     const std::string& message = "");

httplib::Result PostScore(httplib::Client& client, const FormFields& cp932Fields);
httplib::Result PostTrace(httplib::Client& client, const std::string& entryNo,
                          const std::string& traceBytes);

// The entry number a page of a taken entry names, or "".
std::string EntryNoOf(const std::string& page);
// A database in a fresh temporary folder.
std::string SqliteUrl();
// The row of the ranking JSON whose name is `name`, or "".
std::string RankingRow(const std::string& rankingJson, const std::string& name);
