#include "audio/midi_file.h"

#include <cstdint>
#include <vector>

#include "ports/file_io.h"

namespace {

// Far beyond any music file; a larger file is not music.
constexpr size_t kMaxMidiBytes = 16 * 1024 * 1024;

}  // namespace

std::string LoadMidiFile(const std::string& path, int rate, MidiSequence& out) {
  std::string file;
  std::string error;
  MidiSequence sequence;
  if (ReadWholeFile(path, kMaxMidiBytes, file) != ReadStatus::Ok || file.empty() ||
      !ParseMidiFile(std::vector<uint8_t>(file.begin(), file.end()), rate, sequence, error))
    return "MIDI ファイルを開けません: " + path;
  out = std::move(sequence);
  return {};
}
