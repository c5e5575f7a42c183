// How fast runs go: as fast as the page allows, or a fixed number of time
// steps per second of wall time; and whether they are paused. A paced run
// follows the clock, not the frames: a step is due when its time has come.
export const Speed = { Full: 0, Fast: 1, Slow: 2, Slowest: 3 };

// A step is 2e-10 s of flight, so 1 µs of flight a second is 5000 steps.
const stepsPerSecond = [0, 5000, 1000, 250];

export class RunPace {
  constructor(clock = () => performance.now()) {
    this.clock = clock; // milliseconds
    this.speed = Speed.Full;
    this.paused = false;
    this.stepping = false;
    this.runs = 0;
    this.epoch = 0;
    this.observer = () => {};
    this.observers = [];
  }

  // Each is told after every change of speed, pause or runs under way.
  addObserver(observer) {
    this.observers.push(observer);
  }

  setSpeed(speed) {
    if (speed === this.speed) return;
    this.speed = speed;
    this.changed();
  }

  // Holds the runs in progress; with none under way it does nothing.
  setPaused(paused) {
    if (this.runs === 0) paused = false;
    if (paused === this.paused) return;
    this.paused = paused;
    this.stepping = false;
    this.changed();
  }

  // While paused: the run goes on at its speed until the proton has next
  // come out of the gap, or the run has ended, and is paused again there.
  stepToNextCrossing() {
    if (!this.paused || this.stepping) return;
    this.stepping = true;
    this.changed();
  }

  changed() {
    ++this.epoch;
    this.observer();
    for (const observer of this.observers) observer();
  }

  // One run from its first pass to its end. Its count of steps starts afresh
  // whenever it goes on after a pause, a change of speed or a run started
  // inside it, so that none of them makes it rush to catch up.
  startRun() {
    const pace = this;
    ++pace.runs;
    pace.paused = false;
    pace.changed();
    let epoch = 0;
    let origin = 0;
    let steps = 0;
    return {
      // Milliseconds until the next step: 0 when due, Infinity while paused.
      untilNextStep() {
        if (pace.paused && !pace.stepping) return Infinity;
        const rate = stepsPerSecond[pace.speed];
        if (rate === 0) return 0;
        const now = pace.clock();
        if (epoch !== pace.epoch) {
          epoch = pace.epoch;
          origin = now;
          steps = 0;
        }
        // Step k is due k / rate seconds after the origin, so the count never drifts.
        return Math.max(origin + (steps * 1000) / rate - now, 0);
      },
      // endsPassage when the step brought the proton out of the gap.
      stepTaken(endsPassage = false) {
        ++steps;
        if (endsPassage && pace.stepping) {
          pace.stepping = false;
          pace.changed();
        }
      },
      end() {
        --pace.runs;
        if (pace.runs === 0) pace.paused = false;
        // A step that ends with its run leaves the run it was started in paused.
        pace.stepping = false;
        pace.changed();
      },
    };
  }
}
