#include "platform/fluid_midi_player.h"

#include <fluidsynth.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "audio/midi_file.h"
#include "audio/music_mix.h"
#include "platform/library_noise.h"
#include "platform/soundfont_loading.h"
#include "platform/soundfont_subset.h"

namespace {

// MIDI channels.
constexpr int kChannels = 16;
constexpr int kPolyphony = 128;
// Frames rendered per synth call; the audio callback may ask for more.
constexpr int kRenderChunk = 512;
// The music's level inside the synth; the master bus sets the real one.
constexpr double kSynthGain = 0.5;
// The reverb's tail after the last voice has ended.
constexpr int kTailMs = 2500;
// A fade ends on the first bar line, else beat, this far ahead or further...
constexpr double kFadeShortestSeconds = 0.5;
// ...and never later than this.
constexpr double kFadeLongestSeconds = 1.0;
// The DC blocker's pole: a first-order high-pass near 5 Hz, far under the bass.
constexpr double kDcCornerHz = 5.0;

bool IsSetting(const MidiMessage& m) {
  const int kind = m.status & 0xF0;
  return kind == 0xB0 || kind == 0xC0 || kind == 0xE0;
}

// The first multiple of `period` at least `shortest` frames after `position`.
double NextLine(double position, double period, double shortest) {
  return period > 0 ? std::ceil((position + shortest) / period) * period - position : shortest;
}

void Send(fluid_synth_t* synth, const MidiMessage& m) {
  const int channel = m.status & 0x0F;
  switch (m.status & 0xF0) {
    case 0x80:
      fluid_synth_noteoff(synth, channel, m.data1);
      break;
    case 0x90:
      // A note-on with velocity 0 is MIDI's second way to write a note-off.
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
      // Joins two 7-bit halves, low one first: data1 0 and data2 64 give 8192, the centre, meaning
      // no bend.
      fluid_synth_pitch_bend(synth, channel, m.data1 | m.data2 << 7);
      break;
    default:
      break;
  }
}

}  // namespace

std::unique_ptr<FluidMidiPlayer> FluidMidiPlayer::Create(AudioLock& lock,
                                                         const std::string& soundfont,
                                                         int sampleRate, std::string& error,
                                                         FluidMidiPlayer* shareWith,
                                                         bool allSamples) {
  fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
  fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
  if (!LibraryNoiseWanted()) fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
  fluid_settings_t* settings = new_fluid_settings();
  fluid_settings_setnum(settings, "synth.sample-rate", sampleRate);
  fluid_settings_setnum(settings, "synth.gain", kSynthGain);
  // One thread: the audio thread renders; no worker pool to wake each block.
  fluid_settings_setint(settings, "synth.cpu-cores", 1);
  // Voices a player can sound at once: the music needs fewer than 100 (the
  // boss track on the General MIDI sets, through its releases); each voice
  // the synth keeps costs some 6 kB.
  fluid_settings_setint(settings, "synth.polyphony", allSamples ? 256 : kPolyphony);
  fluid_synth_t* synth = new_fluid_synth(settings);
  fluid_sfont_t* borrowed =
      shareWith != nullptr ? fluid_synth_get_sfont(shareWith->synth_, 0) : nullptr;
  // No channel gets an instrument until a track chooses its own: the synth's
  // default piano and drum kit would otherwise be read, some 11 MB of samples
  // with the larger soundfont, and held while the launcher waits. Adding a
  // soundfont resets every channel's program, so they are unset before.
  if (synth != nullptr)
    for (int channel = 0; channel < kChannels; ++channel) fluid_synth_unset_program(synth, channel);
  // Each track gets the soundfont cut down to the zones its notes fall in (a
  // few megabytes, and the description of every other instrument left out),
  // made when it is about to play. A soundfont that cannot be cut so, no
  // zones at all of it, is read whole.
  int font = FLUID_FAILED;
  bool cuts = false;
  if (synth != nullptr && borrowed != nullptr) {
    font = fluid_synth_add_sfont(synth, borrowed);
  } else if (synth != nullptr) {
    std::string ignored;
    if (!allSamples)
      font = LoadFromMemory(settings, synth, SubsetSoundfont(soundfont, {}, ignored));
    cuts = font != FLUID_FAILED;
    if (!cuts) font = LoadWhole(settings, synth, soundfont, allSamples);
  }
  if (font == FLUID_FAILED) {
    error = "cannot load the soundfont " + soundfont;
    if (synth != nullptr) delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    return nullptr;
  }
  auto player = std::unique_ptr<FluidMidiPlayer>(
      new FluidMidiPlayer(lock, settings, synth, sampleRate, soundfont));
  player->borrowed_ = borrowed;
  player->cuts_ = cuts;
  player->font_ = font;
  return player;
}

// A player that plays cuts of the soundfont has a cut of its own; otherwise
// the boss player plays the track player's soundfont.
void CreateMusicPlayers(AudioLock& lock, const std::string& soundfont, int rate,
                        std::unique_ptr<RenderedMidiPlayer>& track,
                        std::unique_ptr<RenderedMidiPlayer>& boss, std::string& error,
                        bool background) {
  error = soundfont.empty() ? "no General MIDI soundfont found" : "";
  if (!error.empty()) return;
  std::unique_ptr<FluidMidiPlayer> first = FluidMidiPlayer::Create(lock, soundfont, rate, error);
  if (first)
    boss = FluidMidiPlayer::Create(lock, soundfont, rate, error,
                                   first->CutsPerTrack() ? nullptr : first.get());
  if (!boss) return;
  if (background) {
    first->CutInBackground();
    static_cast<FluidMidiPlayer&>(*boss).CutInBackground();
  }
  track = std::move(first);
}

FluidMidiPlayer::FluidMidiPlayer(AudioLock& lock, fluid_settings_t* settings, fluid_synth_t* synth,
                                 int rate, std::string soundfont)
    : lock_(lock),
      settings_(settings),
      synth_(synth),
      soundfont_(std::move(soundfont)),
      rate_(rate),
      dcPole_(static_cast<float>(std::exp(-2.0 * 3.141592653589793 * kDcCornerHz / rate))),
      tailFrames_(rate / 1000 * kTailMs),
      left_(kRenderChunk),
      right_(kRenderChunk) {}

FluidMidiPlayer::~FluidMidiPlayer() {
  WaitForCut();
  DiscardCut(madeCut_);
  // A borrowed soundfont stays with the player that loaded it.
  if (borrowed_ != nullptr) fluid_synth_remove_sfont(synth_, borrowed_);
  delete_fluid_synth(synth_);
  delete_fluid_settings(settings_);
}

std::string FluidMidiPlayer::Open(const std::string& path) {
  MidiSequence sequence;
  const std::string error = LoadMidiFile(path, rate_, sequence);
  if (!error.empty()) return error;
  const TrackMix mix = MixOfTrack(path, soundfont_);
  AudioLockGuard guard(lock_);
  ending_ = Ending::None;
  mix_ = mix;
  sequence_ = std::move(sequence);
  ResetSynth(false);
  playWhenCut_ = false;
  if (cuts_ && path != cutFor_) DropCut();
  track_ = path;
  muted_ = false;
  open_ = true;
  playing_ = false;
  position_ = 0;
  next_ = 0;
  return {};
}

void FluidMidiPlayer::Play() {
  if (background_)
    StartCut();
  else
    PrepareCut();
  AudioLockGuard guard(lock_);
  if (ending_ != Ending::None) FinishEnding(true);
  if (!cutting_.empty()) TakeCut();
  playWhenCut_ = open_ && cutting_ == track_;
  if (!playWhenCut_) StartPlaying();
}

void FluidMidiPlayer::StartPlaying() {
  if (instrumentsDue_) SelectInstruments(true);
  muted_ = false;
  playing_ = open_ && position_ < sequence_.endFrame;
}

void FluidMidiPlayer::Stop() {
  AudioLockGuard guard(lock_);
  playWhenCut_ = false;
  if (BeginEnding(false)) return;
  if (playing_) Release();
  playing_ = false;
}

// With cuts, a track rewound to wait (the boss's, at each pass start) gets
// its cut only when it plays: the stage holds the stage track's alone.
void FluidMidiPlayer::SeekToStart() {
  AudioLockGuard guard(lock_);
  playWhenCut_ = false;
  if (ending_ != Ending::None) FinishEnding(true);
  if (!open_) return;
  if (instrumentsDue_ && (!cuts_ || cutFor_ == track_)) SelectInstruments(true);
  Release();
  playing_ = false;
  position_ = 0;
  next_ = 0;
}

void FluidMidiPlayer::Close() {
  AudioLockGuard guard(lock_);
  playWhenCut_ = false;
  if (BeginEnding(true)) return;
  if (ending_ != Ending::None) {
    closeAfterEnding_ = true;
    return;
  }
  Release();
  Forget();
}

bool FluidMidiPlayer::IsPlaying() const {
  AudioLockGuard guard(lock_);
  return playing_ || playWhenCut_;
}

uint64_t FluidMidiPlayer::LengthFrames() const {
  AudioLockGuard guard(lock_);
  return open_ ? RepeatFrame() : 0;
}

int FluidMidiPlayer::FadeFramesLeft() const {
  AudioLockGuard guard(lock_);
  return ending_ == Ending::Fade ? fadeLeft_ : 0;
}

bool FluidMidiPlayer::InCoda() const {
  AudioLockGuard guard(lock_);
  return ending_ == Ending::Coda && codaStarted_;
}

// Game thread only, as Open, so the track cannot change meanwhile (the audio
// thread only forgets a faded one). The cut is made without the lock (it
// reads the soundfont file) and put in with it.
void FluidMidiPlayer::PrepareCut() {
  {
    AudioLockGuard guard(lock_);
    if (!cuts_ || !open_ || !instrumentsDue_ || track_ == cutFor_) return;
  }
  {
    fluid_sfont_t* cut = ReadAside(CutForTrack(soundfont_, track_, rate_));
    AudioLockGuard guard(lock_);
    InstallCut(cut);
  }
  // The cut's making and the last cut's samples leave megabytes free in the
  // heap, which would stay with the process.
  malloc_trim(0);
}

// The synth takes the cut over, and frees it with itself or when dropped.
// Cheap: the cut was read aside, so that the audio thread waits for little.
void FluidMidiPlayer::InstallCut(fluid_sfont_t* cut) {
  DropCut();
  font_ = cut != nullptr ? fluid_synth_add_sfont(synth_, cut) : FLUID_FAILED;
  cutFor_ = track_;
  // A track whose instruments cannot be known in advance: from here on the
  // whole soundfont, an instrument at a time.
  if (font_ == FLUID_FAILED) {
    DiscardCut(cut);
    cuts_ = false;
    font_ = LoadWhole(settings_, synth_, soundfont_, false);
  }
}

// Game thread only. One worker at a time: one still cutting for an earlier
// track (cues come seconds apart) is waited for, and what it made, wanted no
// longer, freed here.
void FluidMidiPlayer::StartCut() {
  {
    AudioLockGuard guard(lock_);
    if (!cuts_ || !open_ || !instrumentsDue_ || track_ == cutFor_ || cutting_ == track_) return;
  }
  WaitForCut();
  fluid_sfont_t* stale = nullptr;
  {
    AudioLockGuard guard(lock_);
    {
      std::lock_guard<std::mutex> made(madeMutex_);
      stale = std::exchange(madeCut_, nullptr);
      made_ = false;
    }
    cutting_ = track_;
    cutter_ = std::thread(&FluidMidiPlayer::MakeCut, this, track_);
  }
  DiscardCut(stale);
}

void FluidMidiPlayer::WaitForCut() {
  if (cutter_.joinable()) cutter_.join();
}

// The worker: touches nothing the audio lock guards.
void FluidMidiPlayer::MakeCut(std::string track) {
  fluid_sfont_t* cut = ReadAside(CutForTrack(soundfont_, track, rate_));
  {
    std::lock_guard<std::mutex> guard(madeMutex_);
    madeFor_ = std::move(track);
    madeCut_ = cut;
    made_ = true;
  }
  malloc_trim(0);
}

bool FluidMidiPlayer::CutWanted(const std::string& track) const {
  return cuts_ && open_ && track == track_ && track_ != cutFor_;
}

// Under the audio lock, on the audio thread or the game thread: the worker's
// cut goes in when it is ready and its track still open, and the track starts
// if it was asked to. The audio thread never waits for the worker, nor frees
// a cut wanted no longer: the next StartCut or the player's end does.
void FluidMidiPlayer::TakeCut() {
  fluid_sfont_t* cut = nullptr;
  {
    std::unique_lock<std::mutex> made(madeMutex_, std::try_to_lock);
    if (!made.owns_lock() || !made_ || !CutWanted(madeFor_)) return;
    made_ = false;
    cut = std::exchange(madeCut_, nullptr);
  }
  cutting_.clear();
  InstallCut(cut);
  if (playWhenCut_) StartPlaying();
  playWhenCut_ = false;
}

void FluidMidiPlayer::DropCut() {
  if (font_ != FLUID_FAILED) fluid_synth_sfunload(synth_, font_, 0);
  font_ = FLUID_FAILED;
  cutFor_.clear();
}

// A forgotten track's cut goes with it (after its fade, on the audio thread).
void FluidMidiPlayer::Forget() {
  if (cuts_) DropCut();
  sequence_ = {};
  open_ = playing_ = false;
  position_ = 0;
  next_ = 0;
}

// A channel the track plays gets its instrument (so its samples are read
// then, not by the audio thread at its first note); any other channel none,
// so the synth holds only what the track uses. Until `select`, no channel
// holds one: a track opened to wait (the boss's, at the launcher's start)
// holds nothing until it is rewound or played (with cuts, until it plays).
void FluidMidiPlayer::SelectInstruments(bool select) {
  int program[kChannels];
  bool sounds[kChannels] = {};
  std::fill(std::begin(program), std::end(program), -1);
  for (const MidiMessage& m : sequence_.messages) {
    const int channel = m.status & 0x0F;
    if ((m.status & 0xF0) == 0xC0 && program[channel] < 0) program[channel] = m.data1;
    if ((m.status & 0xF0) == 0x90) sounds[channel] = true;
  }
  for (int channel = 0; channel < kChannels; ++channel) {
    if (select && sounds[channel])
      fluid_synth_program_change(synth_, channel, std::max(program[channel], 0));
    else
      fluid_synth_unset_program(synth_, channel);
  }
  instrumentsDue_ = !select;
}

// Silences the synth and puts its channels back for the open track, without
// the synth's own reset: that would give every channel a piano again and,
// with samples read on demand, read the piano and then this track's
// instruments once more while the audio waits.
void FluidMidiPlayer::ResetSynth(bool select) {
  constexpr int kResetControllers = 121;
  fluid_synth_all_sounds_off(synth_, -1);
  for (int channel = 0; channel < kChannels; ++channel) {
    fluid_synth_cc(synth_, channel, kResetControllers, 0);
    fluid_synth_pitch_bend(synth_, channel, 8192);
  }
  SelectInstruments(select);
  fluid_synth_chorus_on(synth_, -1, mix_.chorusLevel > 0);
  fluid_synth_set_chorus_group_level(synth_, -1, mix_.chorusLevel);
  fluid_synth_set_reverb_group_level(synth_, -1, mix_.reverbLevel);
  gain_ = static_cast<float>(std::pow(10.0, mix_.gainDb / 20.0));
}

bool FluidMidiPlayer::BeginEnding(bool thenClose) {
  if (!playing_) return false;
  const auto at = static_cast<double>(position_);
  resumeAt_ = position_;
  closeAfterEnding_ = thenClose;
  playing_ = false;
  if (sequence_.codaFrame && position_ < *sequence_.codaFrame) {
    ending_ = Ending::Coda;
    codaStarted_ = false;
    codaAt_ = position_ + static_cast<uint64_t>(NextLine(at, sequence_.framesPerBeat, 0));
    return true;
  }
  const double shortest = kFadeShortestSeconds * rate_, longest = kFadeLongestSeconds * rate_;
  double length = NextLine(at, sequence_.framesPerBar, shortest);
  if (length > longest) length = std::min(NextLine(at, sequence_.framesPerBeat, shortest), longest);
  ending_ = Ending::Fade;
  fadeFrames_ = fadeLeft_ = std::max(1, static_cast<int>(length));
  return true;
}

// The ending is over (or cut short): the file is forgotten, or stands where
// a later Play resumes, with the settings it had there. `reset` silences
// the synth first (after a fade, or when cut short), and keeps the reverb's
// ring of what was faded out muted until the next Play; a coda rings on.
void FluidMidiPlayer::FinishEnding(bool reset) {
  ending_ = Ending::None;
  if (reset) {
    ResetSynth(true);
    muted_ = true;
  }
  if (closeAfterEnding_) {
    closeAfterEnding_ = false;
    Forget();
    return;
  }
  SeekTo(resumeAt_);
  for (size_t i = 0; i < next_; ++i)
    if (IsSetting(sequence_.messages[i])) Send(synth_, sequence_.messages[i]);
}

void FluidMidiPlayer::SeekTo(uint64_t frame) {
  const auto& messages = sequence_.messages;
  position_ = frame;
  next_ = static_cast<size_t>(
      std::lower_bound(messages.begin(), messages.end(), frame,
                       [](const MidiMessage& m, uint64_t at) { return m.frame < at; }) -
      messages.begin());
}

// Note-offs on every channel: the notes end through their own release.
void FluidMidiPlayer::Release() {
  fluid_synth_all_notes_off(synth_, -1);
}

uint64_t FluidMidiPlayer::RepeatFrame() const {
  const bool coda = ending_ == Ending::Coda && codaStarted_;
  return sequence_.codaFrame && !coda ? *sequence_.codaFrame : sequence_.endFrame;
}

bool FluidMidiPlayer::SendDue() {
  if (ending_ == Ending::Coda && !codaStarted_ && position_ >= codaAt_) {
    Release();
    SeekTo(*sequence_.codaFrame);
    codaStarted_ = true;
  }
  const auto& messages = sequence_.messages;
  while (next_ < messages.size() && messages[next_].frame <= position_)
    Send(synth_, messages[next_++]);
  if (position_ < RepeatFrame()) return true;
  if (sequence_.loopFrame && !(ending_ == Ending::Coda && codaStarted_)) {
    SeekTo(*sequence_.loopFrame);
    return SendDue();
  }
  playing_ = false;
  Release();
  if (ending_ == Ending::Coda) FinishEnding(false);
  return false;
}

int FluidMidiPlayer::FramesToNextChange(int wanted) const {
  uint64_t until = RepeatFrame();
  if (next_ < sequence_.messages.size()) until = std::min(until, sequence_.messages[next_].frame);
  if (ending_ == Ending::Coda && !codaStarted_) until = std::min(until, codaAt_);
  return static_cast<int>(std::min<uint64_t>(static_cast<uint64_t>(wanted), until - position_));
}

void FluidMidiPlayer::RenderAdd(float* stereo, int frames) {
  if (!cutting_.empty()) TakeCut();
  for (int done = 0; done < frames;) {
    // A track plays on under its fade or into its coda.
    const bool advancing = (playing_ || ending_ != Ending::None) && SendDue();
    if (advancing || fluid_synth_get_active_voice_count(synth_) > 0)
      tailLeft_ = tailFrames_;
    else if (tailLeft_ <= 0)
      return;
    int count = std::min(kRenderChunk, frames - done);
    if (advancing) count = FramesToNextChange(count);
    const bool fading = ending_ == Ending::Fade;
    if (fading) count = std::min(count, fadeLeft_);
    fluid_synth_write_float(synth_, count, left_.data(), 0, 1, right_.data(), 0, 1);
    AddScaled(stereo + 2 * done, count, fading);
    done += count;
    if (advancing) position_ += static_cast<uint64_t>(count);
    tailLeft_ -= count;
    if (fading && (fadeLeft_ -= count) <= 0) FinishEnding(true);
  }
}

// Adds the rendered block at the track's gain, along the fade when there is
// one (a quadratic curve, so the ear hears an even fall), without DC.
void FluidMidiPlayer::AddScaled(float* stereo, int count, bool fading) {
  float* channels[2] = {left_.data(), right_.data()};
  for (int i = 0; i < count; ++i) {
    float gain = muted_ ? 0.0f : gain_;
    if (fading) {
      const float left = static_cast<float>(fadeLeft_ - i) / static_cast<float>(fadeFrames_);
      gain *= left * left;
    }
    for (int c = 0; c < 2; ++c) {
      const float x = channels[c][i];
      dcOut_[c] = x - dcIn_[c] + dcPole_ * dcOut_[c];
      dcIn_[c] = x;
      stereo[2 * i + c] += dcOut_[c] * gain;
    }
  }
}
