#include "platform/fluid_midi_player.h"

#include <algorithm>

#include "platform/library_noise.h"
#include "records/file_io.h"

namespace {

// Frames rendered per synth call; the audio callback may ask for more.
constexpr int kRenderChunk = 1024;
// Leaves headroom for the effects mixed on top.
constexpr double kSynthGain = 0.5;
// Far beyond any music file; a larger file is not music.
constexpr size_t kMaxMidiBytes = 16 * 1024 * 1024;

bool IsMidiFile(const std::vector<char>& bytes) {
  return bytes.size() >= 14 && bytes.size() <= kMaxMidiBytes &&
         std::string(bytes.begin(), bytes.begin() + 4) == "MThd";
}

}  // namespace

std::unique_ptr<FluidMidiPlayer> FluidMidiPlayer::Create(AudioLock& lock,
                                                         const std::string& soundfont,
                                                         int sampleRate, std::string& error) {
  fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
  fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
  if (!LibraryNoiseWanted()) fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
  fluid_settings_t* settings = new_fluid_settings();
  fluid_settings_setnum(settings, "synth.sample-rate", sampleRate);
  fluid_settings_setnum(settings, "synth.gain", kSynthGain);
  fluid_synth_t* synth = new_fluid_synth(settings);
  if (synth == nullptr || fluid_synth_sfload(synth, soundfont.c_str(), 1) == FLUID_FAILED) {
    error = "cannot load the soundfont " + soundfont;
    if (synth != nullptr) delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    return nullptr;
  }
  return std::unique_ptr<FluidMidiPlayer>(new FluidMidiPlayer(lock, settings, synth));
}

FluidMidiPlayer::FluidMidiPlayer(AudioLock& lock, fluid_settings_t* settings, fluid_synth_t* synth)
    : lock_(lock), settings_(settings), synth_(synth), left_(kRenderChunk), right_(kRenderChunk) {}

FluidMidiPlayer::~FluidMidiPlayer() {
  {
    AudioLockGuard guard(lock_);
    DropPlayer();
  }
  delete_fluid_synth(synth_);
  delete_fluid_settings(settings_);
}

std::string FluidMidiPlayer::Open(const std::string& path) {
  std::string file;
  const bool read = ReadWholeFile(path, kMaxMidiBytes, file) == ReadStatus::Ok;
  std::vector<char> bytes(file.begin(), file.end());
  if (!read || !IsMidiFile(bytes)) return "MIDI ファイルを開けません: " + path;
  AudioLockGuard guard(lock_);
  DropPlayer();
  file_ = std::move(bytes);
  LoadPlayer();
  return {};
}

void FluidMidiPlayer::Play() {
  AudioLockGuard guard(lock_);
  if (player_ != nullptr) fluid_player_play(player_);
}

// FluidSynth's stop keeps the position and lets the held notes ring out.
void FluidMidiPlayer::Stop() {
  AudioLockGuard guard(lock_);
  if (player_ != nullptr) fluid_player_stop(player_);
}

// A finished FluidSynth player cannot be sought back, so the file is loaded
// afresh: stopped at its start.
void FluidMidiPlayer::SeekToStart() {
  AudioLockGuard guard(lock_);
  if (player_ == nullptr) return;
  DropPlayer();
  LoadPlayer();
}

void FluidMidiPlayer::Close() {
  AudioLockGuard guard(lock_);
  DropPlayer();
  file_.clear();
}

bool FluidMidiPlayer::IsPlaying() const {
  AudioLockGuard guard(lock_);
  return Sounding();
}

// FluidSynth can report a file that ends with notes held as playing for ever:
// reaching the last tick counts as the end.
bool FluidMidiPlayer::Sounding() const {
  if (player_ == nullptr || fluid_player_get_status(player_) != FLUID_PLAYER_PLAYING) return false;
  const int total = fluid_player_get_total_ticks(player_);
  return total == 0 || fluid_player_get_current_tick(player_) < total;
}

void FluidMidiPlayer::RenderAdd(float* stereo, int frames) {
  if (player_ != nullptr && fluid_player_get_status(player_) == FLUID_PLAYER_PLAYING && !Sounding())
    fluid_player_stop(player_);  // releases what the file left held
  // An idle synth is skipped; it still renders while notes die away.
  if (!Sounding() && fluid_synth_get_active_voice_count(synth_) == 0) return;
  for (int done = 0; done < frames;) {
    const int count = std::min(kRenderChunk, frames - done);
    fluid_synth_write_float(synth_, count, left_.data(), 0, 1, right_.data(), 0, 1);
    for (int i = 0; i < count; ++i) {
      stereo[2 * (done + i)] += left_[i];
      stereo[2 * (done + i) + 1] += right_[i];
    }
    done += count;
  }
}

void FluidMidiPlayer::LoadPlayer() {
  player_ = new_fluid_player(synth_);
  if (player_ != nullptr) fluid_player_add_mem(player_, file_.data(), file_.size());
}

void FluidMidiPlayer::DropPlayer() {
  if (player_ == nullptr) return;
  fluid_player_stop(player_);
  delete_fluid_player(player_);
  player_ = nullptr;
  fluid_synth_all_notes_off(synth_, -1);
}
