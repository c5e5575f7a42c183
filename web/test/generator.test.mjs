// The lab's generator on the page: its presets set the controls and fly as
// helixar-orbit flies the same cyclotron; it takes a thumb on a phone.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import path from 'node:path';
import { canvasPicture, ended, firefox, launch, open, shots } from './browser.mjs';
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
