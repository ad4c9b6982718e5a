#pragma once

#include <cstdint>
#include <set>
#include <string>

// The service's SQLite database ("sqlite:PATH"), read from outside it.
int64_t CountRows(const std::string& url, const std::string& table);
// The name of every stored entry.
std::set<std::string> StoredNames(const std::string& url);
