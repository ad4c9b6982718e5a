#pragma once

#include <string>

// What a part of the game that reads its data files (pictures, palette,
// sounds, music, stage script) needs to find them, and how the game ends when
// one it cannot go on without is missing or damaged.
class DataFiles {
 public:
  virtual ~DataFiles() = default;
  // The path of a file the game only reads: in the data folder when one is
  // set, else by its bare name in the working folder.
  virtual std::string DataFile(const std::string& name) const = 0;
  // The fatal end: closes the display, shows the message, ends the process.
  [[noreturn]] virtual void EndGameWithMessage(const std::string& text) = 0;
};
