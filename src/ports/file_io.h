#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// The game's one way to its files, opened by name (bare names are in the game
// folder). The operating-system side lives in src/platform/files/; the core
// sees only these calls. Only regular files are data: a folder, a FIFO or a
// device in a file's place reads as missing and is never written.

// True when anything (even a dangling link) has the name.
bool FileExists(const std::string& name);

// True only for a regular file itself, not a link to one.
bool IsPlainFile(const std::string& name);

// Reads at most `size` bytes into `buffer`; the bytes past what was read stay
// as they were. Returns the count read, or -1 when there is no regular file.
long ReadFileInto(const std::string& name, uint8_t* buffer, size_t size);

// The same for a file the game keeps (records, settings): a link in its
// place is not read, so that nothing it points to enters the game's files.
long ReadKeptFileInto(const std::string& name, uint8_t* buffer, size_t size);

enum class ReadStatus {
  Ok,
  Missing,   // absent, unreadable, or not a regular file
  TooLarge,  // longer than the limit given: nothing is read
};

// Reads the whole file when it holds at most `limit` bytes.
ReadStatus ReadWholeFile(const std::string& name, size_t limit, std::string& bytes);
// The same for a file the game keeps: a link in its place is not read.
ReadStatus ReadKeptWholeFile(const std::string& name, size_t limit, std::string& bytes);

// Writes `bytes` to a new file in the same folder, flushes it to the disk and
// renames it over `name`. A link in the place of `name` is replaced, never
// followed; on any failure the old file stays as it was.
bool ReplaceFile(const std::string& name, const std::string& bytes);

// Writes `size` bytes over the start of the file, keeping any longer tail of
// the old file (up to kKeptTailLimit bytes, never read through a link),
// through ReplaceFile.
constexpr size_t kKeptTailLimit = 64 * 1024;
bool WriteFileFrom(const std::string& name, const uint8_t* data, size_t size);

// Gives a file a new name, never replacing anything that has that name
// already. False when nothing was renamed.
bool RenameWithoutReplacing(const std::string& from, const std::string& to);

// Read, change and write one file while holding an exclusive lock on the file
// "NAME.lock", so that two games updating the same file never lose each
// other's change. `change` gets the file's current bytes (nullopt when there
// is no regular file of at most `limit` bytes) and returns the bytes to write,
// or nullopt to leave the file alone. Returns false when a write failed.
using FileChange = std::function<std::optional<std::string>(const std::optional<std::string>&)>;
bool UpdateFileLocked(const std::string& name, size_t limit, const FileChange& change);

// A file written as it grows (a log, a sound file, a video): the bytes go to
// a new temporary file beside `name`, which Commit flushes and renames over
// it, replacing a link there, never following it. Until then, and for good
// when a write fails or the object goes without a Commit, `name` stays as it
// was and the temporary is removed. A folder, FIFO or device at `name` is
// refused by Open.
class OutputFile {
 public:
  OutputFile() = default;
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  bool Open(const std::string& name);
  // Writes at the current position; false once any write has failed.
  bool Write(const void* data, size_t size);
  // lseek's offset and whence; the new position, or -1.
  int64_t Seek(int64_t offset, int whence);
  // True when every write reached the disk and the file took its name.
  bool Commit();
  // Removes the temporary; `name` stays as it was.
  void Abandon();
  bool IsOpen() const { return fd_ >= 0; }

 private:
  std::string name_;
  std::string tempName_;
  int fd_ = -1;
  bool failed_ = false;
};

// Removes the temporary files that writers killed before they could finish
// left in `folder` (those of processes still running stay).
void RemoveStrayTemporaries(const std::string& folder);
