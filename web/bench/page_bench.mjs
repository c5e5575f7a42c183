// The page's figures in headless Chromium: its size, its load time, a whole
// run at full speed at the strongest field, the paced speeds against their
// nominal rate and the longest gap between display frames, with the CPU as
// it is and throttled 4 and 8 times.
//   node web/bench/page_bench.mjs build/web/web/helixar.html
import { readFileSync } from 'node:fs';
import { gzipSync } from 'node:zlib';
import { pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';

const file = process.argv[2] ?? 'build/web/web/helixar.html';
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const bytes = readFileSync(file);
console.log(`page: ${bytes.length} bytes, ${gzipSync(bytes).length} gzipped`);

const browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true, args: ['--no-sandbox'] });
async function open(throttle) {
  const page = await browser.newPage();
  await page.setViewport({ width: 792, height: 606 });
  await page.setOfflineMode(true);
  const cdp = await page.createCDPSession();
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: throttle });
  const started = performance.now();
  await page.goto(pathToFileURL(file).href);
  await page.waitForFunction(() => document.documentElement.dataset.ready === 'true', { timeout: 60000 });
  page.loadMs = performance.now() - started;
  return page;
}

// Steps a second of a paced run at the strongest field, from a display
// frame half a second in to one `seconds` later (so the start's own step and
// the first frame do not count), and the longest frame gap meanwhile.
const paced = (page, key, seconds) => page.evaluate(async (k, s) => {
  const slider = document.getElementById('scrB');
  slider.value = 10;
  slider.dispatchEvent(new Event('change'));
  document.dispatchEvent(new KeyboardEvent('keydown', { key: k, bubbles: true }));
  document.getElementById('btnRun').click();
  const frame = () => new Promise((r) => requestAnimationFrame(r));
  while (helixar.stepsTaken === 0) await frame();
  const began = performance.now();
  while (performance.now() - began < 500) await frame();
  const from = { steps: helixar.stepsTaken, t: performance.now() };
  let worst = 0;
  let last = from.t;
  for (;;) {
    await frame();
    const t = performance.now();
    worst = Math.max(worst, t - last);
    last = t;
    if (t - from.t >= s * 1000) break;
  }
  const rate = (helixar.stepsTaken - from.steps) / ((last - from.t) / 1000);
  document.getElementById('btnStop').click();
  return { rate, worst };
}, key, seconds);

for (const throttle of [1, 4, 8]) {
  const loads = [];
  const runs = [];
  let worstFull = 0;
  for (let i = 0; i < 3; ++i) {
    const page = await open(throttle);
    loads.push(page.loadMs);
    const { ms, worst } = await page.evaluate(async () => {
      const s = document.getElementById('scrB');
      s.value = 10;
      s.dispatchEvent(new Event('change'));
      let last = performance.now();
      let worstGap = 0;
      let going = true;
      const frame = (t) => { worstGap = Math.max(worstGap, t - last); last = t; if (going) requestAnimationFrame(frame); };
      requestAnimationFrame(frame);
      const t0 = performance.now();
      document.getElementById('btnRun').click();
      while (helixar.runsInProgress > 0 || helixar.stepsTaken === 0) await new Promise((r) => setTimeout(r, 1));
      going = false;
      return { ms: performance.now() - t0, worst: worstGap };
    });
    runs.push(ms);
    worstFull = Math.max(worstFull, worst);
    await page.close();
  }
  console.log(`throttle ${throttle}: load ${median(loads).toFixed(0)} ms; full-speed run at 0.20 T (28571 steps) ` +
              `${median(runs).toFixed(0)} ms, longest frame gap ${worstFull.toFixed(0)} ms`);
  for (const [key, rate] of [['2', 5000], ['3', 1000], ['4', 250]]) {
    const page = await open(throttle);
    const { rate: got, worst } = await paced(page, key, key === '2' ? 4 : 8);
    console.log(`  speed ${key}: ${got.toFixed(1)} steps/s against ${rate} (${((got / rate - 1) * 100).toFixed(2)}%), ` +
                `longest frame gap ${worst.toFixed(0)} ms`);
    await page.close();
  }
}
await browser.close();
