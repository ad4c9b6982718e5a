/*
 * Turns the raw form fields into a ranking request, a refusal or an entry ready to store. The
 * score is read first, because 0 ends the check at once and the code can only be tested against a
 * known score. The identifier is compared in the bytes that were sent, while name and message are
 * converted to UTF-8 before their characters are counted. The first failing test decides the
 * refusal.
 */
#include "ranking/entry_check.h"

#include "ranking/refusals.h"
#include "records/cp932.h"
#include "records/proof.h"
#include "records/text_util.h"

namespace {

constexpr size_t kIdBytes = 128;

// The page puts every value on a line of its own, so a browser sends the
// hidden fields with the line breaks around them: they go, with any blanks.
std::string Field(const std::map<std::string, std::string>& fields, const char* name) {
  const auto found = fields.find(name);
  return found == fields.end() ? std::string() : TrimBlanks(found->second);
}

// Counts every byte except UTF-8 continuation bytes (10xxxxxx): "あ" is E3 81 82, three bytes, and
// counts as 1.
size_t CodePoints(const std::string& utf8) {
  size_t count = 0;
  for (unsigned char c : utf8) count += (c & 0xC0) != 0x80;
  return count;
}

// Multi-byte characters cannot match by accident, since their UTF-8 bytes are all 0x80 or more.
bool HasControl(const std::string& utf8) {
  for (unsigned char c : utf8) {
    if (c < 0x20 || c == 0x7F) return true;
  }
  return false;
}

bool GoodId(const std::string& id) {
  return !id.empty() && id.size() <= kIdBytes && !HasControl(id);
}

// "LF" + digits + "-" + identifier; the refusal, or null when it matches.
const char* CheckCode(const std::string& code, int32_t score, const std::string& id) {
  // The first dash ends the digits, so the identifier may contain dashes itself: "LF12-a-b" gives
  // the digits "12" and the identifier "a-b".
  const size_t dash = code.find('-');
  if (!code.starts_with("LF") || dash == std::string::npos) return refusals::kBadCode;
  const int64_t proof = DecimalValue(code.substr(2, dash - 2), 7);
  if (proof < 0) return refusals::kBadCode;
  if (proof != MakeProofCode(score)) return refusals::kWrongProof;
  if (code.substr(dash + 1) != id) return refusals::kOtherId;
  return nullptr;
}

EntryCheck Refuse(const char* refusal) {
  EntryCheck check;
  check.refusal = refusal;
  return check;
}

}  // namespace

int64_t DecimalValue(const std::string& text, size_t maxDigits) {
  // The length limit also prevents overflow: the longest number asked for, 18 digits, still fits
  // in int64_t.
  if (text.empty() || text.size() > maxDigits) return -1;
  int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

EntryCheck CheckEntryForm(const std::map<std::string, std::string>& cp932Fields) {
  const std::string scoreText = Field(cp932Fields, "score");
  if (scoreText.empty()) return Refuse(refusals::kNoScore);
  const int64_t score = DecimalValue(scoreText, 4);
  if (score < 0) return Refuse(refusals::kBadScore);
  if (score == 0) {
    EntryCheck check;
    check.kind = EntryCheck::Kind::RankingRequest;
    return check;
  }
  const std::string id = Field(cp932Fields, "id");
  if (!GoodId(id)) return Refuse(refusals::kBadId);
  // At most four digits were read and 0 has been handled, so the score is 1 to 9999 here and the
  // cast loses nothing.
  if (const char* refusal =
          CheckCode(Field(cp932Fields, "code"), static_cast<int32_t>(score), id)) {
    return Refuse(refusal);
  }
  EntryCheck check;
  check.entry.name = Utf8FromCp932(Field(cp932Fields, "name"));
  check.entry.message = Utf8FromCp932(Field(cp932Fields, "msg"));
  if (check.entry.name.empty()) return Refuse(refusals::kNoName);
  if (CodePoints(check.entry.name) > kNameCharacters) return Refuse(refusals::kLongName);
  if (CodePoints(check.entry.message) > kMessageCharacters) return Refuse(refusals::kLongMessage);
  if (HasControl(check.entry.name) || HasControl(check.entry.message)) {
    return Refuse(refusals::kControlCharacters);
  }
  check.entry.id = id;
  check.entry.score = static_cast<int32_t>(score);
  check.kind = EntryCheck::Kind::Entry;
  return check;
}
