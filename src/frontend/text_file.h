#pragma once

#include <QStringList>
#include <cstddef>
#include <string>

// One of the game's text files, read from the game folder (CP932, CR LF).
// Like every data file, only a regular file of bounded size is read: a FIFO,
// a device or a file beyond the limit counts as one that cannot be opened.
constexpr size_t kTextFileLimit = 1024 * 1024;

struct TextFile {
  bool opened = false;
  QStringList lines;
};

TextFile ReadTextFile(const std::string& fileName);

// What the player is told when a text file cannot be opened.
std::string CannotOpenMessage(const std::string& fileName);
