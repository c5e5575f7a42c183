// The page as a student meets it: on phones and tablets with touch, in a
// tab that is hidden and shown, at a pixel ratio that changes during a run.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { differences } from './core.mjs';
import { advance, canvasPicture, ended, fakeClock, firefox, frames, launch, open, shots, steps, stepsReach }
  from './browser.mjs';

const golden = (slider) =>
  JSON.parse(readFileSync(path.join(process.env.HELIXAR_TEST_DATA, `orbit-slider${slider}.json`), 'utf8'));
// The steps after which the proton has come out of the gap, run by run.
const crossings = (slider) => {
  const ends = [];
  let at = 0;
  for (const { region, steps: n } of golden(slider).runs) {
    at += n;
    if (region === 'gap') ends.push(at);
  }
  return ends;
};

let browser;
let touchBrowser;
before(async () => {
  browser = await launch();
  touchBrowser = firefox ? await launch('en-US', { touch: true }) : browser;
});
after(async () => {
  await browser?.close();
  if (touchBrowser !== browser) await touchBrowser?.close();
});

// Whatever shows lies on the screen, nothing scrolls sideways, every control
// takes a thumb, and the picture has as many pixels as the screen has for it.
const layout = (page) => page.evaluate(() => {
  const root = document.documentElement;
  const shown = [...document.querySelectorAll('#Form1 *')].filter((e) => e.getClientRects().length > 0 &&
    !e.closest('.unseen, .hidden, [hidden]'));
  const box = (e) => e.getBoundingClientRect();
  const picture = document.getElementById('Picture1');
  return {
    screen: [root.clientWidth, root.clientHeight],
    scroll: [root.scrollWidth, root.scrollHeight],
    outside: shown.filter((e) => { const b = box(e); return b.left < 0 || b.top < 0 || b.right > root.clientWidth + 0.01 || b.bottom > root.clientHeight + 0.01; })
      .map((e) => e.id || e.tagName),
    small: [...document.querySelectorAll('#Form1 button, #Form1 input, #Form1 select')]
      .filter((c) => { const b = box(c); return b.width < 44 || b.height < 44; }).map((c) => c.id),
    picture: box(picture).width,
    pixels: picture.width / (box(picture).width * devicePixelRatio),
  };
});

const phones = [
  ['360x640', { width: 360, height: 640, deviceScaleFactor: 3 }],
  ['390x844', { width: 390, height: 844, deviceScaleFactor: 3 }],
  ['640x360', { width: 640, height: 360, deviceScaleFactor: 3 }],
  ['768x1024', { width: 768, height: 1024, deviceScaleFactor: 2 }],
];

for (const [name, screen] of phones) {
  test(`on a ${name} touch screen the window fits, takes a thumb, pauses and steps by tap`, async () => {
    const page = await open(touchBrowser, { ...screen, isMobile: true, hasTouch: true });
    const check = async (what, size) => {
      const seen = await layout(page);
      assert.deepEqual(seen.outside, [], `${what}: off the screen`);
      assert.deepEqual(seen.scroll, seen.screen, `${what}: the page scrolls`);
      assert.deepEqual(seen.small, [], `${what}: smaller than 44 px`);
      assert.ok(seen.picture >= 0.55 * Math.min(...size), `${what}: a picture of ${seen.picture} px`);
      assert.ok(Math.abs(seen.pixels - 1) < 0.002, `${what}: ${seen.pixels} canvas pixels a screen pixel`);
    };
    await check('at load', [screen.width, screen.height]);

    await fakeClock(page);
    await page.tap('#paceSpeed');
    await page.select('#paceSpeed', await page.$eval('#paceSpeed', (s) => s.options[3].value));
    assert.equal(await page.evaluate(() => helixar.pace.speed), 3, 'the slowest speed chosen');
    await page.tap('#btnRun');
    await stepsReach(page, 1);
    await page.tap('#pauseButton');
    assert.equal(await page.$eval('#pauseButton', (b) => b.getAttribute('aria-pressed')), 'true');
    assert.match(await page.$eval('#paceLegend', (l) => l.textContent), /Paused/);
    // Each step ends where the model's proton comes out of the gap.
    const [first, second] = crossings(0);
    for (const crossing of [first, second]) {
      const before = await steps(page);
      await page.tap('#stepButton');
      // The step goes at the run's speed from its first step on.
      await stepsReach(page, before + 1);
      await advance(page, 60000);
      await page.waitForFunction(() => helixar.pace.paused && !helixar.pace.stepping, { timeout: 10000 });
      await frames(page);
      assert.equal(await steps(page), crossing);
    }

    // Turned on its side during the run, the window fits again, the run kept.
    const turned = { ...screen, width: screen.height, height: screen.width, isMobile: true, hasTouch: true };
    await page.setViewport(turned);
    await page.waitForFunction((w) => document.documentElement.clientWidth === w, {}, turned.width);
    await frames(page);
    await check('turned', [turned.width, turned.height]);
    assert.equal(await steps(page), second, 'the run goes on where it was');
    await page.screenshot({ path: path.join(shots, `${firefox ? 'firefox-' : ''}touch-${name}.png`) });
    assert.deepEqual(page.errors, []);
    await page.close();
  });
}

// What stands over the picture and what the help closes with, upright and
// on its side: the legend of a gap not drawn to scale lies on the picture or
// under it, in French as in English, and the help's Close and links take a thumb.
for (const [name, screen] of phones) {
  test(`on a ${name} touch screen the scale legend lies in the picture's column and the help closes by thumb`, async () => {
    const page = await open(touchBrowser, { ...screen, isMobile: true, hasTouch: true });
    await page.tap('#labButton');
    await page.$eval('#labGap', (box) => { box.value = '2'; box.dispatchEvent(new Event('change')); });
    await page.tap('#labClose');
    const seen = () => page.evaluate(() => {
      const box = (id) => document.getElementById(id).getBoundingClientRect();
      const [legend, picture] = [box('scaleLegend'), box('Picture1')];
      // On the picture, or under it where a screen on its side leaves room.
      return { shown: !document.getElementById('scaleLegend').hidden,
               inside: legend.left >= picture.left && legend.right <= picture.right + 0.5 &&
                       legend.top >= picture.top && legend.bottom <= document.documentElement.clientHeight };
    });
    for (const turned of [false, true]) {
      const size = turned ? { ...screen, width: screen.height, height: screen.width } : screen;
      await page.setViewport({ ...size, isMobile: true, hasTouch: true });
      await page.waitForFunction((w) => document.documentElement.clientWidth === w, {}, size.width);
      for (const code of ['en', 'fr']) {
        await page.select('#languageMenu', code);
        await frames(page, 2);
        assert.deepEqual(await seen(), { shown: true, inside: true }, `${size.width}x${size.height} ${code}: the legend`);
      }
      await page.tap('#helpButton');
      const close = await page.$eval('#helpClose', (b) => {
        const r = b.getBoundingClientRect();
        return { width: r.width >= 44, height: r.height >= 44, onScreen: r.bottom <= document.documentElement.clientHeight };
      });
      assert.deepEqual(close, { width: true, height: true, onScreen: true }, `${size.width}x${size.height}: the help's Close`);
      // About's links too, each on a line of its own.
      const links = await page.$$eval('#helpText a', (as) => as.map((a) => a.getBoundingClientRect())
        .map((r) => r.width >= 44 && r.height >= 44));
      assert.deepEqual(links, [true, true], `${size.width}x${size.height}: About's links`);
      await page.tap('#helpClose');
      assert.equal(await page.$eval('#helpWindow', (w) => w.open), false, 'a tap closes the help');
    }
    assert.deepEqual(page.errors, []);
    await page.evaluate(() => localStorage.clear());
    await page.close();
  });
}

// The help on a phone reads down, not sideways: its tables' key names break
// to lines, in the page's language, as the desktop's keyboard calls them.
test('on a 360x640 phone the help reads without scrolling sideways, its keys named in the language', async () => {
  const page = await open(touchBrowser, { width: 360, height: 640, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
  const keys = { en: ['Right arrow', 'Ctrl+Shift+S'], de: ['Pfeil rechts', 'Strg+Umschalt+S'],
                 fr: ['Flèche droite', 'Ctrl+Maj+S'], pl: ['Strzałka w prawo', 'Ctrl+Shift+S'] };
  for (const [code, names] of Object.entries(keys)) {
    await page.select('#languageMenu', code);
    await page.tap('#helpButton');
    const help = await page.$eval('#helpText', (h) => ({ sideways: h.scrollWidth > h.clientWidth + 1,
      keys: [...h.querySelectorAll('th')].map((th) => th.textContent) }));
    assert.equal(help.sideways, false, `${code}: the help scrolls sideways`);
    for (const name of names) assert.ok(help.keys.includes(name), `${code}: no key "${name}"`);
    await page.tap('#helpClose');
  }
  assert.deepEqual(page.errors, []);
  await page.evaluate(() => localStorage.clear());
  await page.close();
});

// Every caption inside its control, in every language, on a desktop screen
// and on phones: the bar and the lab, whose words grow longest in German,
// Italian and Polish.
// A caption may take two lines, not more; a word of Chinese is not cut
// into a column of characters.
const captioned = (page) => page.evaluate(() => {
  const lines = (c) => {
    const range = document.createRange();
    range.selectNodeContents(c);
    return new Set([...range.getClientRects()].filter((r) => r.width > 0).map((r) => Math.round(r.bottom))).size;
  };
  return [...document.querySelectorAll('#Form1 button, #saveAsCaptionText, #labWindow button')]
    .filter((c) => c.getClientRects().length > 0)
    // Firefox rounds a box of 26.4 px down and its content up: a pixel is no cut.
    .filter((c) => c.scrollWidth > c.clientWidth + 1 || c.scrollHeight > c.clientHeight + 1 || lines(c) > 2)
    .map((c) => `${c.id || c.textContent}: ${c.scrollWidth}x${c.scrollHeight} in ${c.clientWidth}x${c.clientHeight}, ` +
      `${lines(c)} lines`);
});

// The smallest phone the page is laid out for.
const smallest = ['320x568', { width: 320, height: 568, deviceScaleFactor: 2 }];

test('on a 320x568 touch screen the window is whole on the screen, upright and on its side', async () => {
  const page = await open(touchBrowser, { ...smallest[1], isMobile: true, hasTouch: true });
  for (const turned of [false, true]) {
    const size = turned ? { ...smallest[1], width: 568, height: 320 } : smallest[1];
    await page.setViewport({ ...size, isMobile: true, hasTouch: true });
    await page.waitForFunction((w) => document.documentElement.clientWidth === w, {}, size.width);
    await frames(page);
    const seen = await layout(page);
    const what = `${size.width}x${size.height}`;
    assert.deepEqual(seen.outside, [], `${what}: off the screen`);
    assert.deepEqual(seen.scroll, seen.screen, `${what}: the page scrolls`);
    assert.deepEqual(seen.small, [], `${what}: smaller than 44 px`);
    // On its side every control a thumb takes comes first, the picture as large as they leave.
    if (!turned) assert.ok(seen.picture >= 0.55 * size.width, `${what}: a picture of ${seen.picture} px`);
  }
  assert.deepEqual(page.errors, []);
  await page.close();
});

for (const [name, screen] of [['1280x800 desktop', { width: 1280, height: 800 }], smallest, ...phones.slice(0, 2)]) {
  test(`on a ${name} screen no caption is cut, in any language`, async () => {
    const touch = name.includes('desktop') ? {} : { isMobile: true, hasTouch: true };
    const page = await open(touch.hasTouch ? touchBrowser : browser, { ...screen, ...touch });
    const codes = await page.$$eval('#languageMenu option', (items) => items.map((o) => o.value));
    assert.equal(codes.length, 8, 'English and the seven translations');
    for (const code of codes) {
      await page.select('#languageMenu', code);
      assert.deepEqual(await captioned(page), [], `${code}: the window`);
      await page.click('#labButton');
      assert.deepEqual(await captioned(page), [], `${code}: the lab`);
      await page.click('#labClose');
      if (!touch.hasTouch && (code === 'de' || code === 'pl'))
        await page.screenshot({ path: path.join(shots, `${firefox ? 'firefox-' : ''}bar-${code}.png`) });
    }
    await page.evaluate(() => localStorage.clear());
    await page.close();
  });
}

test('a change of pixel ratio during a run draws it again, as a run at that ratio draws it', async () => {
  const page = await open(browser);
  await fakeClock(page);
  await page.keyboard.press('4');
  await page.click('#btnRun');
  await stepsReach(page, 1);
  await advance(page, 8000);
  await stepsReach(page, 2001);
  await page.setViewport({ width: 792, height: 606, deviceScaleFactor: 2 });
  await page.waitForFunction(() => document.getElementById('Picture1').width === 1032, { timeout: 10000 });
  await page.keyboard.press('1');
  await ended(page);
  // The same as a run drawn at that ratio from its start.
  const fresh = await open(browser, { width: 792, height: 606, deviceScaleFactor: 2 });
  await fresh.click('#btnRun');
  await ended(fresh);
  const found = differences(await canvasPicture(page), await canvasPicture(fresh));
  assert.equal(found.length, 0, `${found.length} pixels differ from a run at ratio 2`);
  await fresh.close();
  await page.close();
});

test('a hidden tab holds the run, and shown again it goes on where it was', async () => {
  const page = await open(browser);
  await fakeClock(page);
  await page.keyboard.press('2'); // 5000 steps a second
  await page.click('#btnRun');
  await stepsReach(page, 1);
  await advance(page, 100);
  await stepsReach(page, 501);
  const visibility = (state) => page.evaluate((s) => {
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => s });
    document.dispatchEvent(new Event('visibilitychange'));
  }, state);
  await visibility('hidden');
  await advance(page, 3000);
  await frames(page);
  await visibility('visible');
  await frames(page);
  // One step at once, as after any pause, and none for the time hidden.
  assert.equal(await steps(page), 502, 'no catching up');
  assert.equal(await page.evaluate(() => helixar.pace.paused), false, 'going on');
  await advance(page, 100);
  await stepsReach(page, 1002);
  await frames(page);
  assert.equal(await steps(page), 1002, 'at its speed');
  await page.close();
});

test('STOP ends every nested run at once', async () => {
  const page = await open(browser);
  await fakeClock(page);
  await page.keyboard.press('4');
  await page.evaluate(async () => {
    for (let i = 0; i < 300; ++i) {
      document.getElementById('btnReset').click();
      document.getElementById('btnRun').click();
      await new Promise((r) => setTimeout(r, 0));
    }
  });
  await page.waitForFunction(() => helixar.runsInProgress === 300, { timeout: 10000 });
  const framesToEnd = await page.evaluate(() => new Promise((resolve) => {
    document.getElementById('btnStop').click();
    let seen = 0;
    const look = () => (helixar.runsInProgress === 0 ? resolve(seen) : (++seen, requestAnimationFrame(look)));
    requestAnimationFrame(look);
  }));
  assert.ok(framesToEnd <= 2, `${framesToEnd} frames to end 300 runs`);
  await page.close();
});

test('a screen reader hears the run in the desktop\'s words, a few times a second at most', async () => {
  const page = await open(browser);
  await page.evaluate(() => {
    window.heard = [];
    new MutationObserver(() => heard.push([performance.now(), document.getElementById('announcement').textContent]))
      .observe(document.getElementById('announcement'), { childList: true, subtree: true, characterData: true });
  });
  await page.$eval('#scrB', (s) => { s.value = 1; s.dispatchEvent(new Event('change')); });
  assert.equal(await page.$eval('#scrB', (s) => s.getAttribute('aria-valuetext')), '0.11 tesla');
  await page.$eval('#scrB', (s) => { s.value = 0; s.dispatchEvent(new Event('change')); });
  await page.keyboard.press('3');
  await page.click('#btnRun');
  await stepsReach(page, 1);
  await page.click('#pauseButton');
  await page.click('#pauseButton');
  await page.keyboard.press('1');
  await ended(page);
  await page.click('#btnReset');
  await page.waitForFunction(() => heard.length >= 8, { timeout: 5000 });
  const heard = await page.evaluate(() => window.heard);
  assert.deepEqual(heard.map(([, text]) => text), [
    'Speed: 0.2 microseconds of flight a second', 'Running, B 0.10 tesla', 'Paused', 'Resumed',
    'Speed: Full speed', 'Run ended: 2.68 million metres per second', 'Reset starts a new run',
    'Picture cleared, the Run button is on again']);
  const gaps = heard.slice(1).map(([t], i) => t - heard[i][0]);
  assert.ok(gaps.every((g) => g >= 290), JSON.stringify(gaps));
  await page.close();
});

test('a German browser shows the German window, its help, and the language chosen holds', async () => {
  const german = await launch('de-DE');
  try {
    const page = await open(german);
    const shown = () => page.evaluate(() => ({
      run: document.getElementById('btnRun').textContent,
      frame: document.getElementById('Frame1Caption').textContent,
      field: document.getElementById('lblB').textContent,
      spoken: document.getElementById('scrB').getAttribute('aria-valuetext'),
      lang: document.documentElement.lang,
      menu: document.getElementById('languageMenu').value,
    }));
    assert.deepEqual(await shown(), { run: 'START', frame: 'BESCHLEUNIGUNG EINES PROTONS', field: '0,10',
      spoken: '0,10 Tesla', lang: 'de', menu: 'de' });
    await page.keyboard.press('F1');
    assert.equal(await page.$eval('#helpWindow', (w) => w.open), true, 'F1 opens the help');
    assert.match(await page.$eval('#helpWindow', (w) => w.textContent), /Die Physik/);
    await page.keyboard.press('Escape');
    assert.equal(await page.$eval('#helpWindow', (w) => w.open), false, 'Esc closes it');
    await page.keyboard.press('l');
    assert.deepEqual(await page.evaluate(() => [document.getElementById('labTitle').textContent,
      document.getElementById('passages').previousElementSibling.textContent]), ['Helixar-Labor', 'Spaltdurchgänge:']);
    assert.match((await page.evaluate(() => helixar.saveAs.lines()))[1], /^Noch keine Simulation/);

    await page.select('#languageMenu', 'fr');
    assert.equal((await shown()).run, 'LANCER');
    await page.reload();
    await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
    assert.equal((await shown()).menu, 'fr', 'remembered');
    await page.evaluate(() => localStorage.clear());
    await page.close();
  } finally {
    await german.close();
  }
});

test('the lab flies a deuteron at 10 000 V and reads the numbers helixar-orbit gives', async () => {
  const orbit = JSON.parse(execFileSync(process.env.HELIXAR_ORBIT,
    ['--particle', 'deuteron', '--voltage', '10000', '--json'], { encoding: 'utf8' }));
  const page = await open(browser);
  await page.keyboard.press('l');
  assert.equal(await page.$eval('#labWindow', (w) => w.hidden), false, 'L opens the lab');
  await page.click('#particleDeuteron');
  // Refused where it is typed, with the reason; the last good value stays.
  for (const [typed, reason] of [['12a', /not a whole number/], ['60000', /outside 500 to 50000 V/],
                                 ['45000', /would start outside the dees.*at most 4\d{4} V/]]) {
    await page.$eval('#voltage', (v, t) => { v.value = t; v.dispatchEvent(new Event('change')); }, typed);
    assert.match(await page.$eval('#voltageRefused', (r) => r.textContent), reason, typed);
    assert.equal(await page.$eval('#voltage', (v) => v.value), '5000', `${typed}: the voltage stays`);
  }
  await page.$eval('#voltage', (v) => { v.value = '10000'; v.dispatchEvent(new Event('change')); });
  assert.equal(await page.$eval('#voltageRefused', (r) => r.hidden), true);
  assert.deepEqual(await page.evaluate(() => [document.getElementById('Frame1Caption').textContent,
    document.getElementById('Label1').textContent]), ['ACCELERATION OF A DEUTERON', 'U = 10000 V']);

  await page.click('#btnRun');
  await ended(page);
  // The end's numbers, shown at once when the run ends.
  await frames(page, 2);
  const shown = await page.evaluate(() => Object.fromEntries(
    ['passages', 'energy', 'radius', 'halfTurn', 'frequency', 'flightTime', 'speed']
      .map((id) => [id, document.getElementById(id).textContent])));

  // The same numbers from the tool's run, written as the desktop lab writes them.
  const { B, qm } = { B: Math.fround(orbit.B), qm: Math.fround(orbit.apparatus.qm) };
  const { vx, vy } = orbit.final;
  const speed = Math.hypot(vx, vy);
  const dees = orbit.runs.filter((r) => r.region === 'upper' || r.region === 'lower');
  const completeDee = orbit.runs.findLast((r, i) => (r.region === 'upper' || r.region === 'lower') &&
    orbit.runs[i + 1]?.region === 'gap');
  const f = (v, d) => v.toLocaleString('en', { minimumFractionDigits: d, maximumFractionDigits: d });
  const idealNs = Math.PI / (qm * B) * 1e9;
  assert.ok(dees.length > 0 && completeDee);
  assert.deepEqual(shown, {
    passages: String(orbit.runs.filter((r) => r.region === 'gap').length),
    energy: `${f((vx * vx + vy * vy) / (2 * qm) / 1000, 1)} keV`,
    radius: `${f(100 * speed / (qm * B), 2)} cm`,
    halfTurn: `${f(completeDee.steps * 2e-10 * 1e9, 1)} ns (ideal ${f(idealNs, 1)} ns)`,
    frequency: `${f(qm * B / (2 * Math.PI) / 1e6, 3)} MHz`,
    flightTime: `${f(orbit.steps * 2e-10 * 1e6, 3)} µs`,
    speed: `${f(speed, 0)} m/s (${f(speed / 299792458, 4)} c)`,
  });
  assert.deepEqual(page.errors, []);
  await page.close();
});

// Polish counts in three forms: 32 takes the form of 2 to 4, as the desktop's caption does.
test('a Polish caption counts its passages in the form the number takes', async () => {
  const polish = await launch('pl-PL');
  try {
    const page = await open(polish);
    await page.$eval('#scrB', (s) => {
      s.value = 10;
      s.dispatchEvent(new Event('change'));
    });
    await page.click('#btnRun');
    await ended(page);
    const [, result] = await page.evaluate(() => helixar.saveAs.lines());
    assert.match(result, /^32 przejścia przez szczelinę, /);
    await page.close();
  } finally {
    await polish.close();
  }
});

// What the lab's charts draw, read from the canvas's own calls: each text
// with where it lands on the device, and each filled disc with its colour.
const spyOnCharts = (page) => page.evaluate(() => {
  window.chartCalls = [];
  const proto = CanvasRenderingContext2D.prototype;
  const at = (context, x, y) => { const m = context.getTransform(); return [m.a * x + m.c * y + m.e, m.b * x + m.d * y + m.f]; };
  const { fillText, arc, fillRect } = proto;
  proto.fillRect = function (x, y, ...rest) {
    if (this.canvas.closest?.('#labCharts') && x === 0 && y === 0) window.chartCalls.push({ chart: this.canvas.id, start: true });
    return fillRect.call(this, x, y, ...rest);
  };
  proto.fillText = function (text, x, y, ...rest) {
    if (this.canvas.closest?.('#labCharts'))
      window.chartCalls.push({ chart: this.canvas.id, text, align: this.textAlign, at: at(this, x, y) });
    return fillText.call(this, text, x, y, ...rest);
  };
  proto.arc = function (x, y, ...rest) {
    if (this.canvas.closest?.('#labCharts'))
      window.chartCalls.push({ chart: this.canvas.id, disc: this.fillStyle, at: at(this, x, y) });
    return arc.call(this, x, y, ...rest);
  };
});
// The calls of a chart's last drawing, which starts by filling the canvas white.
const chartCalls = (page, chart) => page.evaluate((id) => {
  const calls = window.chartCalls.filter((c) => c.chart === id);
  return calls.slice(calls.findLastIndex((c) => c.start));
}, chart);

test("the lab's charts draw a deuteron's run at 10 000 V and the run before it, crisp at the screen's ratio",
     async () => {
  const orbit = JSON.parse(execFileSync(process.env.HELIXAR_ORBIT,
    ['--particle', 'deuteron', '--voltage', '10000', '--json'], { encoding: 'utf8' }));
  const page = await open(browser, { width: 1100, height: 900, deviceScaleFactor: 2 });
  await page.keyboard.press('l');
  await page.click('#particleProton');
  await page.click('#btnRun');
  await ended(page);
  await page.click('#btnReset');
  await page.click('#particleDeuteron');
  await page.$eval('#voltage', (v) => { v.value = '10000'; v.dispatchEvent(new Event('change')); });
  await spyOnCharts(page);
  await page.click('#btnRun');
  await ended(page);
  await frames(page, 2);

  // As many device pixels as the screen has for each chart.
  const sizes = await page.$$eval('#labCharts canvas', (cs) => cs.map((c) => [c.id, c.width, c.height,
    Math.round(c.getBoundingClientRect().width * devicePixelRatio), Math.round(c.getBoundingClientRect().height * devicePixelRatio)]));
  assert.deepEqual(sizes.map(([id]) => id), ['energyChart', 'halfTurnChart']);
  for (const [id, width, height, screenWidth, screenHeight] of sizes) {
    assert.ok(width > 300 && height > 200, id);
    assert.deepEqual([width, height], [screenWidth, screenHeight], id);
  }

  const passages = orbit.runs.filter((r) => r.region === 'gap').length;
  const { vx, vy } = orbit.final;
  const lastKeV = (vx * vx + vy * vy) / (2 * Math.fround(orbit.apparatus.qm)) / 1000;
  const idealNs = Math.PI / (Math.fround(orbit.apparatus.qm) * Math.fround(orbit.B)) * 1e9;
  const energy = await chartCalls(page, 'energyChart');
  const texts = energy.filter((c) => c.text !== undefined).map((c) => c.text);
  for (const text of ['Energy after each gap passage', 'gap passage n', 'kinetic energy (keV)', 'simulated',
                      'ideal q·U·(n − ½)'])
    assert.ok(texts.includes(text), `${text} in ${texts.join(' | ')}`);
  // The y axis as its numbers label it, and the newest run's discs on it:
  // the last at the run's last energy; the earlier run's in its faded colour.
  const ticks = energy.filter((c) => c.align === 'right' && /^\d+$/.test(c.text));
  assert.ok(ticks.length >= 2, 'y ticks');
  const [low, high] = [ticks[0], ticks.at(-1)];
  const keV = (y) => Number(low.text) + (y - low.at[1]) * (Number(high.text) - Number(low.text)) / (high.at[1] - low.at[1]);
  const discs = (colour) => energy.filter((c) => c.disc === colour);
  const newest = discs('#0000ff').slice(0, -1);  // the legend's last
  assert.equal(newest.length, passages);
  const perPixel = Math.abs((Number(high.text) - Number(low.text)) / (high.at[1] - low.at[1]));
  assert.ok(Math.abs(keV(newest.at(-1).at[1]) - lastKeV) <= perPixel, `${keV(newest.at(-1).at[1])} keV, not ${lastKeV}`);
  assert.equal(discs('#6eaaff').length, 8, "the window's proton's eight passages, kept");

  const halfTurn = (await chartCalls(page, 'halfTurnChart')).filter((c) => c.text !== undefined);
  const legend = `ideal π·m/(q·B) = ${idealNs.toLocaleString('en', { minimumFractionDigits: 1, maximumFractionDigits: 1 })} ns`;
  assert.ok(halfTurn.some((c) => c.text === legend), `${legend} in ${halfTurn.map((c) => c.text).join(' | ')}`);

  // Described for a screen reader by their trend and last values, as the desktop describes them.
  const tenth = (v) => v.toLocaleString('en', { minimumFractionDigits: 1, maximumFractionDigits: 1 });
  const described = await page.$$eval('#labCharts canvas', (cs) =>
    cs.map((c) => document.getElementById(c.getAttribute('aria-describedby')).textContent));
  assert.match(described[0], new RegExp(`^Energy after each gap passage: ${passages} passages, from 5\\.0 to ` +
    `${tenth(lastKeV).replace('.', '\\.')} kiloelectronvolts, `));
  assert.match(described[1], new RegExp(`; the ideal is ${tenth(idealNs).replace('.', '\\.')} nanoseconds$`));

  // Drawn, not only asked for: the run's blue and the ideal line's red on the pixels.
  const colours = await page.$eval('#energyChart', (c) => {
    const bytes = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    let blue = 0;
    let red = 0;
    for (let i = 0; i < bytes.length; i += 4) {
      blue += bytes[i] < 40 && bytes[i + 1] < 40 && bytes[i + 2] > 215;
      red += bytes[i] > 170 && bytes[i + 1] < 40 && bytes[i + 2] < 40;
    }
    return { blue, red };
  });
  assert.ok(colours.blue > 50 && colours.red > 50, JSON.stringify(colours));
  assert.deepEqual(page.errors, []);
  await page.close();
});

// In the page's language, its numbers as the language writes them.
test("a German browser's lab charts speak German", async () => {
  const german = await launch('de-DE');
  try {
    const page = await open(german, { width: 1100, height: 900 });
    await spyOnCharts(page);
    await page.keyboard.press('l');
    await page.click('#btnRun');
    await ended(page);
    await frames(page, 2);
    const texts = (await chartCalls(page, 'halfTurnChart')).filter((c) => c.text !== undefined).map((c) => c.text);
    assert.ok(texts.includes('Dauer jedes halben Umlaufs'), texts.join(' | '));
    assert.ok(texts.some((t) => /^ideal π·m\/\(q·B\) = \d+,\d ns$/.test(t)), texts.join(' | '));
    assert.deepEqual(page.errors, []);
  } finally {
    await german.close();
  }
});

// Kept runs as the desktop keeps them, and the table as the desktop exports it.
test('the lab keeps the earlier runs in their marks and downloads the table the desktop exports',
     { skip: firefox && 'downloads are caught through Chromium\'s protocol' }, async () => {
  const downloads = mkdtempSync(path.join(tmpdir(), 'helixar-csv-'));
  const page = await open(browser);
  const cdp = await page.createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
  const click = (id) => page.$eval(`#${id}`, (b) => b.click());
  const fly = async (particle, volts) => {
    if (await page.$eval('#btnRun', (b) => b.disabled)) await click('btnReset');
    await click(particle);
    await page.$eval('#voltage', (v, t) => { v.value = t; v.dispatchEvent(new Event('change')); }, String(volts));
    await click('btnRun');
    await ended(page);
    await frames(page, 2);
    return page.evaluate(() => ['passages', 'energy', 'frequency', 'flightTime']
      .map((id) => document.getElementById(id).textContent));
  };
  const kept = () => page.$$eval('#earlierRuns tbody tr', (rows) => rows.map((r) => ({
    mark: r.dataset.mark, colour: r.cells[0].style.color, cells: [...r.cells].slice(1).map((c) => c.textContent) })));
  await click('labButton');
  assert.equal(await page.$eval('#earlierRuns', (t) => t.hidden), true, 'nothing kept before a run');
  const first = await fly('particleWindowProton', 5000);
  const second = await fly('particleDeuteron', 10000);
  const once = await kept();
  assert.equal(once.length, 1);
  assert.deepEqual(once[0].cells, ["proton (the window's), 0.10 T, 5 kV", ...first]);

  // The download: the desktop's text for the same two runs, byte for byte.
  await click('exportTable');
  const file = path.join(downloads, 'helixar-deuteron-0.10T-10000V.csv');
  for (let i = 0; i < 100 && !existsSync(file); ++i) await new Promise((r) => setTimeout(r, 50));
  const desktopFile = path.join(downloads, 'desktop.csv');
  execFileSync(process.env.HELIXAR_LAB_TABLE_OF_RUN, [desktopFile, 'window', '5000', 'deuteron', '10000']);
  const table = readFileSync(file, 'utf8');
  assert.equal(table, readFileSync(desktopFile, 'utf8'));
  // Its passages are helixar-orbit's.
  const orbit = JSON.parse(execFileSync(process.env.HELIXAR_ORBIT,
    ['--particle', 'deuteron', '--voltage', '10000', '--json'], { encoding: 'utf8' }));
  const rows = table.trim().split('\n').filter((line) => /^\d/.test(line));
  assert.equal(rows.length, orbit.runs.filter((r) => r.region === 'gap').length);
  assert.equal(String(rows.length), second[0]);

  // A third run: each kept run keeps its mark and colour, the newest first.
  await fly('particleAlpha', 5000);
  const twice = await kept();
  assert.deepEqual(twice.map((k) => k.cells[0]), ['deuteron, 0.10 T, 10 kV', "proton (the window's), 0.10 T, 5 kV"]);
  assert.deepEqual(twice[1], once[0]);
  assert.notEqual(twice[0].mark, twice[1].mark);
  assert.notEqual(twice[0].colour, twice[1].colour);
  assert.deepEqual(twice[0].cells.slice(1), second);
  assert.match(await page.$eval('#earlierRuns', (t) => t.getAttribute('aria-label')), /^Earlier runs: deuteron/);
  await click('clearRuns');
  assert.deepEqual(await kept(), []);
  assert.equal(await page.$eval('#earlierRuns', (t) => t.hidden), true);
  assert.deepEqual(page.errors, []);
  await page.close();
  rmSync(downloads, { recursive: true });
});
