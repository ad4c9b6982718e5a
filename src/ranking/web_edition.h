#pragma once

#include <string>

namespace httplib {
class Server;
}

// Serves the web edition (the folder scripts/web.sh builds) under /play/:
// the types its files need, and for those files alone a content policy that
// lets its own scripts and its WebAssembly run. False when `folder` is no folder.
bool ServeWebEdition(httplib::Server& http, const std::string& folder);
