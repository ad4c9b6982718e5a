#include "platform/soundfont_loading.h"

#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

#include <mutex>
#include <optional>

#include "platform/soundfont_subset.h"

namespace {

// FluidSynth reads a soundfont's samples in an OpenMP team as large as the
// processor when it reads them all at once; one thread reads a cut as fast,
// and leaves no idle team (and its memory) behind. The team's size is the
// calling thread's own setting.
void ReadOnThisThreadOnly() {
  using SetThreads = void (*)(int);
  static const auto set = reinterpret_cast<SetThreads>(dlsym(RTLD_DEFAULT, "omp_set_num_threads"));
  if (set != nullptr) set(1);
}

// A synth of one voice beside a player's, to read a cut into or free one
// with: a soundfont a loader made is freed only by a synth holding it.
struct SideSynth {
  SideSynth() : settings(new_fluid_settings()) {
    fluid_settings_setint(settings, "synth.polyphony", 1);
    synth = new_fluid_synth(settings);
  }
  ~SideSynth() {
    if (synth != nullptr) delete_fluid_synth(synth);
    delete_fluid_settings(settings);
  }
  SideSynth(const SideSynth&) = delete;
  SideSynth& operator=(const SideSynth&) = delete;
  fluid_settings_t* settings;
  fluid_synth_t* synth;
};

}  // namespace

std::vector<uint8_t> CutForTrack(const std::string& soundfont, const std::string& track, int rate) {
  const std::optional<PlayedNotes> notes = NotesOfTracks({track}, rate);
  std::string error;
  return notes ? SubsetSoundfont(soundfont, *notes, error) : std::vector<uint8_t>{};
}

int LoadFromMemory(fluid_settings_t* settings, fluid_synth_t* synth,
                   const std::vector<uint8_t>& bytes) {
  const int fd = bytes.empty() ? -1 : memfd_create("tessara-soundfont", MFD_CLOEXEC);
  if (fd < 0) return FLUID_FAILED;
  size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
    if (n <= 0) break;
    written += static_cast<size_t>(n);
  }
  fluid_settings_setint(settings, "synth.dynamic-sample-loading", 0);
  ReadOnThisThreadOnly();
  const std::string path = "/proc/self/fd/" + std::to_string(fd);
  const int id =
      written == bytes.size() ? fluid_synth_sfload(synth, path.c_str(), 0) : FLUID_FAILED;
  close(fd);
  return id;
}

fluid_sfont_t* ReadAside(const std::vector<uint8_t>& bytes) {
  SideSynth side;
  if (side.synth == nullptr) return nullptr;
  // One reading at a time: FluidSynth keeps one sample cache for the whole
  // process, and both players' workers may read at a cue.
  static std::mutex reading;
  std::unique_lock<std::mutex> guard(reading);
  const int id = LoadFromMemory(side.settings, side.synth, bytes);
  guard.unlock();
  fluid_sfont_t* font = id == FLUID_FAILED ? nullptr : fluid_synth_get_sfont_by_id(side.synth, id);
  if (font != nullptr) fluid_synth_remove_sfont(side.synth, font);
  return font;
}

void DiscardCut(fluid_sfont_t* font) {
  if (font == nullptr) return;
  SideSynth side;
  if (side.synth != nullptr) fluid_synth_add_sfont(side.synth, font);
}

int LoadWhole(fluid_settings_t* settings, fluid_synth_t* synth, const std::string& soundfont,
              bool allSamples) {
  fluid_settings_setint(settings, "synth.dynamic-sample-loading", allSamples ? 0 : 1);
  return fluid_synth_sfload(synth, soundfont.c_str(), 0);
}
