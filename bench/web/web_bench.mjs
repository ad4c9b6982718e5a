// Figures of the web edition in headless Chromium: the page's time to the
// launcher (from the address to the launcher shown, the start button waiting
// for its one-second start-up timer besides) and the fast key-script run of
// the clearing stage, each the median of several loads.
// Arguments: DIST, KEYS, RUNS.
import { readFile } from 'node:fs/promises';
import { launchChromium } from './browser.mjs';
import { serveFolder } from './static_server.mjs';

const [dist, keysPath, runs = '5'] = process.argv.slice(2);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const { server, url } = await serveFolder(dist, { '/input/clear.keys': await readFile(keysPath) });
const browser = await launchChromium();
try {
  const launcher = [];
  const fast = [];
  for (let i = 0; i < Number(runs); ++i) {
    const context = await browser.newContext();
    const page = await context.newPage();
    await page.goto(`${url}index.html`);
    await page.waitForSelector('body[data-launcher-at]', { timeout: 30000 });
    launcher.push(Number(await page.getAttribute('body', 'data-launcher-at')));
    await page.goto(`${url}index.html?keys=input/clear.keys&fast=1`);
    await page.locator('#summary').filter({ hasText: /\S/ }).waitFor({ timeout: 120000 });
    fast.push(Number(await page.locator('#summary').getAttribute('data-ms')));
    await context.close();
  }
  console.log(`web: launcher shown after ${median(launcher)} ms (runs: ${launcher.join(' ')})`);
  console.log(`web: fast clearing run ${median(fast)} ms (runs: ${fast.join(' ')})`);
} finally {
  await browser.close();
  server.close();
}
