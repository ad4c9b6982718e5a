#pragma once

#include <string>

// The desktop icons: the craft of the launcher picture, painted by the same
// model at each icon size, as FOLDER/NxN/apps/tessara.png (the hicolor layout).
void WriteDesktopIcons(const std::string& folder);
