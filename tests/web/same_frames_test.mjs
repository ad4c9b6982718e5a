// The web edition in the system's Chromium: the clearing run's line equals
// the native one, a native trace verifies and a damaged one does not.
// Arguments: DIST, KEYS, the native line, TRACE, the native verification line.
import { readFile } from 'node:fs/promises';
import { check, launchChromium } from './browser.mjs';
import { serveFolder } from './static_server.mjs';

const [dist, keysPath, nativeLine, tracePath, nativeVerified] = process.argv.slice(2);

const trace = await readFile(tracePath);
const damaged = Buffer.from(trace);
damaged[5000] ^= 0x55;
const { server, url } = await serveFolder(dist, {
  '/input/clear.keys': await readFile(keysPath),
  '/input/native.tr': trace,
  '/input/damaged.tr': damaged,
});
const browser = await launchChromium();

async function summaryOf(page, query) {
  await page.goto(`${url}index.html?${query}`);
  const summary = page.locator('#summary');
  await summary.filter({ hasText: /\S/ }).waitFor({ timeout: 120000 });
  return summary.textContent();
}

try {
  const page = await browser.newPage();
  const line = await summaryOf(page, 'keys=input/clear.keys&fast=1');
  const ms = await page.locator('#summary').getAttribute('data-ms');
  console.log(`fast run: ${ms} ms`);
  check(line === nativeLine, `the clearing run's line is the native one (${line})`);
  check(await summaryOf(page, 'trace=input/native.tr&verify=1') === nativeVerified,
        `the native trace verifies (${nativeVerified})`);
  const refused = await summaryOf(page, 'trace=input/damaged.tr&verify=1');
  check(refused.startsWith('not verified: '), `a damaged trace does not (${refused})`);
} finally {
  await browser.close();
  server.close();
}
