#pragma once

#include <array>
#include <cstdint>

#include "records/replay_log.h"
#include "records/trace_channels.h"

// The replay block: the bytes 9001..9999 of a trace file (positions 18002..19999,
// which belong to no frame and which readers of the channels ignore). Byte 9000
// keeps the fire of frame 6000 in its high half; its low half stays 0.
constexpr int kBlockFirstByte = 9001;
constexpr int kBlockChecksumByte = 9996;  // CRC-32 of bytes 0..9995, little-endian
constexpr uint8_t kBlockVersion = 1;

enum class BlockStatus {
  Valid,
  Missing,      // no marker: a trace of the plain format
  BadChecksum,  // marked, but the file's checksum does not hold
  BadVersion,   // a version this game cannot read
  BadCounts,    // counts or values no pass can have
  BadKeys,      // a key press (or modifier set) the recorder never keeps
};

// Writes the log into the block bytes of a packed trace and seals the file
// with its checksum. A log too large for the block leaves the bytes 0 (a plain
// trace) and returns false.
bool WriteReplayBlock(const PassLog& log, std::array<uint8_t, kTraceFileBytes>& file);
BlockStatus ReadReplayBlock(const std::array<uint8_t, kTraceFileBytes>& file, PassLog& log);
// True for a whole valid block that a training play wrote.
bool IsTrainingTrace(const std::array<uint8_t, kTraceFileBytes>& file);
// A line for the player, in English like the rest of the command line.
const char* BlockStatusText(BlockStatus status);
