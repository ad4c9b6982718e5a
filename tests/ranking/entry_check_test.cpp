/*
 * Checks how a submitted form is judged: taken as an entry, read as a request for the ranking, or
 * refused with a particular text. Field values go in as CP932 bytes and an accepted entry comes
 * out as UTF-8. GoodEntry gives a form that passes, and the refusal cases spoil one field of a
 * fresh copy. The splitting of the encoded form text into fields is tested separately at the end.
 */
#include "ranking/entry_check.h"

#include <gtest/gtest.h>

#include "ranking/form_fields.h"
#include "ranking/refusals.h"
#include "ranking/service_process.h"
#include "records/cp932.h"

namespace {

using Fields = std::map<std::string, std::string>;

// The code is made from the same score and id as the other fields, so changing one of the three
// alone breaks the match.
Fields GoodEntry() {
  return {{"name", Cp932FromUtf8("\r\nゆき～\r\n")},
          {"msg", Cp932FromUtf8("がんばった")},
          {"score", "\r\n257\r\n"},
          {"code", "\r\n" + PageCode(257, "0123abcd") + "\r\n"},
          {"id", "\r\n0123abcd\r\n"}};
}

TEST(EntryCheck, TakesThePageFormDecodedFromCp932) {
  const EntryCheck check = CheckEntryForm(GoodEntry());
  ASSERT_EQ(check.kind, EntryCheck::Kind::Entry) << check.refusal;
  EXPECT_EQ(check.entry.name, "ゆき～");  // the page's line breaks around each value go
  EXPECT_EQ(check.entry.message, "がんばった");
  EXPECT_EQ(check.entry.score, 257);
  EXPECT_EQ(check.entry.id, "0123abcd");
}

TEST(EntryCheck, ScoreZeroAsksForTheRanking) {
  // The score alone is enough here; no name, id or code is asked for.
  EXPECT_EQ(CheckEntryForm({{"score", "0"}}).kind, EntryCheck::Kind::RankingRequest);
}

TEST(EntryCheck, RefusesWhatThePageWouldNotSend) {
  struct Case {
    const char* field;
    std::string value;
    const char* refusal;
  };
  // A spoiled score or id no longer fits the code either, yet the refusal expected names the field
  // itself, so those checks must come before the comparison with the code.
  const Case cases[] = {
      {"score", "", refusals::kNoScore},
      {"score", "10000", refusals::kBadScore},
      {"score", "-5", refusals::kBadScore},
      {"score", "25x", refusals::kBadScore},
      {"code", PageCode(256, "0123abcd"), refusals::kWrongProof},
      {"code", PageCode(257, "ffff0000"), refusals::kOtherId},
      {"code", "LF-0123abcd", refusals::kBadCode},
      {"code", "XX123-0123abcd", refusals::kBadCode},
      {"id", "", refusals::kBadId},
      {"id", std::string(129, 'a'), refusals::kBadId},
      {"name", "", refusals::kNoName},
      {"name", Cp932FromUtf8("あいうえおかきくけこさしすせそたちつてとな"), refusals::kLongName},
      {"msg", std::string(41, 'm'), refusals::kLongMessage},
      {"name", "a\nb", refusals::kControlCharacters},
      {"msg",
       std::string("a\x01"
                   "b"),
       refusals::kControlCharacters},
  };
  for (const Case& c : cases) {
    Fields fields = GoodEntry();
    fields[c.field] = c.value;
    const EntryCheck check = CheckEntryForm(fields);
    EXPECT_EQ(check.kind, EntryCheck::Kind::Refused) << c.field << "=" << c.value;
    EXPECT_STREQ(check.refusal, c.refusal) << c.field << "=" << c.value;
  }
}

// Twenty kana take 40 bytes in CP932; the cases above refuse one kana or one letter more.
TEST(EntryCheck, NameAndMessageAtTheirLimitsAreTaken) {
  Fields fields = GoodEntry();
  fields["name"] = Cp932FromUtf8("あいうえおかきくけこさしすせそたちつてと");
  fields["msg"] = std::string(40, 'm');
  EXPECT_EQ(CheckEntryForm(fields).kind, EntryCheck::Kind::Entry);
}

TEST(FormFields, DecodesEscapesAndKeepsTheFirstOfTwo) {
  // A plus becomes a space and valid escapes become raw bytes, still in CP932. Broken escapes such
  // as %G1 and the cut-off %4 stay as written, and a value without a name is dropped.
  const auto fields = ParseFormFields("name=%82%E4+%82%AB&score=1&score=2&bad=%G1%4&empty&=x");
  EXPECT_EQ(fields.at("name"), "\x82\xE4 \x82\xAB");
  EXPECT_EQ(fields.at("score"), "1");
  EXPECT_EQ(fields.at("bad"), "%G1%4");
  EXPECT_EQ(fields.at("empty"), "");
  EXPECT_EQ(fields.count(""), 0u);
}

}  // namespace
