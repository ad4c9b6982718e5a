/*
 * Shows the page's trace dialog and repeats it until the player cancels or PickTrace accepts the
 * name. Both lists are read once and go out as text with a newline after each name. AskTrace
 * suspends this C++ call until the page's promise settles.
 */
#include "web/web_trace_chooser.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "game/game.h"
#include "records/trace_chooser.h"

namespace {

// The answer is "P" or "N" (the practice box), a tab and the selected name;
// 0 for cancel.
EM_ASYNC_JS(char*, AskTrace, (const char* normal, const char* practice), {
  const answer = await Module.web.traceChooser(UTF8ToString(normal), UTF8ToString(practice));
  if (typeof answer != "string") return 0;
  const size = lengthBytesUTF8(answer) + 1;
  const copy = _malloc(size);
  stringToUTF8(answer, copy, size);
  return copy;
});

std::string Lines(const std::vector<std::string>& names) {
  std::string lines;
  for (const std::string& name : names) lines += name + "\n";
  return lines;
}

}  // namespace

ChooserAnswer ShowTraceChooser(Game& g) {
  const std::string normal = Lines(ListTraceFiles(false));
  const std::string practice = Lines(ListTraceFiles(true));
  for (;;) {
    char* answer = AskTrace(normal.c_str(), practice.c_str());
    if (answer == nullptr) return {};
    const std::string text(answer);
    // The script allocated this buffer with _malloc, so it is freed here, once text holds a copy.
    std::free(answer);
    const bool practiceBox = text.starts_with('P');
    // The name follows the letter and the tab; the size test also keeps substr from throwing on an
    // answer shorter than two characters.
    const std::string selected = text.size() > 2 ? text.substr(2) : "";
    if (PickTrace(g.records, *g.host, selected)) return {true, practiceBox};
  }
}
