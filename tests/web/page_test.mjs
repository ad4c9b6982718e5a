// The web edition's launcher page in Chromium: its texts in either language,
// a record stays across a reload, a play at 45 ms frames presents its frame
// rate with the music on its cues, and missing or damaged data files get the
// game's own message.
// Arguments: DIST, KEYS (the clearing run), and (after three the other test
// takes) the native score of the clearing run's keys without invincibility.
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { check, launchChromium, openLauncher } from './browser.mjs';
import { serveFolder } from './static_server.mjs';

const [dist, keysPath, , , , plainScore] = process.argv.slice(2);
const name = 'ゆき～';
// Without the invincibility chord the clearing run earns a record.
const plainKeys = (await readFile(keysPath, 'utf8')).split('\n')
  .filter((line) => !/ down m shift ctrl$/.test(line)).join('\n');

async function recordStaysAfterReload(browser) {
  const { server, url } = await serveFolder(dist, { '/input/plain.keys': Buffer.from(plainKeys) });
  const context = await browser.newContext();
  try {
    const page = await openLauncher(context, `${url}index.html`);
    await page.check('[data-box="9"]');  // the untimed speed: the play runs as fast as it can
    await page.waitForSelector('html[data-storage="saved"]');
    await page.reload();
    await page.waitForSelector('#StartButton:not([disabled])');
    check(await page.isChecked('[data-box="9"]'), 'the chosen speed stays after a reload');
    await page.goto(`${url}index.html?play=input/plain.keys`);
    await page.waitForSelector('#RecordWindow[open] #RecordName', { timeout: 120000 });
    await page.fill('#RecordName', name);
    await page.click('#RecordOk');
    await page.locator('#summary').filter({ hasText: /played/ }).waitFor({ timeout: 30000 });
    await page.goto(`${url}index.html`);
    await page.waitForSelector('#StartButton:not([disabled])');
    await page.click('#RecordsButton');
    await page.waitForSelector('#RecordWindow[open]');
    const rows = await page.locator('#RecordTable tr').allTextContents();
    const row = `${plainScore.padStart(4, '0')} ${name}`;
    check(rows.some((text) => text.endsWith(row)), `the record "${row}" stays after a reload`);
  } finally {
    await context.close();
    server.close();
  }
}

// The window's English is the desktop translation's; the text windows show
// the game's own texts of the language.
async function bothLanguages(browser) {
  const english = JSON.parse(await readFile(join(dist, 'i18n_en.json'), 'utf8'));
  const { server, url } = await serveFolder(dist);
  const context = await browser.newContext();
  try {
    const page = await openLauncher(context, `${url}index.html`);
    const texts = async () => Promise.all(['#StartButton', '#RecordsButton', '#ReplayButton']
      .map((id) => page.textContent(id)));
    const japanese = await texts();
    await page.click('#LanguageButton');
    check(JSON.stringify(await texts()) === JSON.stringify(japanese.map((t) => english[t])),
          `the launcher in English (${await texts()})`);
    await page.click('[data-show="sousa"]');
    await page.waitForSelector('#TextWindow[open]');
    const shown = await page.textContent('#TextBody');
    const file = new TextDecoder('shift_jis').decode(await readFile(join(dist, 'data/sousa_en.txt')));
    check(shown === file && shown.length > 100, 'the controls text in English');
    await page.click('#TextWindow button');
    await page.click('#LanguageButton');
    check(JSON.stringify(await texts()) === JSON.stringify(japanese), 'and back in Japanese');
  } finally {
    await context.close();
    server.close();
  }
}

// A track is decoded only when the game first opens it, and plays then.
async function musicStarts(page, track, when) {
  const started = await page.waitForSelector(`html[data-music="${track}"]`, { timeout: 15000 })
    .then(() => true, () => false);
  check(started, `the track "${track}" plays ${when}`);
}

// Frames presented per second over 20 s of a play at the standard 45 ms;
// the launcher's music, then the stage's, on their cues.
async function frameRate(browser) {
  const { server, url } = await serveFolder(dist);
  const context = await browser.newContext();
  try {
    const page = await openLauncher(context, `${url}index.html`);
    await musicStarts(page, 'start', 'once the launcher is ready');
    await page.click('#StartButton');
    await musicStarts(page, 'tessara', 'once the stage begins');
    await page.waitForFunction(() => window.tessaraFramesPresented > 60, null, { timeout: 30000 });
    const rate = await page.evaluate(async () => {
      const startFrames = window.tessaraFramesPresented;
      const start = performance.now();
      await new Promise((resolve) => setTimeout(resolve, 20000));
      return (window.tessaraFramesPresented - startFrames) * 1000 / (performance.now() - start);
    });
    console.log(`frame rate at 45 ms: ${rate.toFixed(2)} frames/s (22.22 wanted)`);
    // A loose bound: the figure is a measurement, the machine may be busy.
    check(rate > 15 && rate < 24, 'a play at 45 ms presents about 22 frames a second');
  } finally {
    await context.close();
    server.close();
  }
}

const dataFaults = [
  { file: 'kin.wav', bytes: null, message: 'FILE NOT FOUND kin.wav' },
  { file: 'pattern.x68', bytes: Buffer.from('damaged\r\n'), message: 'データに不正がありました。終了します。' },
  { file: 'char1.bmp', bytes: null, message: 'FILE NOT FOUND char1.bmp', atStart: true },
];

async function dataFault(browser, fault) {
  const { server, url } = await serveFolder(dist, { [`/data/${fault.file}`]: fault.bytes });
  const context = await browser.newContext();
  try {
    const page = await context.newPage();
    await page.goto(`${url}index.html`);
    if (fault.atStart) {
      await page.waitForSelector('#StartButton:not([disabled])', { timeout: 30000 });
      await page.click('#StartButton');
    }
    await page.waitForSelector('#MessageBox[open]', { timeout: 30000 });
    const text = await page.textContent('#MessageText');
    check(text.includes(fault.message), `${fault.file} ${fault.bytes ? 'damaged' : 'missing'}: "${text}"`);
  } finally {
    await context.close();
    server.close();
  }
}

const browser = await launchChromium();
try {
  await bothLanguages(browser);
  await recordStaysAfterReload(browser);
  for (const fault of dataFaults) await dataFault(browser, fault);
  await frameRate(browser);
} finally {
  await browser.close();
}
