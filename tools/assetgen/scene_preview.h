#pragma once

#include <string>
#include <vector>

#include "indexed_image.h"

struct PreviewScene {
  std::string Title;
  IndexedImage Screen;
};

// A few play screens put together from the sheets: land, sea, and the deep with the boss.
std::vector<PreviewScene> ComposePreviewScenes();
