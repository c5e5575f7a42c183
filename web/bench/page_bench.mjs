// The page's figures in headless Chromium: its size, its load time, a whole
// run at full speed at the strongest field, the paced speeds against their
// nominal rate and the longest gap between display frames, and how long
// input waits during runs, with the CPU as it is and throttled 4 and 8 times.
//   node web/bench/page_bench.mjs build/web/web/helixar.html [latency]
import { readFileSync } from 'node:fs';
import { gzipSync } from 'node:zlib';
import { pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';

const file = process.argv[2] ?? 'build/web/web/helixar.html';
const onlyLatency = process.argv[3] === 'latency';
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const bytes = readFileSync(file);
console.log(`page: ${bytes.length} bytes, ${gzipSync(bytes).length} gzipped`);

const browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true, args: ['--no-sandbox'] });
const desktop = { width: 792, height: 606 };
const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
async function open(throttle, viewport = desktop) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  await page.setOfflineMode(true);
  const cdp = await page.createCDPSession();
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: throttle });
  const started = performance.now();
  await page.goto(pathToFileURL(file).href);
  await page.waitForFunction(() => document.documentElement.dataset.ready === 'true', { timeout: 60000 });
  page.loadMs = performance.now() - started;
  page.cdp = cdp;
  return page;
}

// How long a key pressed during runs waits for its handler (from the time
// the browser stamped the event), and the longest task on the page's main
// thread (the browser tells only of those over 50 ms), over `seconds` of runs at the strongest field: at full speed one
// after another (RESET and RUN again at each end), or at speed 2 with the
// lab's numbers showing. The keys come through the browser's input, one
// every 10 ms; the page does nothing with them.
async function inputWait(page, { lab, seconds }) {
  await page.evaluate((withLab) => {
    window.waits = [];
    window.tasks = [];
    new PerformanceObserver((list) => { for (const e of list.getEntries()) tasks.push(e.duration); })
      .observe({ type: 'longtask' });
    document.addEventListener('keydown', (e) => { if (e.key === 'x') waits.push(performance.now() - e.timeStamp); });
    const slider = document.getElementById('scrB');
    slider.value = 10;
    slider.dispatchEvent(new Event('change'));
    if (withLab) {
      document.getElementById('labButton').click();
      document.dispatchEvent(new KeyboardEvent('keydown', { key: '2', bubbles: true }));
    }
    window.going = true;
    (async () => {
      while (going) {
        if (helixar.runsInProgress === 0) {
          document.getElementById('btnReset').click();
          document.getElementById('btnRun').click();
        }
        await new Promise((r) => setTimeout(r, 5));
      }
    })();
  }, lab);
  await page.waitForFunction(() => helixar.stepsTaken > 0, { timeout: 60000 });
  // From the first run on: the field and the lab set up before it do not count.
  await page.evaluate(() => { tasks.length = 0; });
  const began = performance.now();
  while (performance.now() - began < seconds * 1000) {
    await page.cdp.send('Input.dispatchKeyEvent', { type: 'keyDown', key: 'x', text: 'x' });
    await page.cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', key: 'x' });
    await new Promise((r) => setTimeout(r, 10));
  }
  return page.evaluate(() => {
    going = false;
    const sorted = [...waits].sort((a, b) => a - b);
    if (sorted.length < 10 || helixar.stepsTaken === 0) throw new Error(`${sorted.length} keys seen`);
    return { keys: sorted.length, p95: sorted[Math.floor(sorted.length * 0.95)], worst: sorted.at(-1),
             task: Math.max(0, ...tasks) };
  });
}

if (onlyLatency) {
  await latencies();
  await latencies();
await browser.close();
  process.exit(0);
}

async function latencies() {
  for (const throttle of [1, 4, 8]) {
    for (const [name, viewport] of [['desktop 792x606', desktop], ['phone 390x844 ratio 3', phone]]) {
      for (const lab of [false, true]) {
        const page = await open(throttle, viewport);
        const { keys, p95, worst, task } = await inputWait(page, { lab, seconds: 3 });
        console.log(`throttle ${throttle}, ${name}, ${lab ? 'speed 2 with the lab' : 'full-speed runs'}: ` +
                    `a key waits ${p95.toFixed(0)} ms (95%), ${worst.toFixed(0)} ms at most over ${keys} keys; ` +
                    `longest task ${task ? `${task.toFixed(0)} ms` : 'none over 50 ms'}`);
        await page.close();
      }
    }
  }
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
await latencies();
await browser.close();
