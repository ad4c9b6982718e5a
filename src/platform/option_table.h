#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// A command-line option: its name, the name of its value (empty for an option
// that stands alone), one line of help, and what it sets. The setter says
// whether the value is acceptable. Each mode lists its options in one table,
// so that an option's help lives on the line next to its parser.
template <typename Options>
struct OptionSpec {
  const char* name;
  const char* value;
  const char* help;
  std::function<bool(Options&, const std::string&)> set;
};

// "  --name VALUE   help" lines, aligned.
template <typename Options>
std::string OptionHelp(const std::vector<OptionSpec<Options>>& table) {
  size_t width = 0;
  for (const auto& spec : table)
    width = std::max(width, std::string(spec.name).size() + 1 + std::string(spec.value).size());
  std::string text;
  for (const auto& spec : table) {
    std::string left = std::string(spec.name) + (spec.value[0] ? " " : "") + spec.value;
    left.resize(width, ' ');
    text += "  " + left + "  " + spec.help + "\n";
  }
  return text;
}

// Parses `args` against `table`. On a bad argument returns nothing and puts a
// message for the user into `error`.
template <typename Options>
std::optional<Options> ParseOptions(const std::vector<OptionSpec<Options>>& table,
                                    const std::vector<std::string>& args, std::string& error) {
  Options options;
  for (size_t i = 0; i < args.size(); ++i) {
    const OptionSpec<Options>* spec = nullptr;
    for (const auto& candidate : table) {
      if (args[i] == candidate.name) spec = &candidate;
    }
    if (spec == nullptr) {
      error = "unknown option " + args[i];
      return std::nullopt;
    }
    if (!spec->value[0]) {
      spec->set(options, {});
      continue;
    }
    if (i + 1 >= args.size()) {
      error = args[i] + " needs a value";
      return std::nullopt;
    }
    if (!spec->set(options, args[i + 1])) {
      error = "bad value for " + args[i] + ": " + args[i + 1];
      return std::nullopt;
    }
    ++i;
  }
  return options;
}
