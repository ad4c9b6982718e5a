#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "audio/audio_lock.h"
#include "audio/midi_sequence.h"
#include "audio/music_mix.h"
#include "audio/rendered_midi_player.h"

// FluidSynth's handles, declared as its header declares them; only the .cpp sees FluidSynth.
typedef struct _fluid_hashtable_t fluid_settings_t;
typedef struct _fluid_synth_t fluid_synth_t;
typedef struct _fluid_sfont_t fluid_sfont_t;

// A MIDI file player on a FluidSynth synth of its own, rendered by the audio
// thread into the game's output. The file is parsed on the game thread when
// it is opened; the audio thread only sends its messages at their frames.
// Every call from the game thread holds the audio lock, so the synth never
// changes while it renders. A file with a "loop" marker repeats from there
// without a seam; any other file plays once.
//
// A track stopped or closed while it plays fades out towards its next bar
// line (at least half a second, at most one): its notes go on under the fade,
// so a cue in mid-bar ends the music on the music's own terms while the next
// track starts at once. A file with a "coda" marker after its loop plays its
// coda from the next beat instead. Each track gets its chorus, reverb and gain from the
// music's mix table for the soundfont, and the output is kept free of DC.
class FluidMidiPlayer : public RenderedMidiPlayer {
 public:
  // Null, with the reason in `error`, when the soundfont cannot be loaded.
  // With `shareWith`, the new player plays that player's soundfont instead of
  // loading it again (its instruments' descriptions alone take megabytes);
  // `shareWith` must then outlive it. A player cuts the soundfont down to
  // what each track it opens plays, and sounds as with all of the file's
  // samples read at once (`allSamples`, which reads them so); a soundfont or
  // track it cannot cut is read an instrument at a time.
  static std::unique_ptr<FluidMidiPlayer> Create(AudioLock& lock, const std::string& soundfont,
                                                 int sampleRate, std::string& error,
                                                 FluidMidiPlayer* shareWith = nullptr,
                                                 bool allSamples = false);
  // From here on a track's cut is made on a thread of its own, so that Play
  // returns at once; the track waits at its start and sounds from the first
  // render after the cut is in. For a player rendered by an audio thread, in
  // real time: rendered by hand, a track would start at whatever block the
  // cut happened to be ready for.
  void CutInBackground() { background_ = true; }
  // Until the cut being made, if any, is ready; the next render or Play puts
  // it in.
  void WaitForCut();
  ~FluidMidiPlayer() override;
  FluidMidiPlayer(const FluidMidiPlayer&) = delete;
  FluidMidiPlayer& operator=(const FluidMidiPlayer&) = delete;

  std::string Open(const std::string& path) override;
  void Play() override;
  // Keeps the position; the notes that sound are released and ring out.
  void Stop() override;
  void SeekToStart() override;
  void Close() override;
  bool IsPlaying() const override;

  // Adds `frames` stereo frames of this player's sound. Audio thread only.
  // Costs nothing once the last note and the reverb after it have died away.
  void RenderAdd(float* stereo, int frames) override;

  // The open file's length in frames (once through the repeated part), 0
  // when none is open.
  uint64_t LengthFrames() const;
  // True when it plays cuts of the soundfont, one for each track.
  bool CutsPerTrack() const { return cuts_; }
  // Frames of fade still to come, 0 when not fading.
  int FadeFramesLeft() const;
  // True while a stopped track plays its coda.
  bool InCoda() const;

 private:
  FluidMidiPlayer(AudioLock& lock, fluid_settings_t* settings, fluid_synth_t* synth, int rate,
                  std::string soundfont);
  // Sends the messages due, repeating the repeated part or moving into the
  // coda; false once the file has ended.
  bool SendDue();
  int FramesToNextChange(int wanted) const;
  // Where the file repeats from its loop (its end when it has no coda).
  uint64_t RepeatFrame() const;
  void Release();
  void SeekTo(uint64_t frame);
  // Starts the fade or the coda when the track sounds; false when it does not.
  bool BeginEnding(bool thenClose);
  void FinishEnding(bool reset);
  void Forget();
  // Loads the open track's cut of the soundfont before it first sounds.
  void PrepareCut();
  // The same, on the worker: StartCut begins it, TakeCut puts in what it made.
  void StartCut();
  void MakeCut(std::string track);
  void TakeCut();
  bool CutWanted(const std::string& track) const;
  void InstallCut(fluid_sfont_t* cut);
  void StartPlaying();
  void DropCut();
  void ResetSynth(bool select);
  void SelectInstruments(bool select);
  void AddScaled(float* stereo, int count, bool fading);

  AudioLock& lock_;
  fluid_settings_t* settings_;
  fluid_synth_t* synth_;
  fluid_sfont_t* borrowed_ = nullptr;  // another player's soundfont, not ours to free
  bool cuts_ = false;                  // the soundfont is loaded in cuts, one a track
  int font_;                           // the loaded soundfont's id
  std::string cutFor_;                 // the track the loaded cut was made for
  std::string track_;                  // the open track's file
  std::string soundfont_;
  int rate_;
  TrackMix mix_{};
  float gain_ = 1;  // the track's gain from the mix table
  float dcPole_;
  MidiSequence sequence_;
  bool open_ = false;
  bool playing_ = false;
  uint64_t position_ = 0;  // frames into the file
  size_t next_ = 0;        // the next message to send
  int tailFrames_;         // how long the reverb rings after the last voice
  int tailLeft_ = 0;
  // How a stopped or closed track ends: a fade, or its coda from the next
  // beat. Then it is forgotten, or a later Play resumes where it stopped.
  enum class Ending { None, Fade, Coda } ending_ = Ending::None;
  int fadeLeft_ = 0, fadeFrames_ = 0;
  uint64_t codaAt_ = 0;
  bool codaStarted_ = false;
  uint64_t resumeAt_ = 0;
  bool closeAfterEnding_ = false;
  bool muted_ = false;           // after a fade, until the next Play or Open
  bool instrumentsDue_ = false;  // opened, its instruments not chosen yet
  // Cuts made by the worker (game thread only, as are the calls that start it).
  bool background_ = false;
  std::thread cutter_;
  std::string cutting_;       // the track the worker cuts for, until put in
  bool playWhenCut_ = false;  // Play came while its cut was being made
  // What the worker hands over, under its own lock, never the audio lock:
  // the player may go while the audio lock is held.
  std::mutex madeMutex_;
  bool made_ = false;
  std::string madeFor_;
  fluid_sfont_t* madeCut_ = nullptr;  // null when it cannot be read
  // The DC blocker's state, per channel.
  float dcIn_[2] = {0, 0}, dcOut_[2] = {0, 0};
  std::vector<float> left_, right_;
};

// Both music players on the soundfont; neither, with the reason in `error`,
// when it cannot be loaded. With `background`, they make their cuts so.
void CreateMusicPlayers(AudioLock& lock, const std::string& soundfont, int rate,
                        std::unique_ptr<RenderedMidiPlayer>& track,
                        std::unique_ptr<RenderedMidiPlayer>& boss, std::string& error,
                        bool background = false);
