// A watched replay's controls in Chromium: Space pauses (the frame stays),
// the full stop shows one frame on, Right jumps 111 frames on, 3 sets x4;
// the line they change is shown in its own element over the picture.
// Arguments: DIST, KEYS, the native line, TRACE.
import { readFile } from 'node:fs/promises';
import { check, launchChromium } from './browser.mjs';
import { serveFolder } from './static_server.mjs';

const [dist, , , tracePath] = process.argv.slice(2);
const { server, url } = await serveFolder(dist, { '/input/native.tr': await readFile(tracePath) });
const browser = await launchChromium();

const frameOf = (line) => Number((/フレーム (\d+)/.exec(line) || [])[1]);

try {
  const page = await browser.newPage();
  await page.goto(`${url}index.html?watch=input/native.tr`);
  const overlay = page.locator('#overlay');
  const line = () => overlay.textContent();
  await page.waitForFunction(() => /フレーム ([2-9]\d|\d{3,})/.test(
    document.getElementById('overlay').textContent), null, { timeout: 60000 });
  const waitForLine = (pattern) => page.waitForFunction(
    (source) => new RegExp(source).test(document.getElementById('overlay').textContent),
    pattern.source, { timeout: 20000 });

  await page.keyboard.press('Space');
  await waitForLine(/一時停止/);
  const paused = frameOf(await line());
  await page.waitForTimeout(1000);
  check(frameOf(await line()) === paused, `paused at frame ${paused}, it stays (${await line()})`);

  await page.keyboard.press('.');
  await waitForLine(new RegExp(`フレーム ${paused + 1}　`));
  check(/一時停止/.test(await line()), `the full stop shows frame ${paused + 1} and stays paused`);

  await page.keyboard.press('ArrowRight');
  await waitForLine(new RegExp(`フレーム ${paused + 112}　`));
  check(/一時停止/.test(await line()), `Right jumps to frame ${paused + 112}, still paused`);

  await page.keyboard.press('3');
  await waitForLine(/×4/);
  check(frameOf(await line()) === paused + 112, `3 shows x4 (${await line()})`);
  const inPicture = await page.evaluate(() => {
    const box = document.getElementById('overlay');
    return box.parentElement.id === 'play' && box.tagName === 'DIV' && !box.hidden;
  });
  check(inPicture, 'the line is its own element beside the canvas');
} finally {
  await browser.close();
  server.close();
}
