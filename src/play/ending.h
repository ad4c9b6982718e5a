#pragma once

#include <array>
#include <cstdint>

struct Game;

constexpr int kCaptionColumns = 31;
constexpr int kCaptionRows = 7;
constexpr int kCaptionPieces = kCaptionColumns * kCaptionRows;  // 217

// The closing caption in 8x8 pieces, numbered from 1; positions are relative
// to the caption's corner at (220, 200).
struct EndingState {
  std::array<int32_t, kCaptionPieces + 1> PieceTargetX{}, PieceTargetY{};
  std::array<int32_t, kCaptionPieces + 1> PieceX{}, PieceY{};
  std::array<int32_t, kCaptionPieces + 1> PieceStepX{}, PieceStepY{};
};

// Pass reset: scatters the pieces in random directions far from their places.
void BuildPieceTable(Game& g);
// Moves every piece one step home and draws it; true if any piece moved.
bool StepPieces(Game& g);
// The boss has fallen and the field is clear with the craft alive: the stage is won.
void StageClearTest(Game& g);
// The closing sequence; false when the frame loop ends at once (result screen over).
bool EndingStep(Game& g);
