#include "web/web_launcher.h"

#include <emscripten/emscripten.h>

#include "game/game.h"
#include "launcher/record_registration.h"
#include "records/cp932.h"

namespace {

EM_JS(void, PageCall, (const char* what, const char* text),
      { Module.web.launcher(UTF8ToString(what), UTF8ToString(text)); });
EM_JS(void, PageBox, (int box, int checked), { Module.web.box(box, checked); });
// The record window: the table and, for a score that enters it, the name the
// player types (0 when none is asked for or the window was closed).
EM_ASYNC_JS(char*, AskRecordName, (const char* rows, int score), {
  const name = await Module.web.recordWindow(UTF8ToString(rows), score);
  if (typeof name != "string") return 0;
  const size = lengthBytesUTF8(name) + 1;
  const copy = _malloc(size);
  stringToUTF8(name, copy, size);
  return copy;
});

void Call(const char* what, const std::string& text = "") {
  PageCall(what, text.c_str());
}

// The rows as UTF-8, one a line.
std::string RowLines(const RecordTable& table) {
  std::string lines;
  for (int row = 1; row <= kRecordRows; ++row) lines += Utf8FromCp932(table.RowText(row)) + "\n";
  return lines;
}

}  // namespace

void WebLauncher::SetChecked(LauncherControl control, bool checked) {
  HeadlessLauncher::SetChecked(control, checked);
  PageBox(static_cast<int>(control), checked ? 1 : 0);
}

void WebLauncher::EnterPlayWindow() {
  Call("enterPlay");
}

void WebLauncher::LeavePlayWindow() {
  Call("leavePlay");
}

void WebLauncher::ShowDrawRate(const std::string& text) {
  HeadlessLauncher::ShowDrawRate(text);
  Call("drawRate", text);
}

void WebLauncher::ShowRecordWindow() {
  for (;;) {
    char* name = AskRecordName(RowLines(g_.records.Table).c_str(), g_.world.Score);
    if (name == nullptr) return;
    const std::string typed(name);
    free(name);
    // The window stays until a name enters the table, as the record window's does.
    if (RegisterRecord(g_, typed) != 0 || g_.world.Score == 0) break;
  }
  Call("records", RowLines(g_.records.Table));
}

void WebLauncher::ShowCodeBox() {
  Call("codeBox", g_.records.Table.RecordCode());
}

void WebLauncher::ShowLauncher() {
  // The boxes as they stand, defaults included, before the page shows them.
  for (int box = 0; box <= static_cast<int>(LauncherControl::RadioButton4); ++box) {
    PageBox(box, IsChecked(static_cast<LauncherControl>(box)) ? 1 : 0);
  }
  Call("show");
}

void WebLauncher::WarnWithoutSound(const std::string& text) {
  g_.host->MessageBox(text, "");
}

void WebLauncher::StartStartUpTimer() {
  Call("startUpTimer");
}

void WebLauncher::EnableStartButton() {
  Call("enableStart");
}

void WebLauncher::ShowEasyLabel(bool shown) {
  Call(shown ? "easyLabelOn" : "easyLabelOff");
}
