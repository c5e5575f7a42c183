// What the page's browser tests share: Chromium or Debian's Firefox, the
// page opened from its file with the network off, and a clock the test moves.
import { mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';

export const firefox = process.env.HELIXAR_BROWSER === 'firefox';
export const shots = process.env.HELIXAR_SCREENSHOTS ?? mkdtempSync(path.join(tmpdir(), 'helixar-shots-'));

// A browser whose user speaks the language given ("en-US", "de-DE"). Firefox
// emulates no touch screen for a page, so it is told it has one (a coarse
// pointer and touch events) for the whole browser.
export function launch(language = 'en-US', { touch = false } = {}) {
  const touchPrefs = touch ? { 'ui.primaryPointerCapabilities': 1, 'ui.allPointerCapabilities': 1,
                               'dom.w3c_touch_events.enabled': 1 } : {};
  return puppeteer.launch(
    firefox
      ? { browser: 'firefox', executablePath: '/usr/bin/firefox-esr', headless: true,
          extraPrefsFirefox: { 'intl.locale.requested': language, 'intl.accept_languages': language, ...touchPrefs } }
      : { executablePath: '/usr/bin/chromium', headless: true, args: ['--no-sandbox', `--lang=${language}`, `--accept-lang=${language}`] },
  );
}

export async function open(browser, viewport = { width: 792, height: 606 }) {
  const page = await browser.newPage();
  await page.setViewport({ deviceScaleFactor: 1, ...viewport });
  await page.setOfflineMode(true);
  const errors = [];
  page.on('pageerror', (e) => errors.push(e));
  await page.goto(pathToFileURL(process.env.HELIXAR_PAGE).href);
  await page.waitForFunction(() => document.documentElement.dataset.ready === 'true', { timeout: 10000 })
    .catch((e) => { throw errors[0] ?? e; });
  page.errors = errors;
  return page;
}

// The pace's clock, frozen until moved on by the test.
export const fakeClock = (page) => page.evaluate(() => {
  window.fakeNow = 1000;
  helixar.pace.clock = () => window.fakeNow;
});
export const advance = (page, ms) => page.evaluate((t) => { window.fakeNow += t; }, ms);
export const steps = (page) => page.evaluate(() => helixar.stepsTaken);
export const stepsReach = (page, n) =>
  page.waitForFunction((k) => helixar.stepsTaken >= k, { timeout: 10000 }, n);
export const ended = (page) => page.waitForFunction(() => helixar.runsInProgress === 0, { timeout: 30000 });
// A few display frames, for anything that would still happen to happen.
export const frames = (page, count = 5) => page.evaluate((n) => new Promise((r) => {
  let seen = 0;
  const next = () => (++seen === n ? r() : requestAnimationFrame(next));
  requestAnimationFrame(next);
}), count);

// The canvas's pixels, carried as text: an array of millions of numbers is
// more than a browser's remote protocol carries quickly.
export async function canvasPicture(page) {
  const { width, height, base64 } = await page.$eval('#Picture1', (c) => {
    const bytes = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    let text = '';
    for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
    return { width: c.width, height: c.height, base64: btoa(text) };
  });
  return { width, height, rgba: Buffer.from(base64, 'base64') };
}
