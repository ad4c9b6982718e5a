#pragma once

#include <cstdint>
#include <set>
#include <string>

// The service's SQLite database ("sqlite:PATH"), read from outside it.
int64_t CountRows(const std::string& url, const std::string& table);
// The column type and size of every kept trace, as "blob 10000".
std::multiset<std::string> StoredTraceKinds(const std::string& url);
