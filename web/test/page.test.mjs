// The page in headless Chromium, opened from its file with the network off.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, mkdtempSync, readFileSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';
import { about } from '../page/about.js';
import { readWindowsBitmap } from '../page/bitmap.js';
import { desktopPicture, differences } from './core.mjs';

const golden = (slider) =>
  JSON.parse(readFileSync(path.join(process.env.HELIXAR_TEST_DATA, `orbit-slider${slider}.json`), 'utf8'));
const shots = process.env.HELIXAR_SCREENSHOTS ?? mkdtempSync(path.join(tmpdir(), 'helixar-shots-'));

// Chromium, or Debian's Firefox through WebDriver BiDi.
const firefox = process.env.HELIXAR_BROWSER === 'firefox';
const downloads = mkdtempSync(path.join(tmpdir(), 'helixar-save-'));
let browser;
before(async () => {
  browser = await puppeteer.launch(
    firefox
      ? { browser: 'firefox', executablePath: '/usr/bin/firefox-esr', headless: true,
          extraPrefsFirefox: {
            'intl.locale.requested': 'en-US',
            'browser.download.folderList': 2,
            'browser.download.dir': downloads,
            'browser.download.useDownloadDir': true,
            'browser.download.always_ask_before_handling_new_types': false,
          } }
      : { executablePath: '/usr/bin/chromium', headless: true, args: ['--no-sandbox', '--lang=en-US'] },
  );
});
after(async () => {
  await browser?.close();
  rmSync(downloads, { recursive: true });
});

// The designed window and the page's bar under it at their own size.
async function open({ width = 792, height = 606, deviceScaleFactor = 1 } = {}) {
  const page = await browser.newPage();
  await page.setViewport({ width, height, deviceScaleFactor });
  await page.setOfflineMode(true);
  const errors = [];
  page.on('pageerror', (e) => errors.push(e));
  await page.goto(pathToFileURL(process.env.HELIXAR_PAGE).href);
  await page.waitForFunction(() => document.documentElement.dataset.ready === 'true', { timeout: 10000 })
    .catch((e) => { throw errors[0] ?? e; });
  page.errors = errors;
  return page;
}

const state = (page) =>
  page.evaluate(() => ({
    run: !document.getElementById('btnRun').disabled,
    slider: !document.getElementById('scrB').disabled,
    stop: !document.getElementById('btnStop').disabled,
    runs: helixar.runsInProgress,
    steps: helixar.stepsTaken,
    lastRunSteps: helixar.lastRunSteps,
    focus: document.activeElement.id,
  }));
const ended = (page) => page.waitForFunction(() => helixar.runsInProgress === 0, { timeout: 30000 });
const setSlider = (page, value) =>
  page.$eval('#scrB', (s, v) => {
    s.value = v;
    s.dispatchEvent(new Event('change'));
  }, value);
// The pace's clock, frozen until moved on by the test.
const fakeClock = (page) => page.evaluate(() => {
  window.fakeNow = 1000;
  helixar.pace.clock = () => window.fakeNow;
});
const advance = (page, ms) => page.evaluate((t) => { window.fakeNow += t; }, ms);
const stepsReach = (page, n) => page.waitForFunction((k) => helixar.stepsTaken >= k, { timeout: 10000 }, n);
// A downloaded file, once the browser has finished writing it: Firefox
// holds the name empty beside a .part file until then.
async function downloaded(name, timeout = 10000) {
  const file = path.join(downloads, name);
  const until = Date.now() + timeout;
  while (!existsSync(file) || statSync(file).size === 0 || existsSync(`${file}.part`)) {
    if (Date.now() > until) throw new Error(`${name} was not downloaded`);
    await new Promise((r) => setTimeout(r, 20));
  }
  return readFileSync(file);
}
const pngSize = (png) => {
  assert.equal(png.subarray(1, 4).toString(), 'PNG');
  return [png.readUInt32BE(16), png.readUInt32BE(20)];
};
const allowDownloads = async (page) => {
  if (firefox) return;
  const cdp = await page.createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
};
// A few display frames, for anything that would still happen to happen.
const frames = (page) => page.evaluate(() => new Promise((r) => {
  let n = 0;
  const next = () => (++n === 5 ? r() : requestAnimationFrame(next));
  requestAnimationFrame(next);
}));

function canvasPicture(page) {
  return page.$eval('#Picture1', (c) => {
    const data = c.getContext('2d').getImageData(0, 0, c.width, c.height);
    return { width: c.width, height: c.height, rgba: Array.from(data.data) };
  });
}

// The page is handed round as one file: every language inside, nothing fetched.
test('the page is one file of at most 400 kB with every language', () => {
  const page = readFileSync(process.env.HELIXAR_PAGE, 'utf8');
  const bytes = statSync(process.env.HELIXAR_PAGE).size;
  console.log(`the page: ${bytes} bytes`);
  assert.ok(bytes <= 400_000, `${bytes} bytes`);
  for (const code of ['de', 'fr', 'es', 'it', 'pl', 'pt_BR', 'zh_CN']) assert.match(page, new RegExp(`"code":"${code}"`));
  assert.doesNotMatch(page, /<(script|link|img)[^>]+(src|href)="(?!data:)[^"#]/);
});

for (const [slider, caption] of [[0, 'V = 2.68E06 m / s'], [10, 'V = 5.48E06 m / s']]) {
  test(`a run at slider ${slider} ends at the desktop's step with its speed, and draws its picture`, async () => {
    const page = await open();
    await setSlider(page, slider);
    await page.click('#btnRun');
    await ended(page);
    assert.equal(await page.$eval('#lblVelocity', (l) => l.textContent), caption);
    assert.equal((await state(page)).lastRunSteps, golden(slider).steps);
    const found = differences(await canvasPicture(page), desktopPicture(slider, 1));
    console.log(`slider ${slider}: ${found.length} pixels differ from the desktop's picture`);
    assert.equal(found.length, 0);
    assert.deepEqual(page.errors, []);
    await page.close();
  });
}

test('RUN, STOP and RESET follow the state tables', async () => {
  const page = await open();
  const start = await state(page);
  assert.deepEqual([start.run, start.slider, start.stop, start.runs], [true, true, true, 0]);
  await fakeClock(page);
  await page.keyboard.press('4');
  await page.click('#btnRun');
  await stepsReach(page, 1);
  let s = await state(page);
  assert.deepEqual([s.run, s.slider, s.stop, s.runs], [false, false, true, 1], 'running');
  await page.click('#btnStop');
  await ended(page);
  s = await state(page);
  assert.deepEqual([s.run, s.slider, s.focus], [false, true, 'btnStop'], 'stopped');
  await page.click('#btnReset');
  s = await state(page);
  assert.deepEqual([s.run, s.slider], [true, true], 'reset');
  await page.close();
});

test('a run started after RESET holds the outer run until it ends', async () => {
  const page = await open();
  await fakeClock(page);
  await page.keyboard.press('4'); // 250 steps a second
  await page.click('#btnRun');
  await stepsReach(page, 1);
  await advance(page, 1000);
  await stepsReach(page, 251);
  await page.click('#btnReset');
  await page.click('#btnRun');
  await page.waitForFunction(() => helixar.runsInProgress === 2);
  await stepsReach(page, 252);
  await advance(page, 1000);
  await stepsReach(page, 502);
  await frames(page);
  assert.equal((await state(page)).steps, 502, 'only the inner run steps');
  // Full speed: the inner run ends, then the outer one goes on to its end.
  await page.keyboard.press('1');
  await ended(page);
  const s = await state(page);
  assert.equal(s.steps, 2 * golden(0).steps);
  assert.equal(s.lastRunSteps, golden(0).steps, 'the outer run ends last');
  await page.close();
});

test('QUIT ends every run and disables every control', async () => {
  const page = await open();
  await page.keyboard.press('3');
  await page.click('#btnRun');
  await stepsReach(page, 10);
  await page.click('#btnQuit');
  await ended(page);
  const before = (await state(page)).steps;
  await frames(page);
  assert.equal((await state(page)).steps, before);
  const enabled = await page.$$eval('button, input', (cs) => cs.filter((c) => !c.disabled).map((c) => c.id));
  assert.deepEqual(enabled, []);
  await page.click('#Picture1', { button: 'right' });
  assert.equal(await page.$eval('#paceMenu', (m) => m.hidden), true, 'no menu after QUIT');
  await page.close();
});

test('speeds and pause keep to the clock, from the keys and the picture\'s menu', async () => {
  const page = await open();
  await fakeClock(page);
  await page.keyboard.press('2'); // 5000 steps a second
  await page.click('#btnRun');
  await stepsReach(page, 1);
  await advance(page, 100);
  await stepsReach(page, 501);
  await frames(page);
  assert.equal((await state(page)).steps, 501);
  await page.keyboard.press('p');
  await advance(page, 1000);
  await frames(page);
  assert.equal((await state(page)).steps, 501, 'paused');
  // The menu: resume, then 1000 steps a second.
  await page.click('#Picture1', { button: 'right' });
  assert.equal(await page.$eval('#pause', (i) => i.getAttribute('aria-checked')), 'true');
  await page.click('#pause');
  await stepsReach(page, 502);
  await page.click('#Picture1', { button: 'right' });
  await page.click('#speedSlow');
  assert.equal(await page.$eval('#speedSlow', (i) => i.getAttribute('aria-checked')), 'true');
  await stepsReach(page, 503);
  await advance(page, 50);
  await stepsReach(page, 553);
  await frames(page);
  assert.equal((await state(page)).steps, 553);
  await page.close();
});

test('SAVE downloads the picture as the desktop writes it', async () => {
  const page = await open();
  await allowDownloads(page);
  await setSlider(page, 10);
  await page.click('#btnRun');
  await ended(page);
  await page.click('#btnSave');
  const bytes = await downloaded('Helixar.jpeg');
  assert.deepEqual(differences(readWindowsBitmap(bytes), await canvasPicture(page)), [], 'what the page shows');
  // The same picture as the desktop's: the same file, to the byte.
  assert.ok(bytes.equals(desktopPicture(10, 1).bytes), 'the desktop\'s file');
  await page.close();
});

test('Save picture as downloads a PNG, its caption strip as the box was left, under a fresh name', async () => {
  const page = await open();
  await allowDownloads(page);
  await page.evaluate(() => localStorage.removeItem('helixar.saveAs.caption'));
  await page.reload();
  await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
  await page.click('#btnRun');
  await ended(page);
  assert.equal(await page.$eval('#saveAsCaption', (b) => b.checked), false, 'no strip at first, as on the desktop');
  await page.keyboard.down('Control');
  await page.keyboard.down('Shift');
  await page.keyboard.press('S');
  await page.keyboard.up('Shift');
  await page.keyboard.up('Control');
  assert.deepEqual(pngSize(await downloaded('helixar-0.10T.png')), [516, 516], 'the picture alone');

  assert.deepEqual(await page.evaluate(() => helixar.saveAs.lines()), [
    'Proton, B = 0.10 T, U = 5000 V, d (DEES) = 4 cm, Radius: 30 cm',
    '8 gap passages, final speed V = 2.68E06 m / s']);
  await page.click('#saveAsCaption');
  await page.click('#saveAsButton');
  // Under the picture a strip of lines 1.25 times a font of 1/32 of its
  // width (16 px), and half a line above and below them.
  const [width, height] = pngSize(await downloaded('helixar-0.10T-2.png'));
  const lines = (height - 516 - 20) / 20;
  assert.ok(width === 516 && Number.isInteger(lines) && lines >= 2, `${width} x ${height}`);

  // The box stays as it was left; another particle is named. The lab beside
  // the window makes it, and so the square picture, smaller.
  await page.reload();
  await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
  assert.equal(await page.$eval('#saveAsCaption', (b) => b.checked), true, 'remembered');
  await page.keyboard.press('l');
  await page.click('#particleDeuteron');
  await page.click('#saveAsButton');
  const [labWidth, labHeight] = pngSize(await downloaded('helixar-deuteron-0.10T.png'));
  assert.ok(labHeight > labWidth, `with its strip: ${labWidth} x ${labHeight}`);
  await page.evaluate(() => localStorage.removeItem('helixar.saveAs.caption'));
  await page.close();
});

for (const [name, viewport] of [
  ['phone', { width: 390, height: 844, deviceScaleFactor: 3 }],
  ['ratio2', { width: 1000, height: 720, deviceScaleFactor: 2 }],
]) {
  test(`the window fits a ${name} viewport, its picture at the screen's resolution`, async () => {
    const page = await open(viewport);
    await page.click('#btnRun');
    await ended(page);
    const box = await page.$eval('#Frame1', (f) => f.getBoundingClientRect().toJSON());
    const bar = await page.$eval('#pageBar', (f) => f.getBoundingClientRect().toJSON());
    assert.ok(box.right <= viewport.width && bar.bottom <= viewport.height, JSON.stringify([box, bar]));
    // The frame is 777 of the window's pixels wide, however it is scaled.
    const scale = box.width / 777;
    assert.ok(Math.abs(scale - Math.min(viewport.width / 792, viewport.height / 606)) < 1e-3, `scale ${scale}`);
    const canvas = await page.$eval('#Picture1', (c) => c.width);
    assert.equal(canvas, Math.round(516 * scale * viewport.deviceScaleFactor));
    await page.screenshot({ path: path.join(shots, `${firefox ? 'firefox-' : ''}${name}.png`) });
    await page.close();
  });
}

test('the help names every control under the picture, and what the box beside Save as does', async () => {
  const page = await open();
  const bar = await page.evaluate(() => [
    ...[...document.querySelectorAll('#pageBar button')].map((b) => b.textContent),
    document.getElementById('languageMenu').getAttribute('aria-label'),
  ]);
  await page.keyboard.press('F1');
  const help = await page.$eval('#helpText', (h) => ({
    named: [...h.querySelectorAll('th')].map((th) => th.textContent),
    text: h.textContent,
  }));
  for (const caption of bar) assert.ok(help.named.includes(caption), `the help has no row for "${caption}"`);
  const box = await page.$eval('#saveAsCaptionText', (t) => t.textContent);
  assert.ok(help.text.includes(`“${box}”`), `the help does not say what "${box}" does`);
  await page.close();
});

test("the help's About names the licence and links it and the source", async () => {
  const page = await open();
  await page.keyboard.press('F1');
  const shown = await page.$eval('#helpText', (h) => ({
    text: h.textContent,
    links: [...h.querySelectorAll('a')].map((a) => [a.getAttribute('href'), a.textContent]),
  }));
  assert.ok(shown.text.includes(`(${about.licence})`), 'the licence is not named');
  assert.deepEqual(shown.links, [[about.licenceUrl, about.licenceUrl], [about.source, about.source]]);
  await page.close();
});

// The slider's keys, as the help lists them and as the desktop moves its slider.
test('the help lists the field slider\'s keys, and each moves the field as it says', async () => {
  const page = await open();
  await page.keyboard.press('F1');
  const keys = await page.$$eval('#helpText th', (heads) => heads.map((th) => th.textContent));
  for (const row of ['Left, Right', 'Up, Down', 'Page Up, Page Down', 'Home, End'])
    assert.ok(keys.includes(row), `the help has no row for ${row}`);
  await page.keyboard.press('Escape');
  await page.focus('#scrB');
  const field = () => page.$eval('#lblB', (l) => l.textContent);
  const moves = [['ArrowUp', '0.11'], ['PageUp', '0.20'], ['ArrowDown', '0.19'], ['PageDown', '0.10'],
                 ['ArrowRight', '0.11'], ['PageUp', '0.20'], ['Home', '0.10'], ['End', '0.20'], ['PageDown', '0.10']];
  for (const [key, shown] of moves) {
    await page.keyboard.press(key);
    assert.equal(await field(), shown, key);
  }
  assert.equal(await page.$eval('#scrB', (s) => s.getAttribute('aria-valuetext')), '0.10 tesla');
  await page.close();
});

test('Tab goes through the controls in the design\'s order, each showing its focus', async () => {
  const page = await open();
  const order = [];
  for (let i = 0; i < 7; ++i) {
    await page.keyboard.press('Tab');
    order.push(await page.evaluate(() => {
      const e = document.activeElement;
      return `${e.id}:${e.matches(':focus-visible') && getComputedStyle(e).outlineStyle !== 'none'}`;
    }));
  }
  assert.deepEqual(order, ['Picture1', 'btnReset', 'btnRun', 'btnStop', 'btnQuit', 'scrB', 'btnSave'].map((id) => `${id}:true`));
  await page.close();
});

test('the speed readout changes at most once a second, and at once at the end', async () => {
  const page = await open();
  await page.evaluate(() => {
    window.captions = [];
    new MutationObserver(() => captions.push(performance.now())).observe(
      document.getElementById('lblVelocity'), { childList: true, characterData: true, subtree: true });
  });
  await page.keyboard.press('2'); // 5000 steps a second: the number changes many times a second
  await page.click('#btnRun');
  await ended(page);
  const times = await page.evaluate(() => captions);
  const gaps = times.slice(1, -1).map((t, i) => t - times[i]);
  assert.ok(times.length >= 3, `${times.length} captions`);
  assert.ok(gaps.every((g) => g >= 990), JSON.stringify(gaps));
  assert.equal(await page.$eval('#lblVelocity', (l) => l.textContent), 'V = 2.68E06 m / s');
  await page.close();
});

test('the file says its licence, its source and the licences of the parts compiled into it', () => {
  const header = readFileSync(process.env.HELIXAR_PAGE, 'utf8').match(/^<!DOCTYPE html>\n<!--([^]*?)-->/)?.[1];
  assert.ok(header, 'no comment at the top of the page');
  const text = header.replace(/\s+/g, ' ');
  const facts = [`SPDX-License-Identifier: ${about.licence}`, `Copyright ${about.copyright}`, about.licenceUrl,
    `Source: ${about.source}`, ...about.embedded.flatMap((part) => [part.name, `(${part.licence}`])];
  for (const fact of facts) assert.ok(text.includes(fact), `the page's comment does not say "${fact}"`);
});
