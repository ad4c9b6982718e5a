#pragma once

#include <array>
#include <cstdint>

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
