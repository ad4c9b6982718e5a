// The page's side of the core's ports: clock and waits, keys, canvas,
// gamepads, message boxes, the launcher window and the record window.
import { FrameClock } from './pacing.js';
import { KeyQueue } from './keys.js';

const $ = (id) => document.getElementById(id);

function showDialog(dialog) {
  return new Promise((resolve) => {
    dialog.addEventListener('close', () => resolve(dialog.returnValue), { once: true });
    dialog.showModal();
  });
}

function drawer(canvas) {
  const context = canvas.getContext('2d');
  const image = context.createImageData(640, 480);
  const out = new Uint32Array(image.data.buffer);
  const colours = new Uint32Array(256);
  return (heap, pixels, palette) => {
    for (let i = 0; i < 256; ++i) {
      const at = palette + 4 * i;
      colours[i] = 0xff000000 | (heap[at + 2] << 16) | (heap[at + 1] << 8) | heap[at];
    }
    const indexes = heap.subarray(pixels, pixels + out.length);
    for (let i = 0; i < out.length; ++i) out[i] = colours[indexes[i]];
    context.putImageData(image, 0, 0);
  };
}

// The page's launcher: what the launcher module shows in its window.
function launcherView(page) {
  return {
    show: () => { $('loading').hidden = true; $('launcher').hidden = false; },
    enterPlay: () => { $('launcher').hidden = true; $('play').hidden = false; page.fitScreen(); },
    leavePlay: () => { $('play').hidden = true; $('launcher').hidden = false; },
    drawRate: (text) => { $('DrawRateLabel').textContent = text; },
    records: () => {},
    codeBox: (code) => page.message(code, ''),
    startUpTimer: () => setTimeout(() => page.call('tessara_start_up_timer'), 1000),
    enableStart: () => { $('StartButton').disabled = false; page.startEnabled(); },
    easyLabelOn: () => { $('PracticeBanner').hidden = false; },
    easyLabelOff: () => { $('PracticeBanner').hidden = true; },
  };
}

function recordRows(rows) {
  const table = $('RecordTable');
  table.replaceChildren();
  rows.split('\n').filter((row) => row !== '').forEach((row, i) => {
    const line = table.insertRow();
    line.insertCell().textContent = `${i + 1}`;
    line.insertCell().textContent = row;
  });
}

export function makeBridge(page) {
  const clock = new FrameClock();
  const keys = new KeyQueue();
  const draw = drawer($('screen'));
  const overlay = $('overlay');
  const view = launcherView(page);
  const padStarts = new Map();
  const web = {
    core: null,
    keys,
    clock: () => clock.clock(),
    waitClock: (ms) => clock.wait(ms),
    yieldIfLong: () => clock.yieldIfLong(),
    takeKey: () => keys.take(),
    present: (pixels, palette) => {
      draw(web.core.HEAPU8, pixels, palette);
      // Counted for the frame-rate measurement.
      window.tessaraFramesPresented = (window.tessaraFramesPresented || 0) + 1;
    },
    // A replay's line goes over the picture's element, never into the picture.
    overlay: (line) => {
      if (overlay.textContent !== line) overlay.textContent = line;
      overlay.hidden = line === '';
    },
    message: async (text, caption) => {
      $('MessageText').textContent = caption ? `${caption}\n${text}` : text;
      await showDialog($('MessageBox'));
    },
    ended: (code) => page.ended(code),
    launcher: (what, text) => view[what](text),
    box: (box, checked) => {
      const input = document.querySelector(`[data-box="${box}"]`);
      if (input) input.checked = checked !== 0;
    },
    recordWindow: async (rows, score) => {
      recordRows(rows);
      $('RecordForm').hidden = score === 0;
      $('RecordName').value = '';
      const answer = await showDialog($('RecordWindow'));
      return score === 0 || answer === '' ? null : $('RecordName').value;
    },
    traceChooser: async (normal, practice) => {
      const list = $('TraceList');
      const box = $('PracticeTraces');
      const fill = () => {
        list.replaceChildren(...(box.checked ? practice : normal).split('\n').filter((n) => n)
          .map((name) => new Option(name, name)));
      };
      box.onchange = fill;
      fill();
      const answer = await showDialog($('TraceChooser'));
      return answer === 'start' ? `${box.checked ? 'P' : 'N'}\t${list.value}` : null;
    },
    readPad: (n, xyb) => {
      const pad = (navigator.getGamepads ? navigator.getGamepads() : [])[n - 1];
      if (!pad) return 0;
      const heap = web.core.HEAP32;
      const axis = (i) => Math.round(((pad.axes[i] || 0) + 1) * 32767.5);
      heap[xyb >> 2] = axis(0);
      heap[(xyb >> 2) + 1] = axis(1);
      heap[(xyb >> 2) + 2] = pad.buttons.reduce((bits, b, i) => (b.pressed ? bits | (1 << i) : bits), 0);
      return 1;
    },
    takePadStart: (n) => {
      const pad = (navigator.getGamepads ? navigator.getGamepads() : [])[n - 1];
      const down = Boolean(pad && pad.buttons[9] && pad.buttons[9].pressed);
      const was = padStarts.get(n) || false;
      padStarts.set(n, down);
      return down && !was ? 1 : 0;
    },
    music: page.audio.musicPort(),
    // The page is CP932, as the desktop's browser gets it.
    openPage: (path) => {
      const bytes = web.core.FS.readFile(path.startsWith('/') ? path : `${web.core.FS.cwd()}/${path}`);
      const blob = new Blob([bytes], { type: 'text/html; charset=Shift_JIS' });
      return window.open(URL.createObjectURL(blob), '_blank') ? 1 : 0;
    },
  };
  $('RecordOk').value = 'ok';
  return web;
}
