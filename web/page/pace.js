// How fast runs go: as fast as the page allows, or a fixed number of time
// steps per second of wall time; and whether they are paused. The session
// keeps the pace; the page gives it the clock (milliseconds) frame by frame.
export const Speed = { Full: 0, Fast: 1, Slow: 2, Slowest: 3 };

export class RunPace {
  constructor(core, clock = () => performance.now()) {
    this.core = core;
    this.clock = clock;
    // Told after every change of speed, pause or runs under way.
    this.observer = () => {};
  }

  get speed() {
    return this.core._hx_pace_speed();
  }

  get paused() {
    return this.core._hx_pace_paused() !== 0;
  }

  setSpeed(speed) {
    if (speed === this.speed) return;
    this.core._hx_pace_set_speed(speed);
    this.observer();
  }

  // Holds the runs in progress; with none under way it does nothing.
  setPaused(paused) {
    if (paused === this.paused) return;
    this.core._hx_pace_set_paused(paused ? 1 : 0);
    this.observer();
  }

  // While paused: on to the next gap crossing, and paused there.
  stepToNextCrossing() {
    this.core._hx_pace_step();
    this.observer();
  }
}
