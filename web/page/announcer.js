// Tells a screen reader, once each, what a sighted user sees happen, in the
// desktop's words: a run starting, pausing, going on, stopping and ending
// with its final speed, a change of speed, the picture cleared or saved, and
// every few seconds of a run its speed. Said through one live region, a few
// times a second at most.
import { tr, trc, formatField, formatPlain, spokenSpeeds } from './texts.js';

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
    this.last = { speed: pace.speed, paused: pace.paused, runs: pace.runs };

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
    });
    form.events.addEventListener('cleared', ({ detail }) =>
      this.say(detail.runEnabled ? tr('Picture cleared, RUN is on again') : tr('Picture cleared')));
    form.events.addEventListener('saved', ({ detail }) => this.say(tr('Picture saved to %1', detail.file)));
    pace.addObserver(() => this.paceChanged());
  }

  // A choice of the user's, not a run starting or ending.
  paceChanged() {
    const { pace } = this.form;
    const was = this.last;
    this.last = { speed: pace.speed, paused: pace.paused, runs: pace.runs };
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
      if (!Number.isNaN(form.shownSpeed)) this.say(spokenSpeed(form.shownSpeed));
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
