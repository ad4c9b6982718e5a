#include "platform/fluid_midi_player.h"

#include <fluidsynth.h>

#include <algorithm>

#include "audio/midi_file.h"
#include "platform/library_noise.h"

namespace {

// Frames rendered per synth call; the audio callback may ask for more.
constexpr int kRenderChunk = 512;
// The music's level inside the synth; the master bus sets the real one.
constexpr double kSynthGain = 0.5;
// The reverb's tail after the last voice has ended.
constexpr int kTailMs = 2500;

void Send(fluid_synth_t* synth, const MidiMessage& m) {
  const int channel = m.status & 0x0F;
  switch (m.status & 0xF0) {
    case 0x80:
      fluid_synth_noteoff(synth, channel, m.data1);
      break;
    case 0x90:
      if (m.data2 == 0)
        fluid_synth_noteoff(synth, channel, m.data1);
      else
        fluid_synth_noteon(synth, channel, m.data1, m.data2);
      break;
    case 0xA0:
      fluid_synth_key_pressure(synth, channel, m.data1, m.data2);
      break;
    case 0xB0:
      fluid_synth_cc(synth, channel, m.data1, m.data2);
      break;
    case 0xC0:
      fluid_synth_program_change(synth, channel, m.data1);
      break;
    case 0xD0:
      fluid_synth_channel_pressure(synth, channel, m.data1);
      break;
    case 0xE0:
      fluid_synth_pitch_bend(synth, channel, m.data1 | m.data2 << 7);
      break;
    default:
      break;
  }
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
  // One thread: the audio thread renders; no worker pool to wake each block.
  fluid_settings_setint(settings, "synth.cpu-cores", 1);
  fluid_synth_t* synth = new_fluid_synth(settings);
  if (synth == nullptr || fluid_synth_sfload(synth, soundfont.c_str(), 1) == FLUID_FAILED) {
    error = "cannot load the soundfont " + soundfont;
    if (synth != nullptr) delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    return nullptr;
  }
  return std::unique_ptr<FluidMidiPlayer>(new FluidMidiPlayer(lock, settings, synth, sampleRate));
}

void CreateMusicPlayers(AudioLock& lock, const std::string& soundfont, int rate,
                        std::unique_ptr<RenderedMidiPlayer>& track,
                        std::unique_ptr<RenderedMidiPlayer>& boss, std::string& error) {
  error = soundfont.empty() ? "no General MIDI soundfont found" : "";
  if (!error.empty()) return;
  track = FluidMidiPlayer::Create(lock, soundfont, rate, error);
  if (track) boss = FluidMidiPlayer::Create(lock, soundfont, rate, error);
  if (!boss) track.reset();
}

FluidMidiPlayer::FluidMidiPlayer(AudioLock& lock, fluid_settings_t* settings, fluid_synth_t* synth,
                                 int rate)
    : lock_(lock),
      settings_(settings),
      synth_(synth),
      tailFrames_(rate / 1000 * kTailMs),
      left_(kRenderChunk),
      right_(kRenderChunk) {}

FluidMidiPlayer::~FluidMidiPlayer() {
  delete_fluid_synth(synth_);
  delete_fluid_settings(settings_);
}

std::string FluidMidiPlayer::Open(const std::string& path) {
  MidiSequence sequence;
  double rate = 0;
  fluid_settings_getnum(settings_, "synth.sample-rate", &rate);
  std::string error = LoadMidiFile(path, static_cast<int>(rate), sequence);
  if (!error.empty()) return error;
  AudioLockGuard guard(lock_);
  Release();
  fluid_synth_system_reset(synth_);
  sequence_ = std::move(sequence);
  open_ = true;
  playing_ = false;
  position_ = 0;
  next_ = 0;
  return {};
}

void FluidMidiPlayer::Play() {
  AudioLockGuard guard(lock_);
  playing_ = open_ && position_ < sequence_.endFrame;
}

void FluidMidiPlayer::Stop() {
  AudioLockGuard guard(lock_);
  if (playing_) Release();
  playing_ = false;
}

void FluidMidiPlayer::SeekToStart() {
  AudioLockGuard guard(lock_);
  if (!open_) return;
  Release();
  playing_ = false;
  position_ = 0;
  next_ = 0;
}

void FluidMidiPlayer::Close() {
  AudioLockGuard guard(lock_);
  Release();
  sequence_ = {};
  open_ = playing_ = false;
  position_ = 0;
  next_ = 0;
}

bool FluidMidiPlayer::IsPlaying() const {
  AudioLockGuard guard(lock_);
  return playing_;
}

// Note-offs on every channel: the notes end through their own release.
void FluidMidiPlayer::Release() {
  fluid_synth_all_notes_off(synth_, -1);
}

void FluidMidiPlayer::SendDue() {
  const auto& messages = sequence_.messages;
  while (next_ < messages.size() && messages[next_].frame <= position_)
    Send(synth_, messages[next_++]);
  if (position_ < sequence_.endFrame) return;
  if (sequence_.loopFrame) {
    position_ = *sequence_.loopFrame;
    next_ = static_cast<size_t>(
        std::lower_bound(messages.begin(), messages.end(), position_,
                         [](const MidiMessage& m, uint64_t frame) { return m.frame < frame; }) -
        messages.begin());
    SendDue();
    return;
  }
  playing_ = false;
  Release();
}

int FluidMidiPlayer::FramesToNextChange(int wanted) const {
  uint64_t until = sequence_.endFrame;
  if (next_ < sequence_.messages.size()) until = std::min(until, sequence_.messages[next_].frame);
  return static_cast<int>(std::min<uint64_t>(static_cast<uint64_t>(wanted), until - position_));
}

void FluidMidiPlayer::RenderAdd(float* stereo, int frames) {
  for (int done = 0; done < frames;) {
    if (playing_) SendDue();
    if (playing_ || fluid_synth_get_active_voice_count(synth_) > 0)
      tailLeft_ = tailFrames_;
    else if (tailLeft_ <= 0)
      return;
    int count = std::min(kRenderChunk, frames - done);
    if (playing_) count = FramesToNextChange(count);
    fluid_synth_write_float(synth_, count, left_.data(), 0, 1, right_.data(), 0, 1);
    for (int i = 0; i < count; ++i) {
      stereo[2 * (done + i)] += left_[static_cast<size_t>(i)];
      stereo[2 * (done + i) + 1] += right_[static_cast<size_t>(i)];
    }
    done += count;
    if (playing_) position_ += static_cast<uint64_t>(count);
    tailLeft_ -= count;
  }
}
