// The lab's generator on the page: its presets set the controls and fly as
// helixar-orbit flies the same cyclotron; it takes a thumb on a phone.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import path from 'node:path';
import { canvasPicture, ended, firefox, frames, launch, open, shots } from './browser.mjs';
import { desktopPicture, differences } from './core.mjs';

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

// The proton's q/m, CODATA 2018, as the model holds it.
const kProtonQm = Math.fround(9.5788331560e7);
const en = (value, digits) => value.toLocaleString('en', { minimumFractionDigits: digits, maximumFractionDigits: digits });

const controls = (page) => page.evaluate(() => {
  const value = (id) => document.getElementById(id).value;
  return {
    generator: value('generator'), frequency: value('generatorFrequency'), phase: value('phase'),
    relativity: document.getElementById('relativity').checked, profile: value('fieldProfile'),
    programme: value('frequencyProgramme'), voltage: value('voltage'),
    particle: document.querySelector('#particleBox input:checked').id,
    field: document.getElementById('lblB').textContent, gap: document.getElementById('Label2').textContent,
    radius: document.getElementById('Label3').textContent,
    slider: !document.getElementById('scrB').disabled,
    watch: document.getElementById('presetWatch').hidden ? '' : document.getElementById('presetWatch').textContent,
  };
});

// The presets as the lessons ask for them: the generator (1 sinusoidal, 2
// direct), f as a multiple of q·B/(2π·m), relativity, the profile and the programme.
const presets = [
  ['presetInTune', { U: 5000, B: 0.5, d: '2 mm', R: 30, generator: '1', tuning: 1, relativity: false, profile: '0', programme: '0' }],
  ['presetOutOfTune', { U: 5000, B: 0.5, d: '2 mm', R: 30, generator: '1', tuning: 1.02, relativity: false, profile: '0', programme: '0' }],
  ['presetDirect', { U: 5000, B: 0.1, d: '4 cm', R: 30, generator: '2', relativity: false, profile: '0', programme: '0' }],
  ['presetRelativity', { U: 5000, B: 1, d: '2 mm', R: 50, generator: '1', tuning: 1, relativity: true, profile: '0', programme: '0' }],
  ['presetIsochronous', { U: 20000, B: 1, d: '2 mm', R: 50, generator: '1', tuning: 1, relativity: true, profile: '1', programme: '0' }],
  ['presetSynchro', { U: 20000, B: 1, d: '2 mm', R: 50, generator: '1', tuning: 1, relativity: true, profile: '0', programme: '1' }],
];

test('each preset sets the particle, the apparatus and the generator, and says what to watch', async () => {
  const page = await open(browser, { width: 1280, height: 800 });
  await page.keyboard.press('l');
  for (const [id, want] of presets) {
    await page.click(`#${id}`);
    const shown = await controls(page);
    const tuned = want.tuning ? en(want.tuning * kProtonQm * Math.fround(want.B) / (2 * Math.PI) / 1e6, 4) : shown.frequency;
    assert.deepEqual({ ...shown, watch: shown.watch.length > 0 }, {
      generator: want.generator, frequency: tuned, phase: '0.0', relativity: want.relativity, profile: want.profile,
      programme: want.programme, voltage: String(want.U), particle: 'particleProton', field: en(want.B, 2),
      gap: `d (DEES) = ${want.d}`, radius: `Radius: ${want.R} cm`, slider: false, watch: true,
    }, id);
    // Dees wider than the window's are drawn smaller, and a gap too narrow to see wider, as the legend says.
    const legend = await page.$eval('#scaleLegend', (l) => (l.hidden ? '' : l.textContent));
    assert.equal(legend.includes(`Ruler: one mark is ${en(want.R / 30, 1)} cm`), want.R > 30, `${id}: ${legend}`);
    assert.equal(legend.includes(`Gap not to scale: ${want.d} wide`), want.d === '2 mm', `${id}: ${legend}`);
    // The frequency and phase are the sinusoidal generator's alone.
    assert.equal(await page.$eval('#phase', (p) => p.disabled), want.generator !== '1', `${id}: phase`);
  }
  // Back at the generator that follows the particle the window's model flies,
  // and the window shows the apparatus it flies in.
  await page.select('#generator', '0');
  await page.click('#relativity');
  await page.select('#fieldProfile', '0');
  await page.select('#frequencyProgramme', '0');
  const back = await controls(page);
  const flown = await page.evaluate(() => {
    const core = helixar.core;
    return { B: core._hx_session_field(), d: core._hx_session_gap(), R: core._hx_session_radius(),
             lab: core._hx_session_field_from_lab() !== 0 };
  });
  assert.deepEqual([back.field, back.gap, back.radius, back.slider, back.watch], [en(flown.B, 2),
    flown.d < 0.01 ? `d (DEES) = ${Math.round(flown.d * 1000)} mm` : `d (DEES) = ${Math.round(flown.d * 100)} cm`,
    `Radius: ${Math.round(flown.R * 100)} cm`, !flown.lab, '']);
  assert.match(await page.$eval('#generatorApparatus', (p) => p.textContent), /window's model flies/);
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('the In tune preset flies as helixar-orbit flies its cyclotron, and the lab shows its numbers', async () => {
  const page = await open(browser, { width: 1280, height: 800 });
  await page.keyboard.press('l');
  await page.click('#presetInTune');
  const frequency = await page.evaluate(() => {
    const core = helixar.core;
    return core.HEAPF64[core._hx_generator_settings() / 8 + 1];
  });
  // The controls are off while it flies, as the lab's other choices are.
  const offDuring = await page.evaluate(() => new Promise((resolve) => {
    document.getElementById('btnRun').click();
    const look = () => (helixar.runsInProgress > 0 && helixar.stepsTaken > 0
      ? resolve(['generator', 'relativity', 'presetDirect', 'phase', 'voltage'].filter((id) => !document.getElementById(id).disabled))
      : requestAnimationFrame(look));
    requestAnimationFrame(look);
  }));
  assert.deepEqual(offDuring, [], 'on during the run');
  await ended(page);
  await page.waitForFunction(() => document.getElementById('flightEnd').textContent !== '–');
  const [passages, energy] = await page.evaluate(() => {
    const core = helixar.core;
    const at = core._hx_generator_numbers() / 8;
    return [core.HEAPF64[at], core.HEAPF64[at + 5]];
  });
  const shown = await page.evaluate(() => Object.fromEntries(['lastPhase', 'highestEnergy', 'revolutionFrequency',
    'flightEnd', 'passages', 'energy'].map((id) => [id, document.getElementById(id).textContent])));

  const orbit = JSON.parse(execFileSync(process.env.HELIXAR_ORBIT, ['--particle', 'proton', '--field', '0.5',
    '--gap', '0.002', '--radius', '0.3', '--voltage', '5000', '--generator', 'sine', '--frequency', String(frequency),
    '--json'], { encoding: 'utf8' }));
  assert.equal(orbit.end, 'left');
  assert.equal(passages, orbit.passages.length);
  // The tool holds the frequency as a 32-bit float, some 10⁻⁸ off the page's.
  assert.ok(Math.abs(energy / orbit.final.energy - 1) < 1e-5, `${energy} eV, the tool ${orbit.final.energy} eV`);
  const highest = Math.max(...orbit.passages.map((p) => p.energy));
  const lastPhase = orbit.passages.findLast((p) => p.phase !== null).phase;
  assert.deepEqual({ ...shown, revolutionFrequency: shown.revolutionFrequency.split(', ')[1] }, {
    lastPhase: `${en(lastPhase, 1)}°`,
    highestEnergy: `${en(highest / 1e6, 3)} MeV`,
    revolutionFrequency: `q·B/(2π·m) = ${en(kProtonQm * 0.5 / (2 * Math.PI) / 1e6, 4)} MHz`,
    flightEnd: 'left the dees',
    passages: String(orbit.passages.length),
    energy: `${en(orbit.final.energy / 1000, 1)} keV`,
  });
  // Controls on again for the next lesson.
  assert.equal(await page.$eval('#presetDirect', (b) => b.disabled), false);
  await page.screenshot({ path: path.join(shots, `${firefox ? 'firefox-' : ''}generator-desktop.png`) });
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('a preset\'s run is drawn to scale as the desktop draws it, pixel for pixel', async () => {
  const page = await open(browser);
  // Dees of 50 cm drawn smaller, the 2 mm gap wider, one turn in so many.
  await page.$eval('#presetSynchro', (b) => b.click());
  await page.click('#btnRun');
  await ended(page);
  const found = differences(await canvasPicture(page), desktopPicture('presetSynchro', 1));
  assert.equal(found.length, 0, `${found.length} pixels differ from the desktop's picture`);
  await page.close();
});

test('on a 390x844 phone every generator control takes a thumb, and a tapped preset sets them', async () => {
  const page = await open(touchBrowser, { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
  await page.tap('#labButton');
  await page.waitForFunction(() => !document.getElementById('labWindow').hidden);
  // A box to tick is taken by its label, as the lab's radio buttons are.
  const small = await page.$$eval('#generatorControls :is(button, input, select)', (cs) => cs.map((c) => {
    const target = c.type === 'checkbox' ? c.closest('label') : c;
    const box = target.getBoundingClientRect();
    return box.width < 44 || box.height < 44 || box.right > document.documentElement.clientWidth ? c.id : null;
  }).filter(Boolean));
  assert.deepEqual(small, []);
  await page.$eval('#presetRelativity', (b) => b.scrollIntoView());
  await page.tap('#presetRelativity');
  const shown = await controls(page);
  assert.deepEqual([shown.generator, shown.relativity, shown.voltage, shown.radius], ['1', true, '5000', 'Radius: 50 cm']);
  await page.$eval('#generatorControls', (b) => b.scrollIntoView());
  await page.screenshot({ path: path.join(shots, `${firefox ? 'firefox-' : ''}generator-phone.png`) });
  assert.deepEqual(page.errors, []);
  await page.close();
});

// A preset sets the voltage and the apparatus: what was refused before it
// no longer says what stays.
test('a preset takes away the refusals of the voltage and the apparatus typed before it', async () => {
  const page = await open(browser, { width: 1280, height: 800 });
  await page.keyboard.press('l');
  for (const [id, typed] of [['voltage', '60000'], ['labGap', '99999']])
    await page.$eval(`#${id}`, (box, t) => { box.value = t; box.dispatchEvent(new Event('change')); }, typed);
  const refusals = () => page.evaluate(() => ['voltageRefused', 'apparatusRefused']
    .map((id) => !document.getElementById(id).hidden));
  assert.deepEqual(await refusals(), [true, true], 'refused as typed');
  await page.click('#presetInTune');
  assert.deepEqual(await refusals(), [false, false], 'after the preset');
  assert.deepEqual(page.errors, []);
  await page.close();
});

// On a phone the lab covers the window: it is closed to reach RUN, and the
// preset's field flies; ticking "B from the slider" gives the slider back.
test('on a 390x844 phone a preset closed to reach RUN flies its field', async () => {
  const page = await open(touchBrowser, { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
  const shown = () => page.evaluate(() => ({ field: document.getElementById('lblB').textContent,
    slider: !document.getElementById('scrB').disabled }));
  await page.tap('#labButton');
  await page.$eval('#presetInTune', (b) => b.scrollIntoView());
  await page.tap('#presetInTune');
  await page.$eval('#labClose', (b) => b.scrollIntoView());
  await page.tap('#labClose');
  assert.deepEqual(await shown(), { field: '0.50', slider: false }, 'after closing the lab');
  await page.tap('#btnRun');
  await ended(page);
  assert.equal(await page.evaluate(() => helixar.core._hx_session_field()), Math.fround(0.5), 'the field flown');
  await page.tap('#labButton');
  await page.$eval('#fieldFromSlider', (b) => b.scrollIntoView());
  await page.tap('#fieldFromSlider');
  await page.tap('#labClose');
  assert.deepEqual(await shown(), { field: '0.10', slider: true }, 'the slider again');
  assert.deepEqual(page.errors, []);
  await page.close();
});

// The names beside the numbers break before the numbers do: each number
// as wide as its name at least, in three lines at most, on a phone and
// beside the window, in the longest words.
test("the lab's numbers after an In tune run have room beside their names, on a phone and a desktop screen", async () => {
  for (const [screen, own] of [[{ width: 360, height: 640, deviceScaleFactor: 3, isMobile: true, hasTouch: true }, touchBrowser],
                                [{ width: 1280, height: 800 }, browser]]) {
    const page = await open(own, screen);
    await page.$eval('#labButton', (b) => b.click());
    await page.$eval('#presetInTune', (b) => b.click());
    await page.$eval('#btnRun', (b) => b.click());
    await ended(page);
    for (const code of ['en', 'pl', 'de']) {
      await page.select('#languageMenu', code);
      await frames(page, 2);
      const tall = await page.$$eval('#labWindow dd', (numbers) => numbers.map((n) => {
        const range = document.createRange();
        range.selectNodeContents(n);
        const lines = new Set([...range.getClientRects()].filter((r) => r.width > 0).map((r) => Math.round(r.bottom))).size;
        const [width, nameWidth] = [n, n.previousElementSibling].map((e) => e.getBoundingClientRect().width);
        return lines > 3 || width < nameWidth ? `${n.id}: ${lines} lines, ${width} px beside ${nameWidth}, "${n.textContent}"` : null;
      }).filter(Boolean));
      assert.deepEqual(tall, [], `${screen.width}x${screen.height} ${code}`);
    }
    await page.evaluate(() => localStorage.clear());
    await page.close();
  }
});

test('a German browser shows the generator in German', async () => {
  const german = await launch('de-DE');
  try {
    const page = await open(german);
    await page.keyboard.press('l');
    assert.deepEqual(await page.evaluate(() => ['presetInTune', 'relativityLabel', 'lastPhase']
      .map((id) => (id === 'lastPhase' ? document.getElementById(id).previousElementSibling : document.getElementById(id))
        .textContent)), ['In Resonanz', 'Relativität', 'Generatorphase beim letzten Spaltdurchgang:']);
    await page.close();
  } finally {
    await german.close();
  }
});

// What the generator's charts draw, read from the canvas's own calls: each
// text with its font and where it lands on the device, each disc's centre,
// and each path's points and colour.
const spyOnGeneratorCharts = (page) => page.evaluate(() => {
  window.generatorCalls = [];
  const proto = CanvasRenderingContext2D.prototype;
  const at = (context, x, y) => { const m = context.getTransform(); return [m.a * x + m.c * y + m.e, m.b * x + m.d * y + m.f]; };
  const ours = (context) => context.canvas.closest?.('#generatorCharts');
  const record = (call) => window.generatorCalls.push(call);
  const { fillRect, fillText, arc, beginPath, moveTo, lineTo, stroke } = proto;
  proto.fillRect = function (x, y, ...rest) {
    if (ours(this) && x === 0 && y === 0) record({ chart: this.canvas.id, start: true });
    return fillRect.call(this, x, y, ...rest);
  };
  proto.fillText = function (text, x, y, ...rest) {
    if (ours(this)) record({ chart: this.canvas.id, text, font: this.font, align: this.textAlign, at: at(this, x, y) });
    return fillText.call(this, text, x, y, ...rest);
  };
  proto.arc = function (x, y, ...rest) {
    if (ours(this)) record({ chart: this.canvas.id, disc: at(this, x, y) });
    return arc.call(this, x, y, ...rest);
  };
  proto.beginPath = function () {
    if (ours(this)) record({ chart: this.canvas.id, path: [] });
    return beginPath.call(this);
  };
  proto.stroke = function (...rest) {
    const path = ours(this) && window.generatorCalls.findLast((c) => c.chart === this.canvas.id && c.path);
    if (path) path.colour = this.strokeStyle;
    return stroke.call(this, ...rest);
  };
  for (const [name, drawing] of [['moveTo', moveTo], ['lineTo', lineTo]])
    proto[name] = function (x, y) {
      if (ours(this)) window.generatorCalls.findLast((c) => c.chart === this.canvas.id && c.path)?.path.push(at(this, x, y));
      return drawing.call(this, x, y);
    };
});
const generatorCalls = (page, chart) => page.evaluate((id) => {
  const calls = window.generatorCalls.filter((c) => c.chart === id);
  return calls.slice(calls.findLastIndex((c) => c.start));
}, chart);
// A y axis as its numbers label it: the value at a device y.
function yAxis(calls) {
  const ticks = calls.filter((c) => c.align === 'right' && /^-?\d+(\.\d+)?$/.test(c.text));
  assert.ok(ticks.length >= 2, `y ticks in ${calls.filter((c) => c.text).map((c) => c.text).join(' | ')}`);
  const [low, high] = [ticks[0], ticks.at(-1)];
  const perPixel = (Number(high.text) - Number(low.text)) / (high.at[1] - low.at[1]);
  return { value: (y) => Number(low.text) + (y - low.at[1]) * perPixel, perPixel: Math.abs(perPixel) };
}
const generatorChartsShown = (page) => page.$eval('#generatorCharts', (s) => !s.hidden && s.getBoundingClientRect().height > 0);
// Each chart as many device pixels as the screen gives it.
const chartSizes = (page) => page.$$eval('#generatorCharts canvas', (cs) => cs.map((c) => [c.id, c.width, c.height,
  Math.round(c.getBoundingClientRect().width * devicePixelRatio), Math.round(c.getBoundingClientRect().height * devicePixelRatio)]));

test("the In tune run's phase chart has a point a crossing and its voltage strip marks each at ±U, described; " +
     "a run of the window's model has neither", async () => {
  const page = await open(browser, { width: 1280, height: 900, deviceScaleFactor: 2 });
  await page.keyboard.press('l');
  assert.equal(await generatorChartsShown(page), false, 'before any run');
  await page.click('#presetInTune');
  const frequency = await page.evaluate(() => helixar.core.HEAPF64[helixar.core._hx_generator_settings() / 8 + 1]);
  await spyOnGeneratorCharts(page);
  await page.click('#btnRun');
  await ended(page);
  await frames(page, 2);
  await page.waitForFunction(() => /crossings/.test(document.getElementById('voltageChartDescription').textContent));
  const orbit = JSON.parse(execFileSync(process.env.HELIXAR_ORBIT, ['--particle', 'proton', '--field', '0.5',
    '--gap', '0.002', '--radius', '0.3', '--voltage', '5000', '--generator', 'sine', '--frequency', String(frequency),
    '--json'], { encoding: 'utf8' }));
  const phases = orbit.passages.map((p) => p.phase).filter((p) => p !== null);
  assert.ok(phases.length > 80, `${phases.length} crossings: drawn as a line through them`);

  assert.equal(await generatorChartsShown(page), true);
  const sizes = await chartSizes(page);
  assert.deepEqual(sizes.map(([id]) => id), ['phaseChart', 'voltageChart']);
  for (const [id, width, height, screenWidth, screenHeight] of sizes) {
    assert.ok(width > 300 && height > 200, id);
    assert.deepEqual([width, height], [screenWidth, screenHeight], id);
  }

  // The phase chart: its line through a point a crossing, each at the phase the tool gives, on its axis.
  const phase = await generatorCalls(page, 'phaseChart');
  const degrees = yAxis(phase);
  const line = phase.filter((c) => c.path).reduce((a, b) => (b.path.length > a.path.length ? b : a)).path;
  assert.equal(line.length, phases.length);
  const off = line.map(([, y], i) => Math.abs(degrees.value(y) - phases[i])).filter((d) => d > 1.5 * degrees.perPixel);
  assert.deepEqual(off, [], 'points away from the tool\'s phase');
  assert.ok(line.every(([x], i) => i === 0 || x > line[i - 1][0]), 'one passage after another');

  // The strip: a mark a crossing (the legend's last), each where the particle met U·cos φ, up and down in turn.
  const strip = await generatorCalls(page, 'voltageChart');
  const kV = yAxis(strip);
  const marks = strip.filter((c) => c.disc).slice(0, -1).map((c) => c.disc);
  assert.equal(marks.length, phases.length);
  const met = marks.map(([, y]) => kV.value(y));
  const wrong = met.filter((v, i) => Math.abs(Math.abs(v) - 5 * Math.cos(phases[i] * Math.PI / 180)) > 1.5 * kV.perPixel ||
                                     (i > 0 && Math.sign(v) === Math.sign(met[i - 1])));
  assert.deepEqual(wrong, [], 'marks not at ±U, alternating');
  for (const text of ['Generator phase at each passage', 'phase (degrees)', 'Generator voltage U(t)', 'U (kV)',
                      "crossing of the gap's middle"])
    assert.ok([...phase, ...strip].some((c) => c.text === text), text);

  // Named and described for a screen reader, as the desktop describes them.
  const tenth = (v) => en(v, 1);
  const metKV = phases.map((p) => 5 * Math.cos(p * Math.PI / 180));
  const described = await page.$$eval('#generatorCharts canvas', (cs) => cs.map((c) =>
    [c.getAttribute('role'), c.getAttribute('aria-label'), document.getElementById(c.getAttribute('aria-describedby')).textContent]));
  assert.deepEqual(described, [
    ['img', 'Generator phase at each passage', `Generator phase at each passage: ${phases.length} crossings, from ` +
      `${tenth(Math.min(...phases))} to ${tenth(Math.max(...phases))} degrees, the last ${tenth(phases.at(-1))} degrees; ` +
      '0 degrees is the accelerating peak'],
    ['img', 'Generator voltage U(t)', `Generator voltage over ${en(orbit.final.time * 1e6, 2)} microseconds, its peak ` +
      `5.00 kilovolts: ${phases.length} crossings, meeting ${en(Math.min(...metKV), 2)} to ${en(Math.max(...metKV), 2)} ` +
      `kilovolts along the particle's way, the last ${en(metKV.at(-1), 2)} kilovolts`],
  ]);
  await page.$eval('#generatorCharts', (s) => s.scrollIntoView());
  await page.screenshot({ path: path.join(shots, `${firefox ? 'firefox-' : ''}generator-charts-desktop.png`) });

  // The window's model has no generator: no such charts, as on the desktop.
  await page.click('#btnReset');
  await page.select('#generator', '0');
  await page.click('#btnRun');
  await ended(page);
  await frames(page, 2);
  assert.equal(await generatorChartsShown(page), false, "after the window's model's run");
  assert.deepEqual(page.errors, []);
  await page.close();
});

test("after In tune, the 2% off run's phase chart shows In tune's phases too, in its earlier run's colour, on the " +
     'same axes', async () => {
  const page = await open(browser, { width: 1280, height: 900 });
  await page.keyboard.press('l');
  await spyOnGeneratorCharts(page);
  await page.click('#presetInTune');
  const frequency = await page.evaluate(() => helixar.core.HEAPF64[helixar.core._hx_generator_settings() / 8 + 1]);
  await page.click('#btnRun');
  await ended(page);
  const orbit = JSON.parse(execFileSync(process.env.HELIXAR_ORBIT, ['--particle', 'proton', '--field', '0.5',
    '--gap', '0.002', '--radius', '0.3', '--voltage', '5000', '--generator', 'sine', '--frequency', String(frequency),
    '--json'], { encoding: 'utf8' }));
  const inTune = orbit.passages.map((p) => p.phase).filter((p) => p !== null);
  await page.click('#btnReset');
  await page.click('#presetOutOfTune');
  await page.click('#btnRun');
  await ended(page);
  await frames(page, 2);
  await page.waitForFunction(() => /crossings/.test(document.getElementById('phaseChartDescription').textContent));
  // The 2% off run's own phases as its flight gives them: the crossings, the last, least and most.
  const [crossings, , , , lastDeg, leastDeg, mostDeg] = await page.evaluate(() => {
    const at = helixar.core._hx_generator_chart_trends() / 8;
    return [...helixar.core.HEAPF64.subarray(at, at + 7)];
  });
  assert.ok(inTune.length > 80 && crossings > 80, `${inTune.length} and ${crossings} crossings: drawn as lines`);

  // The latest run in the run's blue, the kept one in the first earlier run's colour, each as its own line.
  const phase = await generatorCalls(page, 'phaseChart');
  const degrees = yAxis(phase);
  const near = (a, b) => Math.abs(a - b) <= 1.5 * degrees.perPixel;
  const points = (colour) => phase.filter((c) => c.path && c.colour === colour).flatMap((c) => c.path);
  const own = points('#0000ff').map(([x, y]) => [x, degrees.value(y)]);
  const kept = points('#6eaaff').map(([x, y]) => [x, degrees.value(y)]);
  assert.equal(kept.length, inTune.length, 'In tune');
  assert.deepEqual(kept.filter(([, v], i) => !near(v, inTune[i])), [], "In tune's points away from the tool's phase");
  assert.equal(own.length, crossings, '2% off');
  const values = own.map(([, v]) => v);
  assert.ok(near(values.at(-1), lastDeg) && near(Math.min(...values), leastDeg) && near(Math.max(...values), mostDeg),
            `2% off: last ${lastDeg}, from ${leastDeg} to ${mostDeg}`);
  // One passage axis: passage n at the same x in both.
  const shared = Math.min(own.length, kept.length);
  assert.deepEqual(kept.slice(0, shared).map(([x]) => x), own.slice(0, shared).map(([x]) => x));
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('on a 390x844 phone the generator charts stand below the others, whole and readable', async () => {
  const page = await open(touchBrowser, { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
  await page.tap('#labButton');
  await page.waitForFunction(() => !document.getElementById('labWindow').hidden);
  await page.$eval('#presetInTune', (b) => b.scrollIntoView());
  await page.tap('#presetInTune');
  await spyOnGeneratorCharts(page);
  await page.$eval('#btnRun', (b) => b.click());
  await ended(page);
  await page.waitForFunction(() => /crossings/.test(document.getElementById('phaseChartDescription').textContent));
  await page.$eval('#generatorCharts', (s) => s.scrollIntoView());
  await frames(page, 2);
  assert.equal(await generatorChartsShown(page), true);
  const placed = await page.evaluate(() => {
    const below = document.getElementById('halfTurnChart').getBoundingClientRect().bottom;
    return [...document.querySelectorAll('#generatorCharts canvas')].map((c) => {
      const box = c.getBoundingClientRect();
      return box.top >= below && box.left >= 0 && box.right <= document.documentElement.clientWidth;
    });
  });
  assert.deepEqual(placed, [true, true]);
  for (const [id, width, height, screenWidth, screenHeight] of await chartSizes(page))
    assert.deepEqual([width, height], [screenWidth, screenHeight], id);
  // Every text at least 9 CSS pixels high and inside its chart.
  for (const id of ['phaseChart', 'voltageChart']) {
    const width = await page.$eval(`#${id}`, (c) => c.width);
    const small = (await generatorCalls(page, id)).filter((c) => c.text !== undefined)
      .filter((c) => Number(/(\d+)px/.exec(c.font)[1]) < 9 || c.at[0] < 0 || c.at[0] > width);
    assert.deepEqual(small, [], id);
  }
  await page.screenshot({ path: path.join(shots, `${firefox ? 'firefox-' : ''}generator-charts-phone.png`) });
  assert.deepEqual(page.errors, []);
  await page.close();
});
