/*
 * Pins the score transforms that prove a record, and the texts built from them. A score gives a
 * numeric code and three letters; the code box and the proof symbol both reuse those letters, so
 * the tests compare them with MakeProofLetters instead of repeating literals.
 */
#include "records/proof.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "support/test_support.h"

namespace {

// The ranking service recomputes these from a claimed score, so the
// transforms must never change: a few values pinned from the stated formulas.
TEST(Proof, TransformsKeepTheirPublishedValues) {
  struct Case {
    int32_t score;
    int32_t code;
    const char* letters;
  };
  const Case cases[] = {
      {0, 5443625, "VTW"}, {100, 1282932, "MMM"}, {300, 2961537, "ZRV"}, {9999, 7115556, "MTQ"}};
  for (const Case& c : cases) {
    EXPECT_EQ(MakeProofCode(c.score), c.code) << c.score;
    EXPECT_EQ(MakeProofLetters(c.score), c.letters) << c.score;
  }
}

// A set drops duplicates, so 10000 entries after 10000 scores prove that no two scores share a
// code. Scores outside the table must still give a code that is not negative.
TEST(Proof, EveryTableScoreHasItsOwnSevenDigitCode) {
  std::set<int32_t> codes;
  for (int32_t score = 0; score <= 9999; ++score) {
    const int32_t code = MakeProofCode(score);
    ASSERT_GE(code, 0);
    ASSERT_LE(code, 9999999);
    codes.insert(code);
  }
  EXPECT_EQ(codes.size(), 10000u);
  EXPECT_GE(MakeProofCode(-1), 0);
  EXPECT_GE(MakeProofCode(INT32_MAX), 0);
}

TEST(Proof, LettersAreThreeOfTheTenLetters) {
  std::set<char> used;
  for (int32_t score : {0, 1, 7, 99, 1234, 9999, -50, INT32_MAX}) {
    const std::string letters = MakeProofLetters(score);
    ASSERT_EQ(letters.size(), 3u);
    for (char c : letters) {
      ASSERT_NE(std::string("KTVXRMHZQW").find(c), std::string::npos) << letters;
      used.insert(c);
    }
  }
  // More than three different letters over these scores rules out a transform that gives one fixed
  // triple.
  EXPECT_GT(used.size(), 3u);
}

TEST(Proof, CodeBoxReadsTheLeadingNumber) {
  struct Case {
    const char* text;
    int32_t score;
  };
  // Leading blanks are skipped and reading stops at the first character that is no digit. Text
  // without a number counts as 0, and a number too large for 32 bits is held at INT32_MAX.
  const Case cases[] = {{"123", 123}, {"  123abc", 123},       {"abc", 0},
                        {"", 0},      {"見たらだめ～っ！", 0}, {"99999999999999", INT32_MAX}};
  for (const Case& c : cases)
    EXPECT_EQ(CodeBoxLetters(c.text), MakeProofLetters(c.score)) << c.text;
}

TEST(Proof, SymbolGradesTheDrawRateInNormalPlayOnly) {
  struct Case {
    int32_t rate;
    char letter;
  };
  // The pairs sit on both sides of each limit: D starts at 10, C at 15, B at 18 and A at 22.
  const Case cases[] = {{0, 'E'},  {9, 'E'},  {10, 'D'}, {14, 'D'}, {15, 'C'},
                        {17, 'C'}, {18, 'B'}, {21, 'B'}, {22, 'A'}, {60, 'A'}};
  for (const Case& c : cases) {
    EXPECT_EQ(ProofSymbol(0, 321, c.rate), "証明記号＝" + MakeProofLetters(321) + c.letter)
        << c.rate;
  }
  // The hidden code box shows the same letters for the same score.
  EXPECT_NE(ProofSymbol(0, 321, 22).find(CodeBoxLetters("321")), std::string::npos);
  EXPECT_EQ(ProofSymbol(1, 321, 22), "");
}

}  // namespace
