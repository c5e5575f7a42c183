// How fast runs go: as fast as the page allows, or a fixed number of time
// steps per second of wall time; and whether they are paused. The session
// keeps the pace; the page gives it the clock (milliseconds) frame by frame.
export const Speed = { Full: 0, Fast: 1, Slow: 2, Slowest: 3 };

export class RunPace {
  constructor(core, clock = () => performance.now()) {
    this.core = core;
    this.clock = clock;
    this.observers = [];
  }

  // Each is told after every change of speed, pause, step or runs under way.
  addObserver(observer) {
    this.observers.push(observer);
  }

  observer() {
    this.seen = this.state();
    for (const observer of this.observers) observer();
  }

  // Tells the observers when a run's pass has changed the pace (a step
  // that reached its crossing, a run that ended).
  look() {
    if (this.state() !== this.seen) this.observer();
  }

  state() {
    return `${this.speed} ${this.paused} ${this.stepping} ${this.runs}`;
  }

  get stepping() {
    return this.core._hx_pace_stepping() !== 0;
  }

  // Runs under way: only a run can be paused.
  get runs() {
    return this.core._hx_session_runs();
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

  // During a run: on to the next gap crossing, and paused there.
  stepToNextCrossing() {
    this.core._hx_pace_step();
    this.observer();
  }
}
