// The session compiled for the page: the desktop's commands and runs, driven
// frame by frame as the page drives them.
import { test } from 'node:test';
import assert from 'node:assert/strict';

import { loadCore } from './core.mjs';

const State = ['Ready', 'Running', 'Re-armed', 'Halted'];

async function session() {
  const core = await loadCore();
  core._hx_picture_new(516, 516, 1);
  core._hx_session_show_apparatus();
  let now = 1000;
  const s = {
    core,
    state: () => State[core._hx_session_state()],
    clickRun: () => { if (core._hx_session_run()) core._hx_session_start_run(); },
    // One frame at the page's time, with room for every pass due.
    frame: (ms = 0) => { now += ms; return core._hx_session_advance(now, 1e9); },
  };
  return s;
}

test('a whole run at full speed is the desktop run, in one frame with room for it', async () => {
  const s = await session();
  s.clickRun();
  assert.equal(s.state(), 'Running');
  assert.equal(s.frame(), 14043);
  assert.equal(s.core._hx_session_last_run_steps(), 14043);
  assert.equal(s.core._hx_session_runs_ended(), 1);
  assert.equal(s.core._hx_session_speed().toFixed(2), '2.68');
  assert.equal(s.state(), 'Halted');
  assert.equal(s.core._hx_session_slider_on(), 1);
  // Told: the start with its field, the readout's name, the end with its
  // speed and passages, and that RESET starts a new run.
  const told = [];
  for (let n; (n = s.core._hx_session_take_notice()) >= 0;)
    told.push([n, s.core._hx_session_notice_field().toFixed(2), s.core._hx_session_notice_speed().toFixed(2),
               s.core._hx_session_notice_passages()]);
  assert.deepEqual(told, [[3, '0.10', '0.00', 0], [9, '0.00', '2.68', 0], [6, '0.00', '2.68', 8],
                          [7, '0.00', '0.00', 0]]);
});

test('STOP under nested runs ends them all in one frame', async () => {
  const s = await session();
  const core = s.core;
  s.clickRun();
  for (let depth = 2; depth <= 1000; ++depth) {
    core._hx_session_advance(0, 0);  // sixteen passes fill a frame with no time to spare
    core._hx_session_reset();
    s.clickRun();
  }
  assert.equal(core._hx_session_runs(), 1000);
  assert.equal(core._hx_session_run_on(), 0);
  core._hx_session_reset();
  assert.equal(core._hx_session_run_on(), 0);  // at the bound RESET leaves RUN off
  const notices = [];
  for (let n; (n = core._hx_session_take_notice()) >= 0;)
    if (n === 0) notices.push([n, core._hx_session_notice_run_on()]);
  assert.equal(notices.length, 1000);
  assert.deepEqual(notices.at(-2), [0, 1]);  // a picture cleared, RUN on again
  assert.deepEqual(notices.at(-1), [0, 0]);  // at the bound, RUN stays off
  core._hx_session_stop();
  assert.equal(s.frame(), 0);
  assert.equal(core._hx_session_runs(), 0);
  assert.equal(core._hx_session_held_runs(), 0);
  assert.equal(core._hx_session_runs_ended(), 1000);
  assert.equal(s.state(), 'Halted');
});

test('a paced run follows the page\'s clock and a step pauses at the next crossing', async () => {
  const s = await session();
  const core = s.core;
  core._hx_pace_set_speed(1);  // 5000 steps a second
  s.clickRun();
  assert.equal(s.frame(), 1);
  assert.equal(s.frame(10), 50);
  core._hx_pace_set_paused(1);
  assert.equal(s.frame(1000), 0);
  core._hx_pace_step();
  // The first passage ends 290 steps after release; the step is paced as
  // the run is, from its first look.
  assert.equal(s.frame(), 1);
  assert.equal(s.frame(1000), 290 - 52);
  assert.equal(core._hx_pace_paused(), 1);
  assert.equal(core._hx_pace_stepping(), 0);
});
