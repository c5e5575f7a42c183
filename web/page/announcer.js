// Tells a screen reader, once each, what a sighted user sees happen, in the
// desktop's words: a run starting, pausing, going on, stopping and ending
// with its final speed, a step's crossing, a change of speed, the picture
// cleared or saved, and every few seconds of a run its passages and speed.
// Said through one live region, a few times a second at most.
import { tr, trc, formatField, formatPlain, spokenSpeeds } from './texts.js';

// What the session gives to announce, by its number.
const Notice = { PictureCleared: 0, PictureSaved: 1, NothingToStop: 2 };

// Between two announcements at least, so that none is lost.
const kSpacingMs = 300;
const kProgressEveryMs = 5000;

export function spokenSpeed(speed) {
  return tr('%1 million metres per second', formatPlain(speed, 2));
}

export class Announcer {
  constructor(form, region) {
    this.form = form;
    this.region = region;
    this.queue = [];
    this.saidAt = -Infinity;
    this.timer = null;
    this.stopTold = false;
    this.progress = null;
    const { pace } = form;
    this.last = { speed: pace.speed, paused: pace.paused, runs: pace.runs, stepping: false };

    form.events.addEventListener('runstarted', ({ detail }) => {
      this.stopTold = false;
      this.say(tr('Running, B %1', trc('FieldSlider', '%1 tesla', formatField(detail.B))));
      this.watchProgress();
    });
    form.events.addEventListener('runended', ({ detail }) => {
      // STOP ends every run under way, the innermost first: said once, by it.
      if (detail.stopped && this.stopTold) return;
      this.stopTold = detail.stopped;
      const end = detail.stopped ? tr('Run stopped') : tr('Run ended');
      this.say(trc('helixar::Announcer', '%1: %2', end, spokenSpeed(detail.speed)));
      // Once, even when STOP ends runs inside runs; not when RESET has
      // already turned RUN on.
      if (form.btnRun.disabled) this.say(tr('Reset starts a new run'));
    });
    form.events.addEventListener('saved', ({ detail }) => this.say(tr('Picture saved to %1', detail.file)));
    form.onNotice = (kind, runOn) => {
      if (kind === Notice.PictureCleared)
        this.say(runOn ? tr('Picture cleared, the Run button is on again') : tr('Picture cleared'));
      else if (kind === Notice.NothingToStop) this.say(tr('No run is under way; the Run button stays off until Reset'));
    };
    pace.addObserver(() => this.paceChanged());
  }

  // A choice of the user's, not a run starting or ending.
  paceChanged() {
    const { pace } = this.form;
    const was = this.last;
    this.last = { speed: pace.speed, paused: pace.paused, runs: pace.runs, stepping: pace.stepping };
    // A step ends paused at the crossing it went to; one whose run ended
    // was told of by the end.
    if (was.stepping && !pace.stepping && pace.paused && pace.runs === was.runs)
      this.say(tr('Crossing %1: %2', formatPlain(this.form.core._hx_run_passages()), spokenSpeed(this.form.core._hx_session_speed())));
    if (pace.speed !== was.speed) this.say(tr('Speed: %1', spokenSpeeds()[pace.speed]));
    if (pace.runs === was.runs && pace.paused !== was.paused) {
      this.progressAt = performance.now();
      this.say(pace.paused ? trc('helixar::Announcer', 'Paused') : tr('Resumed'));
    }
  }

  watchProgress() {
    this.progressAt = performance.now();
    if (this.progress) return;
    this.progress = setInterval(() => {
      const { form } = this;
      if (form.runsInProgress === 0) {
        clearInterval(this.progress);
        this.progress = null;
        return;
      }
      if (form.pace.paused || performance.now() - this.progressAt < kProgressEveryMs) return;
      this.progressAt = performance.now();
      if (!Number.isNaN(form.shownSpeed))
        this.say(tr('Gap passages: %1, %2', formatPlain(form.core._hx_run_passages()), spokenSpeed(form.shownSpeed)));
    }, 500);
  }

  say(text) {
    this.queue.push(text);
    this.flush();
  }

  flush() {
    if (this.timer !== null || this.queue.length === 0) return;
    const wait = this.saidAt + kSpacingMs - performance.now();
    if (wait > 0) {
      this.timer = setTimeout(() => {
        this.timer = null;
        this.flush();
      }, wait);
      return;
    }
    this.saidAt = performance.now();
    // A new node each time, so that the same words are read again.
    const line = this.region.ownerDocument.createElement('p');
    line.textContent = this.queue.shift();
    this.region.replaceChildren(line);
    this.flush();
  }
}
