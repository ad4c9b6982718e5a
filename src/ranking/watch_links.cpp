/*
 * Builds the links of an entry as board HTML and as JSON members, both behind one test and from
 * the same two addresses.
 */
#include "ranking/watch_links.h"

#include "records/text_util.h"

namespace {

bool Linked(const RankedEntry& entry) {
  return entry.verified && entry.traceKept;
}

}  // namespace

std::string WatchAddress(int64_t entryNo) {
  // The trace's path travels percent-encoded: entry 12 gives /play/index.html?watch=%2Ftrace%2F12.
  return std::string(kWebEditionPath) + "index.html?watch=%2Ftrace%2F" + std::to_string(entryNo);
}

std::string TraceAddress(int64_t entryNo) {
  return "/trace/" + std::to_string(entryNo);
}

std::string LinksCell(const TraceLinks& links, const RankedEntry& entry) {
  if (!Linked(entry)) return "";
  std::string cell;
  if (links.watchable) {
    cell += "<a class=\"watch\" href=\"" + EscapeHtml(WatchAddress(entry.entryNo)) + "\">観る</a> ";
  }
  return cell + "<a class=\"trace\" href=\"" + EscapeHtml(TraceAddress(entry.entryNo)) +
         "\" download>トレース</a>";
}

std::string LinksJson(const TraceLinks& links, const RankedEntry& entry) {
  if (!Linked(entry)) return "";
  // Members start with a comma, so they must follow another member.
  std::string members;
  if (links.watchable) members += ",\"watch\":\"" + WatchAddress(entry.entryNo) + "\"";
  return members + ",\"trace\":\"" + TraceAddress(entry.entryNo) + "\"";
}
