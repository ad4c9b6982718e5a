/*
 * Loads the video plugin with dlopen and forwards the encoder's calls to the backend object it
 * creates. The outcome of the search, an entry point or an error text, sits in a function-local
 * static that the availability check and Open share. Open comes before adding frames or sound and
 * before finishing, since it creates the backend they use.
 */
#include "platform/video_encoder.h"

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "ports/user_folder.h"

#ifndef TESSARA_VIDEO_PLUGIN_DIR
#error \
    "TESSARA_VIDEO_PLUGIN_DIR (the plugin's folder from the installed program's) comes from the build"
#endif

namespace {

// Where the plugin may be: named by TESSARA_VIDEO_PLUGIN (for programs that
// live outside the game folder, such as the tests), else beside the program
// (the build's copy) or in the library folder of the installed program.
std::vector<std::string> PluginCandidates() {
  const char* named = std::getenv("TESSARA_VIDEO_PLUGIN");
  // An empty variable counts as unset. A named path is the only candidate, so a wrong one does not
  // fall back to the installed plugin.
  if (named && named[0] != '\0') return {named};
  const std::filesystem::path program = FindProgramDir();
  if (program.empty()) return {};
  return {(program / kVideoPluginFile).string(),
          (program / TESSARA_VIDEO_PLUGIN_DIR / kVideoPluginFile).lexically_normal().string()};
}

struct Plugin {
  NewVideoEncoderFunction create = nullptr;
  std::string error;
};

Plugin LoadPlugin() {
  Plugin plugin;
  const std::vector<std::string> candidates = PluginCandidates();
  std::string looked;
  for (const std::string& path : candidates) {
    looked += (looked.empty() ? "" : ", ") + path;
    // The first candidate that exists decides: if it fails to load, its error is reported and
    // later ones are not tried.
    if (!std::filesystem::exists(path)) continue;
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    void* entry = handle ? dlsym(handle, kVideoPluginEntry) : nullptr;
    if (entry) {
      plugin.create = reinterpret_cast<NewVideoEncoderFunction>(entry);
      return plugin;
    }
    plugin.error = std::string("the video plugin cannot be loaded: ") + dlerror();
    return plugin;
  }
  plugin.error = std::string("video export needs the plugin ") + kVideoPluginFile +
                 ", which is not installed (looked for " + looked + ")";
  return plugin;
}

const Plugin& ThePlugin() {
  // A failed search is kept too, so a plugin installed later is found only after a restart.
  static const Plugin plugin = LoadPlugin();
  return plugin;
}

}  // namespace

bool KnownVideoExtension(const std::string& outFile) {
  return VideoContainerIndex(outFile) >= 0;
}

bool VideoPluginAvailable(std::string& error) {
  error = ThePlugin().error;
  return ThePlugin().create != nullptr;
}

VideoEncoder::VideoEncoder() = default;
VideoEncoder::~VideoEncoder() = default;

bool VideoEncoder::Open(const VideoSettings& settings, std::string& error) {
  if (!VideoPluginAvailable(error)) return false;
  // Set before the backend opens, so that after a failed open OutputFailed can still ask it.
  backend_.reset(ThePlugin().create());
  return backend_->Open(settings, error);
}

bool VideoEncoder::AddFrame(const uint8_t* pixels, const PaletteEntry* palette,
                            std::string& error) {
  return backend_->AddFrame(pixels, palette, error);
}

bool VideoEncoder::AddSound(const int16_t* samples, size_t frames, std::string& error) {
  return backend_->AddSound(samples, frames, error);
}

bool VideoEncoder::Finish(std::string& error) {
  return backend_->Finish(error);
}

bool VideoEncoder::OutputFailed() const {
  return backend_ && backend_->OutputFailed();
}
