#pragma once

#include <cstdint>
#include <string>

class DataFiles;
struct SoundSystem;

// Music cues: 0 stops all music, 1 the stage track, 2 the boss track from
// where it stands, 3 the clear fanfare, 4 the launcher track. Never fails.
void PlayMusic(SoundSystem& sound, const DataFiles& files, int32_t cue);

// Launcher start: opens "boss.mid" in MediaPlayer1 and leaves it stopped at
// its start. Returns the player's error text, empty when it is loaded.
std::string LoadBossMusic(SoundSystem& sound, const DataFiles& files);

// Pass start: the boss track goes back to its beginning.
void RewindBossMusic(SoundSystem& sound);

// The last final target has fallen: the track player is closed and the boss
// track stopped directly, whatever the cue state. The caller pumps the
// message queue once afterwards, as the finale does.
void StopMusicForFinale(SoundSystem& sound);

// The music files, opened by full path in the game folder.
inline constexpr const char* kLauncherTrack = "start.mid";
inline constexpr const char* kStageTrack = "tessara.mid";
inline constexpr const char* kClearTrack = "clear.mid";
inline constexpr const char* kBossTrack = "boss.mid";
