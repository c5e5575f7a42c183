// The lab's apparatus on the page: the field, the gap and the radius typed
// as on the desktop, refused with its reasons, the window's readout and
// slider following the lab's field, and the picture drawn to scale.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { canvasPicture, firefox, launch, open, shots } from './browser.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

// Focused first: leaving the box before takes what was typed there.
const typeInto = async (page, id, text) => {
  await page.focus(`#${id}`);
  await page.$eval(`#${id}`, (box) => { box.value = ''; });
  await page.type(`#${id}`, text);
  await page.$eval(`#${id}`, (box) => box.dispatchEvent(new Event('change')));
};
const window = (page) => page.evaluate(() => ({
  field: document.getElementById('lblB').textContent,
  slider: !document.getElementById('scrB').disabled,
  gap: document.getElementById('Label2').textContent,
  radius: document.getElementById('Label3').textContent,
  refused: document.getElementById('apparatusRefused').hidden ? '' : document.getElementById('apparatusRefused').textContent,
}));

test('the lab sets the field, the gap and the radius; the window follows, and gets its slider back', async () => {
  const page = await open(browser, { width: 1280, height: 800 });
  await page.keyboard.press('l');
  assert.deepEqual(await window(page), { field: '0.10', slider: true, gap: 'd (DEES) = 4 cm', radius: 'Radius: 30 cm', refused: '' });
  assert.equal(await page.$eval('#labField', (b) => b.disabled), true);

  await page.click('#fieldFromSlider');
  await typeInto(page, 'labField', '0.5');
  await typeInto(page, 'labGap', '2');
  await typeInto(page, 'labRadius', '50');
  assert.deepEqual(await window(page), { field: '0.50', slider: false, gap: 'd (DEES) = 2 mm', radius: 'Radius: 50 cm', refused: '' });
  const legend = await page.$eval('#scaleLegend', (l) => (l.hidden ? '' : l.textContent));
  assert.match(legend, /Ruler: one mark is 1\.7 cm/);
  assert.match(legend, /Gap not to scale: 2 mm wide/);
  assert.match(legend, /Trail: one turn in \d+ drawn/);

  // The picture to scale: the dees drawn at the window's 30 cm, the 2 mm gap
  // drawn 1 cm wide, its edges where the picture's 78 cm put them.
  const { width, rgba } = await canvasPicture(page);
  const row = (y) => Math.floor((39 - y) * width / 78);
  const column = (x) => Math.floor((x + 39) * width / 78);
  const isBlack = (x, y) => [0, 1, 2].every((c) => rgba[4 * (y * width + x) + c] === 0);
  const black = (x, r) => [r - 1, r, r + 1].some((k) => isBlack(x, k));
  assert.ok(black(column(3.3), row(0.5)), 'upper edge');
  assert.ok(black(column(3.3), row(-0.5)), 'lower edge');
  assert.ok(black(column(0), row(30.5)), 'the dees drawn at 30 cm');
  await page.screenshot({ path: path.join(shots, `${firefox ? 'firefox-' : ''}apparatus-2mm-50cm.png`) });

  // Refused where typed, with the reason; the last good value stays.
  await typeInto(page, 'labGap', '1');
  const refused = await window(page);
  assert.equal(refused.refused, '1 mm lies outside 2 to 40 mm. The gap stays 2 mm.');
  assert.equal(refused.gap, 'd (DEES) = 2 mm');
  assert.equal(await page.$eval('#labGap', (b) => b.value), '2');
  await typeInto(page, 'labRadius', 'abc');
  assert.equal((await window(page)).refused, '“abc” is not a whole number of centimetres. The radius stays 50 cm.');

  // From the slider again.
  await page.click('#fieldFromSlider');
  assert.deepEqual((await window(page)).field, '0.10');
  assert.equal((await window(page)).slider, true);
  // Closing the lab gives the slider back too.
  await page.click('#fieldFromSlider');
  await typeInto(page, 'labField', '1.2');
  assert.deepEqual([(await window(page)).field, (await window(page)).slider], ['1.20', false]);
  await page.click('#labClose');
  assert.deepEqual([(await window(page)).field, (await window(page)).slider], ['0.10', true]);
  assert.deepEqual(page.errors, []);
  await page.close();
});
