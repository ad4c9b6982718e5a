// The system's Chromium for the web tests, and their one way to report.
import { chromium } from 'playwright-core';

export function check(condition, what) {
  if (!condition) throw new Error(`web test: ${what}`);
  console.log(`ok: ${what}`);
}

export function launchChromium() {
  const args = process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [];
  return chromium.launch({ executablePath: '/usr/bin/chromium', args });
}

// The launcher page, once its start button can be pressed.
export async function openLauncher(context, url) {
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForSelector('#StartButton:not([disabled])', { timeout: 30000 });
  return page;
}
