/*
 * Carries the game's host, screen and joystick calls over to JavaScript functions on Module.web.
 * Those declared with EM_ASYNC_JS suspend the core until the page's promise settles, while the
 * EM_JS ones return at once. A message pump may first yield to the browser, then empties the
 * page's key queue before the two hooks run.
 */
#include "web/web_host.h"

#include <emscripten/emscripten.h>

#include "play/key_map.h"

namespace {

// One key event of the page's queue: key | shift << 8 | down << 12; 0 when empty.
EM_JS(int, TakePageKey, (), { return Module.web.takeKey(); });

EM_ASYNC_JS(void, WaitPageClock, (int ms), { await Module.web.waitClock(ms); });
// Gives the browser its turn when the core has run long without waiting.
EM_ASYNC_JS(void, YieldIfLong, (), { await Module.web.yieldIfLong(); });
EM_JS(double, PageClock, (), { return Module.web.clock(); });

EM_ASYNC_JS(void, ShowPageMessage, (const char* text, const char* caption),
            { await Module.web.message(UTF8ToString(text), UTF8ToString(caption)); });
EM_JS(void, EndPageGame, (int code), { Module.web.ended(code); });

// Both pointers reach the page as offsets into the wasm memory.
EM_JS(void, PresentToCanvas, (const uint8_t* pixels, const PaletteEntry* palette),
      { Module.web.present(pixels, palette); });

EM_JS(int, ReadPad, (int n, int32_t* xyb), { return Module.web.readPad(n, xyb); });
EM_JS(int, TakePadStart, (int n), { return Module.web.takePadStart(n); });

}  // namespace

void WebHost::ProcessMessages() {
  YieldIfLong();
  for (int event = TakePageKey(); event != 0; event = TakePageKey()) {
    // For example, 0x1141 is key 0x41 pressed with shift bits 1, and 0x0141 its release.
    const int key = event & 0xff;
    const auto shift = static_cast<ShiftState>((event >> 8) & 0x0f);
    if (event & 0x1000) {
      PhysicalKeyDown(g_, key, shift);
    } else {
      PhysicalKeyUp(g_, key, shift);
    }
  }
  if (onPump) onPump();
  if (afterPump) afterPump();
}

void WebHost::WaitForEvents(int maxMs) {
  WaitPageClock(maxMs);
}

uint32_t WebHost::GetTickCount() {
  // Going through int64_t makes the count wrap, 4294967301 becoming 5; a double too large for
  // uint32_t has no defined direct conversion.
  return static_cast<uint32_t>(static_cast<int64_t>(PageClock()));
}

void WebHost::MessageBox(const std::string& text, const std::string& caption) {
  ShowPageMessage(text.c_str(), caption.c_str());
}

void WebHost::EndProcess(int exitCode) {
  EndPageGame(exitCode);
  // This call does not return, so the page has to be told first.
  emscripten_force_exit(exitCode);
  __builtin_unreachable();
}

void WebPresenter::Present(const uint8_t* pixels, const PaletteEntry* palette) {
  PresentToCanvas(pixels, palette);
}

bool WebJoystick::ReadStick(int n, int32_t& x, int32_t& y, int32_t& buttons) {
  // Starts from the caller's values, so an entry the page leaves unwritten keeps its old one.
  int32_t xyb[3] = {x, y, buttons};
  if (!ReadPad(n, xyb)) return false;
  x = xyb[0];
  y = xyb[1];
  buttons = xyb[2];
  return true;
}

// The page tells Start presses apart; it stands at SDL's number for Start.
uint32_t WebJoystick::TakeButtonPresses(int n) {
  constexpr uint32_t kStartButton = 1u << 6;
  return TakePadStart(n) != 0 ? kStartButton : 0;
}
