#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The traces of the verified entries, one file a trace ("ENTRY.tr") in a
// folder of the service, written through the safe writer so that a trace
// once kept is never half there. Safe from any thread.
class TraceKeeper {
 public:
  // `folder` is made when missing; an empty folder keeps nothing.
  explicit TraceKeeper(std::string folder);

  bool Keeps() const { return !folder_.empty(); }
  // False when the trace could not be written.
  bool Keep(int64_t entryNo, const std::string& traceBytes);
  bool Has(int64_t entryNo) const;
  // The kept trace of the entry, or nothing.
  std::optional<std::string> Read(int64_t entryNo) const;

 private:
  std::string FileOf(int64_t entryNo) const;
  std::string folder_;
};
