/*
 * Mounts a folder on the server and swaps the content policy on answers under its path. The file
 * types are set for the whole server, even when the mount then fails.
 */
#include "ranking/web_edition.h"

#include <httplib.h>

#include <utility>

#include "ranking/watch_links.h"

namespace {

constexpr std::pair<const char*, const char*> kTypes[] = {
    {"wasm", "application/wasm"},
    {"opus", "audio/ogg"},
    {"bmp", "image/bmp"},
    {"json", "application/json"},
    {"wav", "audio/wav"},
    {"mid", "audio/midi"},
    {"txt", "text/plain"},
    {"ini", "text/plain"},
    {"pal", "application/octet-stream"},
    {"x68", "application/octet-stream"},
};

// The page fetches its data from the service itself and compiles its core;
// nothing else is allowed, as everywhere else on the service.
constexpr const char* kPlayPolicy =
    "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; "
    "img-src 'self'; media-src 'self'; connect-src 'self'; form-action 'self'; "
    "frame-ancestors 'none'";

}  // namespace

bool ServeWebEdition(httplib::Server& http, const std::string& folder) {
  for (const auto& [extension, type] : kTypes) {
    http.set_file_extension_and_mimetype_mapping(extension, type);
  }
  std::string mount(kWebEditionPath);
  // The mount point is "/play", without the slash that the handler below tests for.
  mount.pop_back();
  if (!http.set_mount_point(mount, folder)) return false;
  http.set_post_routing_handler([](const httplib::Request& req, httplib::Response& res) {
    if (!req.path.starts_with(kWebEditionPath)) return;
    // set_header adds beside a header of the same name, and browsers enforce every policy they
    // receive, so the earlier one must go first.
    res.headers.erase("Content-Security-Policy");
    res.set_header("Content-Security-Policy", kPlayPolicy);
  });
  return true;
}
