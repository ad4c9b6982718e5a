#pragma once

#include <memory>
#include <string_view>

#include "indexed_image.h"

struct Game;

// A play screen drawn by the game's own display code: a game whose sheets hold the freshly
// painted pictures, for review pictures and the launcher's scene picture.
class ScreenComposer {
 public:
  ScreenComposer();
  ~ScreenComposer();

  Game& game() { return *game_; }
  void BlitNamed(int sheet, std::string_view name, int x, int y);
  // The play's backdrop bands, risen by the given depth.
  void Backdrop(int depthOffset);
  // Runs the scenery of frames from..to-1 as the frame loop does, each over a fresh backdrop.
  void RunScenery(int fromFrame, int toFrame);
  IndexedImage Screen() const;

 private:
  std::unique_ptr<Game> game_;
};
