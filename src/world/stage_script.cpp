#include "world/stage_script.h"

#include <algorithm>
#include <cstdio>

#include "display/display.h"
#include "ports/file_io.h"
#include "world/world.h"
#include "world/world_port.h"

namespace {

constexpr int kEndOfFileMark = 0x1A;
// Far more than 1000 lines of 40 bytes; a larger file fails the byte-total check.
constexpr size_t kStageScriptFileLimit = 1024 * 1024;

// A byte reader that sees the end-of-file mark 0x1A as the physical end.
class ScriptReader {
 public:
  explicit ScriptReader(const std::string& bytes) : bytes_(bytes) { next_ = Fetch(); }
  bool AtEnd() const { return next_ == EOF; }

  // One line: its first kScriptLineBytes bytes are kept, the rest and the line end skipped.
  std::string ReadLine() {
    std::string line;
    while (!AtEnd() && next_ != '\r' && next_ != '\n') {
      if (line.size() < kScriptLineBytes) line.push_back(static_cast<char>(next_));
      next_ = Fetch();
    }
    if (next_ == '\r') next_ = Fetch();
    if (next_ == '\n') next_ = Fetch();
    return line;
  }

 private:
  int Fetch() {
    if (at_ == bytes_.size()) return EOF;
    const int c = static_cast<unsigned char>(bytes_[at_++]);
    return c == kEndOfFileMark ? EOF : c;
  }
  const std::string& bytes_;
  size_t at_ = 0;
  int next_;
};

int64_t ByteTotal(const std::string& line) {
  int64_t total = 0;
  for (const char c : line) total += static_cast<unsigned char>(c);
  return total;
}

bool ColumnsAre(const std::string& line, const char* marker) {
  return line.size() >= 4 && line.compare(0, 4, marker) == 0;
}

// The last entry of the table that holds a line of the file; RunStageScript never reads past it.
int32_t LastLoadedLine(const StageScript& script) {
  return std::min(script.ScriptLineCount, kScriptLineSlots);
}

// An event spawns in its own frame and is dropped once its frame has passed;
// false while its frame is still to come.
bool TakeEvent(World& w, WorldPort& out, const std::string& line, int32_t frame) {
  const int32_t eventFrame = ScriptNumber(line, 1, 4);
  if (eventFrame > frame) return false;
  if (eventFrame == frame) {
    SpawnScripted(w, out, ScriptNumber(line, 6, 3), ScriptNumber(line, 10, 3),
                  ScriptNumber(line, 14, 3), ScriptNumber(line, 18, 3), ScriptNumber(line, 22, 3),
                  ScriptNumber(line, 26, 3));
  }
  return true;
}

}  // namespace

int32_t ScriptNumber(const std::string& line, int firstColumn, int width) {
  const size_t begin = static_cast<size_t>(firstColumn - 1);
  if (begin >= line.size()) return 0;
  const std::string field = line.substr(begin, static_cast<size_t>(width));
  size_t i = 0;
  while (i < field.size() && field[i] == ' ') ++i;
  bool negative = false;
  if (i < field.size() && (field[i] == '-' || field[i] == '+')) negative = field[i++] == '-';
  int32_t value = 0;
  while (i < field.size() && field[i] >= '0' && field[i] <= '9')
    value = value * 10 + (field[i++] - '0');
  // The sign counts only when the digits reach the end of the field.
  return negative && i == field.size() ? -value : value;
}

int64_t ReadStageScript(StageScript& script, const std::string& fileName) {
  for (std::string& line : script.ScriptLines) line.clear();
  script.ScriptLineCount = 0;
  std::string bytes;
  if (ReadWholeFile(fileName, kStageScriptFileLimit, bytes) != ReadStatus::Ok) return 0;
  ScriptReader reader(bytes);
  int32_t count = 1;
  for (;;) {
    script.ScriptLines[count] = reader.ReadLine();
    if (reader.AtEnd()) break;
    if (++count > kScriptLineSlots) break;
  }
  script.ScriptLineCount = count;
  // The line at which the end was found is not counted; past 1000 lines, lines 1..1000 are.
  int64_t total = 0;
  for (int32_t n = 1; n < count; ++n) total += ByteTotal(script.ScriptLines[n]);
  return total;
}

void LoadStageScript(World& w, WorldPort& out) {
  if (ReadStageScript(w.script, out.DataFile(kStageScriptFile)) != kStageScriptTotal) {
    out.EndGameWithMessage(kStageScriptBadText);
  }
}

void RunStageScript(World& w, WorldPort& out, int32_t frame) {
  const StageScript& sc = w.script;
  ScriptProgress& at = w.progress;
  if (at.ScriptEnded == 1) return;
  for (int32_t turn = 0; turn < sc.ScriptLineCount; ++turn) {
    if (at.ScriptPos < 1 || at.ScriptPos > LastLoadedLine(sc)) return;
    const std::string line = sc.ScriptLines[at.ScriptPos];
    if (ColumnsAre(line, "*END")) {
      at.ScriptEnded = 1;
      return;
    }
    if (ColumnsAre(line, "*STA")) {
      // The loop adds one before the next frame, which thus carries the given number.
      out.SetFrameNo(ScriptNumber(line, 8, 4) - 1);
      ++at.ScriptPos;
    }
    // A jump line is a comment as well, so the line after it is passed over unread.
    if (line.empty() || line[0] == '*') {
      ++at.ScriptPos;
      continue;
    }
    if (!TakeEvent(w, out, line, frame)) return;
    ++at.ScriptPos;
  }
}
