// The WebAssembly model flies every run exactly as the desktop build does.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import path from 'node:path';

import { loadCore } from './core.mjs';

const core = await loadCore();
const data = process.env.HELIXAR_TEST_DATA;

// Flies one run at a slider position, as the window's run loop does.
function fly(slider, onStep = () => {}) {
  core._hx_compute_parameters(slider);
  const flight = core._hx_flight_new();
  const state = () => core.HEAPF32.subarray(flight / 4, flight / 4 + 4);
  let steps = 0;
  const runs = [];
  while (!core._hx_escaped(flight)) {
    const region = core.UTF8ToString(core._hx_region_name(core._hx_step(flight)));
    ++steps;
    if (runs.length === 0 || runs.at(-1).region !== region) runs.push({ region, steps: 0 });
    ++runs.at(-1).steps;
    onStep(steps, region, state());
  }
  const [x, y, vx, vy] = state();
  const readout = core._hx_readout_speed(flight);
  core._hx_flight_delete(flight);
  return { steps, runs, final: { x, y, vx, vy }, readout };
}

function orbit(...args) {
  return execFileSync(process.env.HELIXAR_ORBIT, args, { encoding: 'utf8', maxBuffer: 1 << 28 });
}

test('every slider position ends where the desktop run ends, at the same step', () => {
  for (let slider = 0; slider <= 10; ++slider) {
    const desktop = JSON.parse(orbit('--json', '--slider', String(slider)));
    const page = fly(slider);
    assert.equal(page.steps, desktop.steps, `slider ${slider}`);
    assert.deepEqual(page.runs, desktop.runs, `slider ${slider}`);
    for (const key of ['x', 'y', 'vx', 'vy'])
      assert.equal(page.final[key], Math.fround(desktop.final[key]), `slider ${slider} ${key}`);
  }
});

test('the speed readout at the end is the one the desktop shows', () => {
  for (const slider of [0, 10]) {
    const report = readFileSync(path.join(data, `orbit-slider${slider}.txt`), 'utf8');
    const shown = /shown as V = ([0-9.]+)E06 m \/ s/.exec(report)[1];
    assert.equal(fly(slider).readout, Math.fround(Number(shown)), `slider ${slider}`);
  }
});

test('every step written as the tool writes it gives its CSV to the byte', () => {
  const digests = new Map(
    readFileSync(path.join(data, 'orbit-csv.sha256'), 'utf8')
      .trim()
      .split('\n')
      .map((line) => line.split(/\s+/).reverse()),
  );
  const f9 = (v) => core.UTF8ToString(core._hx_float9(v));
  for (const slider of [0, 10]) {
    const lines = ['step,region,x,y,vx,vy\n'];
    fly(slider, (step, region, [x, y, vx, vy]) =>
      lines.push(`${step},${region},${f9(x)},${f9(y)},${f9(vx)},${f9(vy)}\n`),
    );
    const csv = lines.join('');
    assert.equal(csv, orbit('--csv', '--slider', String(slider)), `slider ${slider}`);
    assert.equal(createHash('sha256').update(csv).digest('hex'), digests.get(`orbit-slider${slider}.csv`));
  }
});
