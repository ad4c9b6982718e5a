#include "records/proof.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr int64_t kCodeModulus = 9999991;  // a prime: each step below is a bijection mod it

// The ten letters a proof digit stands for, digit 0 first.
constexpr char kProofAlphabet[] = "KTVXRMHZQW";

}  // namespace

// The code is two affine steps modulo the prime 9999991:
//   a = (score * 7919 + 104729) mod 9999991
//   code = (a * 48271 + 65521) mod 9999991
// Both steps are invertible, so no two scores below 9999991 share a code.
int32_t MakeProofCode(int32_t score) {
  int64_t x = score % kCodeModulus;
  if (x < 0) x += kCodeModulus;
  x = (x * 7919 + 104729) % kCodeModulus;
  x = (x * 48271 + 65521) % kCodeModulus;
  return static_cast<int32_t>(x);
}

// The letters come from t = sqrt(|score| * 3 + 17) * 97.31 (IEEE doubles; the
// square root is exactly rounded everywhere): the three digits of
// floor(t * 1000) mod 1000, hundreds first, each picking a letter of
// kProofAlphabet.
std::string MakeProofLetters(int32_t score) {
  const double t = std::sqrt(std::fabs(static_cast<double>(score)) * 3.0 + 17.0) * 97.31;
  const auto digits = static_cast<int64_t>(std::floor(t * 1000.0)) % 1000;
  return {kProofAlphabet[digits / 100], kProofAlphabet[digits / 10 % 10],
          kProofAlphabet[digits % 10]};
}

namespace {

// Frames per second of the play, from slow to fast: E below 10, D below 15,
// C below 18, B below 22, A from 22 on.
char DrawRateLetter(int32_t drawRate) {
  if (drawRate < 10) return 'E';
  if (drawRate < 15) return 'D';
  if (drawRate < 18) return 'C';
  if (drawRate < 22) return 'B';
  return 'A';
}

}  // namespace

std::string ProofSymbol(int32_t practiceMode, int32_t score, int32_t drawRate) {
  if (practiceMode != 0) return "";
  return "証明記号＝" + MakeProofLetters(score) + DrawRateLetter(drawRate);
}

std::string CodeBoxLetters(const std::string& text) {
  size_t i = text.find_first_not_of(" \t");
  int64_t value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = std::min<int64_t>(value * 10 + (text[i] - '0'), INT32_MAX);
  }
  return MakeProofLetters(static_cast<int32_t>(value));
}
