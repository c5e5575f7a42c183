// Tells a screen reader what a sighted user sees happen, in the desktop's
// words: the session says what and when (a run starting, its progress,
// stopping, ending with its final speed, a step's crossing, the picture
// cleared), this phrases it in the page's language; the choices of speed and
// pause, and a download, are the page's own to tell. Said through one live
// region, a few times a second at most.
import { tr, trc, formatField, formatPlain, spokenSpeeds } from './texts.js';

// As the session numbers its notices.
const Notice = {
  PictureCleared: 0, PictureSaved: 1, NothingToStop: 2, RunStarted: 3, Progress: 4, RunStopped: 5,
  RunEnded: 6, ResetStartsNewRun: 7, Crossing: 8, Readout: 9,
};
// Between two announcements at least, so that none is lost.
const kSpacingMs = 300;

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
    const { pace } = form;
    this.last = { speed: pace.speed, paused: pace.paused, runs: pace.runs };

    form.onNotice = (kind, told) => this.notice(kind, told);
    form.events.addEventListener('saved', ({ detail }) => this.say(tr('Picture saved to %1', detail.file)));
    pace.addObserver(() => this.paceChanged());
  }

  notice(kind, { runOn, field, speed, passages }) {
    switch (kind) {
      case Notice.PictureCleared:
        return this.say(runOn ? tr('Picture cleared, the Run button is on again') : tr('Picture cleared'));
      case Notice.NothingToStop: return this.say(tr('No run is under way; the Run button stays off until Reset'));
      case Notice.RunStarted: return this.say(tr('Running, B %1', trc('FieldSlider', '%1 tesla', formatField(field))));
      case Notice.Progress: return this.say(tr('Gap passages: %1, %2', formatPlain(passages), spokenSpeed(speed)));
      case Notice.RunStopped: return this.say(trc('helixar::Announcer', '%1: %2', tr('Run stopped'), spokenSpeed(speed)));
      case Notice.RunEnded: return this.say(trc('helixar::Announcer', '%1: %2', tr('Run ended'), spokenSpeed(speed)));
      case Notice.ResetStartsNewRun: return this.say(tr('Reset starts a new run'));
      case Notice.Crossing: return this.say(tr('Crossing %1: %2', formatPlain(passages), spokenSpeed(speed)));
      // Heard when the readout is read, not said.
      case Notice.Readout: return this.form.lblVelocity.setAttribute('aria-label', spokenSpeed(speed));
      default: return undefined;
    }
  }

  // A choice of the user's, not a run starting or ending.
  paceChanged() {
    const { pace } = this.form;
    const was = this.last;
    this.last = { speed: pace.speed, paused: pace.paused, runs: pace.runs };
    if (pace.speed !== was.speed) this.say(tr('Speed: %1', spokenSpeeds()[pace.speed]));
    if (pace.runs === was.runs && pace.paused !== was.paused)
      this.say(pace.paused ? trc('helixar::Announcer', 'Paused') : tr('Resumed'));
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
