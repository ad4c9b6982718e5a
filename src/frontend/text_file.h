#pragma once

#include <QStringList>
#include <string>

// One of the game's text files, read from the game folder (CP932, CR LF).
struct TextFile {
  bool opened = false;
  QStringList lines;
};

TextFile ReadTextFile(const std::string& fileName);

// What the player is told when a text file cannot be opened.
std::string CannotOpenMessage(const std::string& fileName);
