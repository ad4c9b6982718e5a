#pragma once

#include <array>
#include <cstdint>
#include <string>

struct World;
class WorldPort;

constexpr int kScriptLineSlots = 1000;  // lines 1..1000
constexpr int kScriptLineBytes = 40;    // only the first 40 bytes of a line are kept
constexpr const char* kStageScriptFile = "pattern.x68";
constexpr const char* kStageScriptBadText = "データに不正がありました。終了します。";

// Byte total of the lines of the shipped "pattern.x68" counted by LoadStageScript's
// rule (every line but the one at which the file ended). A changed script fails it.
constexpr int64_t kStageScriptTotal = 280982;

// The stage's spawn events as read from "pattern.x68" at start-up.
struct StageScript {
  std::array<std::string, kScriptLineSlots + 1> ScriptLines{};  // entry 0 unused
  int32_t ScriptLineCount = 0;
};

// Where a pass has got to in the script.
struct ScriptProgress {
  int32_t ScriptPos = 1;
  int32_t ScriptEnded = 0;
};

// Reads the file into the script lines; returns the byte total of the counted lines.
int64_t ReadStageScript(StageScript& script, const std::string& fileName);
// Start-up: reads "pattern.x68" and ends the game with a message when its total is wrong.
void LoadStageScript(World& w, WorldPort& out);
// Spawns every event of this frame; passes over older events, comments and markers.
void RunStageScript(World& w, WorldPort& out, int32_t frame);
// Turns one event into its enemy or formation.
void SpawnScripted(World& w, WorldPort& out, int32_t code, int32_t x, int32_t y, int32_t angle,
                   int32_t speed, int32_t mode);
// Reads a number field the way the script's columns are read (1-based first column).
int32_t ScriptNumber(const std::string& line, int firstColumn, int width);
