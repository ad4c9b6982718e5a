// The game's exported ranking page in a real browser: submit the entry form,
// open the ranking through the page's second form, find the first place in
// Japanese, intact; then send the play's trace from the ranking page and see
// the entry verified.
// With "watch" last, the service serves the web edition: the verified entry
// links its trace and its replay, which plays to the entry's score.
// Arguments: score.htm, the trace file, the first-place name, its score [, watch].
import { readFile } from 'node:fs/promises';
import { chromium } from 'playwright-core';

const [pagePath, tracePath, firstName, firstScore, watch] = process.argv.slice(2);
const message = 'ブラウザから送信';

function check(condition, what) {
  if (!condition) throw new Error(`browser test: ${what}`);
  console.log(`ok: ${what}`);
}

// The board's links of the verified first place: its trace, as uploaded, and
// the web edition replaying it (at the untimed speed) to the entry's score.
async function watchFirstPlace(page) {
  const links = page.locator('#ranking tr').nth(1).locator('td').nth(7);
  const address = async (link) => new URL(await links.locator(link).getAttribute('href'), page.url()).href;
  const trace = await page.request.get(await address('a.trace'));
  check(trace.headers()['content-type'] === 'application/octet-stream' &&
        Buffer.compare(await trace.body(), await readFile(tracePath)) === 0,
        'the trace link gives the uploaded trace');
  await page.goto(`${await address('a.watch')}&fast=1`);
  const summary = page.locator('#summary');
  await summary.filter({ hasText: /watched|cannot/ }).waitFor({ timeout: 120000 });
  check(await summary.textContent() === `watched score=${firstScore}`,
        `the watch link replays the play to its score (${await summary.textContent()})`);
}

const args = process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [];
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args });
try {
  const page = await browser.newPage();
  await page.goto(`file://${pagePath}`);
  const offered = await page.inputValue('input[name=name]');
  check(offered === firstName, `the page offers the first-place name (${offered})`);
  await page.fill('input[name=msg]', message);
  await Promise.all([page.waitForNavigation(), page.click('input[value="ハイスコアを送信する"]')]);
  const taken = await page.textContent('body');
  check(taken.includes('登録しました') && taken.includes(`得点 ${firstScore} 点`), 'the entry is taken');
  const entryNo = await page.inputValue('input[name=entry]');

  await page.goto(`file://${pagePath}`);
  await Promise.all([page.waitForNavigation(),
                     page.click('input[value="インターネット・ハイスコアのページを表示"]')]);
  const first = page.locator('#ranking tr').nth(1).locator('td');
  check((await first.nth(0).textContent()) === '1', 'the ranking has a first place');
  check((await first.nth(1).textContent()) === firstName, `the first place is ${firstName}, intact`);
  check((await first.nth(2).textContent()) === firstScore, 'with its score');
  check((await first.nth(3).textContent()) === message, 'and the message as typed');
  check((await first.nth(5).textContent()) === '未確認', 'not yet verified');
  check(await first.locator('a').count() === 0, 'an unverified entry links nothing');

  await page.fill('input[name=entry]', entryNo);
  await page.setInputFiles('input[name=trace]', tracePath);
  await Promise.all([page.waitForNavigation(), page.click('input[value="トレースを送って確かめる"]')]);
  check((await page.textContent('body')).includes('確かめました'), 'the play\'s trace reproduces its score');
  await page.click('text=インターネット・ハイスコアのページへ');
  await page.waitForSelector('#ranking');
  check((await page.locator('#ranking tr').nth(1).locator('td').nth(5).textContent()) === '確認済み',
        'the first place is now verified');
  if (watch) await watchFirstPlace(page);
} finally {
  await browser.close();
}
