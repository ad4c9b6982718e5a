#pragma once

#include <cstdint>
#include <string>

// The proof code stored beside the first place and sent with a ranking entry:
// 0..9999990, at most seven digits, distinct for every score 0..9999.
int32_t MakeProofCode(int32_t score);

// Three capital letters that let a reported score be checked by eye.
std::string MakeProofLetters(int32_t score);

// "証明記号＝" + the letters of `score` + a letter grading `drawRate`, in
// normal play; empty in the easy setting.
std::string ProofSymbol(int32_t practiceMode, int32_t score, int32_t drawRate);

// The hidden code box: the leading decimal number of `text` (blanks skipped,
// 0 without digits) turned into its letters.
std::string CodeBoxLetters(const std::string& text);
