#pragma once

#include <QFont>

// The game's Japanese user-interface font at a pixel size: "ＭＳ Ｐゴシック"
// where it is installed, else the metric-compatible IPA P Gothic.
QFont GameFont(int pixelSize, bool bold = false);
