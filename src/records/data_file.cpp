#include "records/data_file.h"

#include "game/game.h"
#include "ports/file_io.h"

std::string DataFile(const Game& g, const std::string& name) {
  return g.DataFile(name);
}

std::string OwnOrDataFile(const Game& g, const std::string& name) {
  return FileExists(name) ? name : DataFile(g, name);
}
