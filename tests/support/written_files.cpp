#include "support/written_files.h"

#include <algorithm>
#include <filesystem>
#include <iterator>

bool WrittenByTheGame(const std::string& name) {
  static const char* const kWritten[] = {"tivx_sht.dat", "rensyu.dat", "settei.dat",
                                         "tr.dat",       "tr_ren.dat", "score.htm"};
  const std::filesystem::path path(name);
  // A game writing next door leaves "NAME.tmpPID_N" for a moment before its rename.
  const bool inTheWriting = name.find(".tmp") != std::string::npos;
  return std::find(std::begin(kWritten), std::end(kWritten), name) != std::end(kWritten) ||
         path.extension() == ".tr" || path.extension() == ".trr" || path.extension() == ".lock" ||
         inTheWriting;
}
