/*
 * Lists, copies, renames, deletes and picks trace files in the working folder. Renaming and
 * deleting go through IsListed, which scans the folder afresh, so they act only on a regular file
 * with a plain name and the extension of the chosen mode. PickTrace just stores the name, without
 * that scan.
 */
#include "records/trace_chooser.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "ports/file_io.h"
#include "ports/host.h"
#include "records/messages.h"
#include "records/records_state.h"
#include "records/text_util.h"

namespace fs = std::filesystem;

namespace {

bool IsListed(const std::string& name, bool practiceBox) {
  const std::vector<std::string> files = ListTraceFiles(practiceBox);
  return std::find(files.begin(), files.end(), name) != files.end();
}

}  // namespace

bool IsPlainFileName(const std::string& name) {
  // The ".." test looks anywhere in the name, so "a..b" is refused as well.
  if (name.empty() || name[0] == '.' || name.find("..") != std::string::npos) return false;
  return std::none_of(name.begin(), name.end(), [](char c) {
    const auto b = static_cast<unsigned char>(c);
    return b < 0x20 || b == 0x7F || c == '/' || c == '\\';
  });
}

std::vector<std::string> ListTraceFiles(bool practiceBox) {
  const std::string wanted = practiceBox ? ".trr" : ".tr";
  std::vector<std::string> files;
  std::error_code error;
  // With `error` given, a folder that cannot be opened yields no entries instead of an exception,
  // and the list stays empty.
  for (const fs::directory_entry& entry : fs::directory_iterator(".", error)) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_regular_file(error) || !IsPlainFileName(name)) continue;
    // The whole extension is compared, so "a.trr" does not show up among the ".tr" files.
    if (LowerAscii(entry.path().extension().string()) == wanted) files.push_back(name);
  }
  std::sort(files.begin(), files.end());
  return files;
}

void AddOwnTrace(bool practiceBox) {
  std::string bytes;
  if (ReadWholeFile(practiceBox ? "tr_ren.dat" : "tr.dat", kKeptTailLimit, bytes) != ReadStatus::Ok)
    return;
  ReplaceFile(practiceBox ? "My_Trace.trr" : "My_Trace.tr", bytes);
}

std::string TraceNameFor(const std::string& typed, bool practiceBox) {
  const size_t dot = typed.find_last_of('.');
  // Without a dot, find_last_of gives npos and substr keeps the whole text. Only the last
  // extension goes: "a.b.c" becomes "a.b.tr".
  return typed.substr(0, dot) + (practiceBox ? ".trr" : ".tr");
}

bool RenameTrace(Host& host, const std::string& selected, const std::string& typed,
                 bool practiceBox) {
  if (selected.empty()) return false;
  const std::string target = TraceNameFor(typed, practiceBox);
  // The order matters: the rename is tried last, after both names and the selection have passed.
  const bool renamed = IsPlainFileName(typed) && IsPlainFileName(target) &&
                       IsListed(selected, practiceBox) && RenameWithoutReplacing(selected, target);
  if (!renamed) host.MessageBox(messages::kRenameFailed, messages::kAppCaption);
  return renamed;
}

bool DeleteTrace(const std::string& selected, bool practiceBox) {
  if (selected.empty() || !IsListed(selected, practiceBox)) return false;
  std::error_code error;
  // False also when the file vanished after the listing, since remove then has nothing to delete.
  return fs::remove(selected, error);
}

bool PickTrace(RecordsState& records, Host& host, const std::string& selected) {
  if (selected.empty()) {
    host.MessageBox(messages::kNoTraceChosen, messages::kAppCaption);
    return false;
  }
  records.TraceFileName = selected;
  return true;
}
