/*
 * Picks the mix settings of a music track by two name lookups: the soundfont selects a table, then
 * the track selects a row in it. Both lookups fall back to a first entry, so MixOfTrack has an
 * answer for unknown names too.
 */
#include "audio/music_mix.h"

#include <filesystem>
#include <system_error>

namespace {

struct TrackRow {
  const char* track;
  TrackMix mix;
};

struct SoundfontTable {
  const char* soundfont;  // the file's name, links followed
  // Fill all four rows in each table: a row left out would hold a null name, which MixOfTrack must
  // not compare.
  TrackRow rows[4];
};

// The first table is the default for tracks and soundfonts not listed.
const SoundfontTable kTables[] = {
    {"FluidR3_GM.sf2",
     {{"tessara.mid", {0.2, 0.25, 9.2}},
      {"boss.mid", {0.4, 0.25, 2.9}},
      {"clear.mid", {0.0, 0.3, 4.4}},
      {"start.mid", {0.6, 0.3, 6.0}}}},
    {"TimGM6mb.sf2",
     {{"tessara.mid", {0.2, 0.25, 10.9}},
      {"boss.mid", {0.4, 0.25, 4.9}},
      {"clear.mid", {0.0, 0.3, 6.1}},
      {"start.mid", {0.6, 0.3, 8.3}}}},
};

std::string FileName(const std::string& path, bool followLinks) {
  std::error_code error;
  std::filesystem::path resolved = path;
  if (followLinks) {
    // A link with a generic name thus finds the table of the soundfont it points to. If the path
    // can't be resolved, its own file name is used.
    const std::filesystem::path canonical = std::filesystem::canonical(path, error);
    if (!error) resolved = canonical;
  }
  return resolved.filename().string();
}

const SoundfontTable& TableOf(const std::string& soundfontPath) {
  const std::string name = FileName(soundfontPath, true);
  for (const SoundfontTable& table : kTables)
    if (name == table.soundfont) return table;
  return kTables[0];
}

}  // namespace

TrackMix MixOfTrack(const std::string& trackPath, const std::string& soundfontPath) {
  const SoundfontTable& table = TableOf(soundfontPath);
  const std::string track = FileName(trackPath, false);
  for (const TrackRow& row : table.rows)
    if (track == row.track) return row.mix;
  // An unlisted track takes the first row of the soundfont's own table, so the fallback still
  // suits that soundfont.
  return table.rows[0].mix;
}
