#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Fixed-size game files opened by bare name in the game folder. Failures are
// reported by result only; the game never shows an error for its own files.

bool FileExists(const std::string& name);

// Reads at most `size` bytes into `buffer`; the bytes past what was read stay
// as they were. Returns the count read, or -1 when the file cannot be opened.
long ReadFileInto(const std::string& name, uint8_t* buffer, size_t size);

enum class WriteOpen {
  ExistingOnly,     // open for writing without truncation; fail when missing
  CreateIfMissing,  // the same, creating the file when it does not exist
};

// Writes `size` bytes from the start of the file, keeping any longer tail.
bool WriteFileFrom(const std::string& name, const uint8_t* data, size_t size, WriteOpen mode);
