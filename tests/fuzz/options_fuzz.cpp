// The options of `tessara --headless`: the input is the argument list, the
// arguments separated by zero bytes.
#include <string>
#include <vector>

#include "frontend_common/headless_options.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> args(1);
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      args.emplace_back();
    } else {
      args.back() += static_cast<char>(data[i]);
    }
  }
  std::string error;
  const auto options = ParseHeadlessOptions(args, error);
  if (!options) {
    Require(!error.empty());
    return 0;
  }
  Require(options->frames >= -1 && options->every >= 1);
  // What the runner opens must never be an empty name.
  for (const std::string* name : {&options->traceFile, &options->keysFile, &options->saveTraceFile,
                                  &options->stateLog, &options->pngDir, &options->dataDir}) {
    const bool given = std::find(args.begin(), args.end(), *name) != args.end();
    Require(name->empty() || given);
  }
  return 0;
}
