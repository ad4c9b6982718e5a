// The page's entry: a run the address asks for (?keys=URL&fast=1, or
// ?trace=URL&verify=1), a watched play (?watch=URL), else the launcher.
import { makeBridge } from './bridge.js';
import {
  coreCall, dataDir, inputFile, runKeyScript, saveDir, startCore, startRunsCore, verifyTrace,
} from './core.js';
import { GameAudio } from './audio.js';
import { applyLanguage, loadLanguage } from './language.js';

const query = new URLSearchParams(location.search);
const $ = (id) => document.getElementById(id);
const summary = $('summary');
const tracks = ['start', 'tessara', 'boss', 'clear'];

let core = null;
let busy = false;
let queue = Promise.resolve();
let gameOver = false;
let onStartEnabled = null;

const page = {
  audio: new GameAudio(),
  // A call of the launcher's buttons and timers: one at a time, in order.
  call(name, types = [], args = []) {
    const run = async () => {
      if (gameOver) return null;
      busy = true;
      try {
        return await coreCall(core, name, types, args);
      } finally {
        busy = false;
      }
    };
    const result = queue.then(run);
    queue = result.catch(() => null);
    return result;
  },
  message: (text, caption) => page.bridge.message(text, caption),
  ended: () => {
    gameOver = true;
    $('play').hidden = true;
    $('launcher').hidden = true;
    summary.textContent = 'ゲームを終了しました。';
  },
  startEnabled: () => { if (onStartEnabled) onStartEnabled(); },
  fitScreen: () => {
    const canvas = $('screen');
    const scale = Math.max(1, Math.floor(Math.min(innerWidth / 640, innerHeight / 480)));
    canvas.style.width = `${640 * scale}px`;
    canvas.style.height = `${480 * scale}px`;
  },
};

const headless = (query.has('keys') && query.get('fast') === '1') ||
  (query.has('trace') && query.get('verify') === '1');

async function headlessRun() {
  const core = await startRunsCore();
  if (query.has('keys')) {
    const keys = await inputFile(core, query.get('keys'), 'keys');
    const started = performance.now();
    summary.textContent = runKeyScript(core, keys);
    summary.dataset.ms = String(Math.round(performance.now() - started));
    return;
  }
  const trace = await inputFile(core, query.get('trace'), 'trace');
  summary.textContent = verifyTrace(core, trace);
}

async function showText(name) {
  const english = document.documentElement.lang === 'en';
  const response = await fetch(`data/${name}${english ? '_en' : ''}.txt`);
  $('TextBody').textContent = response.ok
    ? new TextDecoder('shift_jis').decode(await response.arrayBuffer()) : '';
  $('TextWindow').showModal();
}

function wireLauncher() {
  document.querySelectorAll('[data-box]').forEach((input) => {
    input.addEventListener('change', () => {
      if (busy) return;
      core.ccall('tessara_set_box', null, ['number', 'number'],
                 [Number(input.dataset.box), input.checked ? 1 : 0]);
      core.saveToStorage();
    });
  });
  $('StartButton').addEventListener('click', () => page.call('tessara_start'));
  $('RecordsButton').addEventListener('click', () => page.call('tessara_records'));
  $('ReplayButton').addEventListener('click', () => page.call('tessara_replay_first'));
  $('RewardButton').addEventListener('click', () => page.call('tessara_reward'));
  $('RankingButton').addEventListener('click', () => page.call('tessara_ranking'));
  document.querySelectorAll('[data-show]').forEach((button) => {
    button.addEventListener('click', () => showText(button.dataset.show));
  });
  $('FullScreenButton').addEventListener('click', () => $('screen').requestFullscreen());
  addEventListener('resize', page.fitScreen);
  document.addEventListener('fullscreenchange', page.fitScreen);
  const playing = () => !$('play').hidden;
  addEventListener('keydown', (event) => {
    page.audio.resume();
    if (playing() && page.bridge.keys.push(event, true)) event.preventDefault();
  });
  addEventListener('keyup', (event) => {
    if (playing() && page.bridge.keys.push(event, false)) event.preventDefault();
  });
  addEventListener('pointerdown', () => page.audio.resume());
}

// A play of the ranking board, replayed once the launcher is ready; its
// score is written where the headless runs write their lines.
async function watch(url) {
  const trace = await inputFile(core, url, 'watch.tr');
  const untimed = query.get('fast') === '1' ? 1 : 0;
  const read = await page.call('tessara_watch', ['string', 'number'], [trace, untimed]);
  summary.textContent = read ? `watched score=${core.ccall('tessara_score', 'number')}`
    : 'the trace cannot be read';
}

// A key script played live (?play=URL), with the player's records.
async function playKeys(url) {
  const keys = await inputFile(core, url, 'play.keys');
  const read = await page.call('tessara_play_keys', ['string'], [keys]);
  summary.textContent = read ? `played score=${core.ccall('tessara_score', 'number')}`
    : 'the key script cannot be read';
}

async function main() {
  try {
    if (headless) {
      await headlessRun();
      $('loading').hidden = true;
      return;
    }
    // The music's bytes come while the core starts.
    const music = page.audio.loadTracks(tracks);
    page.bridge = makeBridge(page);
    core = await startCore(page.bridge);
    page.bridge.core = core;
    await loadLanguage();
    page.audio.connectEffects(core);
    wireLauncher();
    $('LanguageButton').addEventListener('click', () => applyLanguage());
    if (query.has('watch')) onStartEnabled = () => { onStartEnabled = null; watch(query.get('watch')); };
    if (query.has('play')) onStartEnabled = () => { onStartEnabled = null; playKeys(query.get('play')); };
    core.ready = true;
    if (!await page.call('tessara_start_up', ['string', 'string'], [dataDir, saveDir])) {
      summary.textContent = 'cannot open the game folder';
      return;
    }
    await music;
    page.call('tessara_music_loaded');
    document.body.dataset.launcherAt = String(Math.round(performance.now()));
  } catch (failure) {
    if (!gameOver) summary.textContent = String(failure.message || failure);
  }
}

main();
