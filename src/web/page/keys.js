// The keyboard as the game's key handlers see it: Windows virtual-key codes
// and the modifier set (1 Shift, 2 Alt, 4 Ctrl) of each press and release.
const named = {
  Backspace: 8, Tab: 9, Enter: 13, NumpadEnter: 13, ShiftLeft: 16, ShiftRight: 16,
  ControlLeft: 17, ControlRight: 17, AltLeft: 18, AltRight: 18, Pause: 19, Escape: 27,
  Space: 32, PageUp: 33, PageDown: 34, End: 35, Home: 36, ArrowLeft: 37, ArrowUp: 38,
  ArrowRight: 39, ArrowDown: 40, Insert: 45, Delete: 46, NumpadMultiply: 106, NumpadAdd: 107,
  NumpadSubtract: 109, NumpadDecimal: 110, NumpadDivide: 111, F1: 112, Period: 190,
};

export function virtualKey(code) {
  if (code in named) return named[code];
  let m = /^Key([A-Z])$/.exec(code);
  if (m) return m[1].charCodeAt(0);
  m = /^Digit([0-9])$/.exec(code);
  if (m) return 48 + Number(m[1]);
  m = /^Numpad([0-9])$/.exec(code);
  if (m) return 96 + Number(m[1]);
  return 0;
}

export function shiftState(event) {
  return (event.shiftKey ? 1 : 0) | (event.altKey ? 2 : 0) | (event.ctrlKey ? 4 : 0);
}

// The queue the core's message pump empties: key | shift << 8 | down << 12.
export class KeyQueue {
  constructor() {
    this.events = [];
  }

  push(event, down) {
    const key = virtualKey(event.code);
    if (key === 0) return false;
    this.events.push(key | (shiftState(event) << 8) | (down ? 0x1000 : 0));
    return true;
  }

  take() {
    return this.events.length ? this.events.shift() : 0;
  }
}
