#pragma once

// Qt's application header declares the X11 `Display` type in the global
// namespace, where the game has its own `Display` (the 8-bit screen). The X11
// name is renamed while the header is read; only the typedef's name changes,
// not the type, so nothing of Qt's interface is altered. Include this before
// any other Qt header in a file that also sees the game's headers.
#define Display QtX11Display
#include <QApplication>
#undef Display
