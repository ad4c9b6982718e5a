#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ranking/ranking_server.h"

// The command line of `tessara-ranking`.
struct ServiceOptions {
  std::string host = "127.0.0.1";
  int port = 8080;  // 0: any free port (the one bound is printed)
  std::string database = "sqlite:ranking.db";
  std::string gameDir;  // empty: the program's own folder
  std::string webDir;   // the web edition served under /play/; empty: none
  ServiceLimits limits;
  bool help = false;
};

extern const char* const kServiceUsage;

// Nothing, with a message in `error`, on a bad argument. A relative SQLite
// path is made absolute against the caller's folder.
std::optional<ServiceOptions> ParseServiceOptions(const std::vector<std::string>& args,
                                                  std::string& error);
