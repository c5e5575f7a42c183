// The pace on every screen: the speed choice, pause and step under the
// picture, for a tap as for a click or a key; the legend the desktop paints
// in the picture's corner while paused, stepping or slower than full speed;
// and a run held while its tab is hidden, going on where it was when shown.
import { tr, speedTexts } from './texts.js';
import { Speed } from './pace.js';

const speedOrder = [Speed.Full, Speed.Fast, Speed.Slow, Speed.Slowest];

export class PaceControls {
  constructor(pace, doc = document) {
    this.pace = pace;
    this.doc = doc;
    const id = (name) => doc.getElementById(name);
    this.speed = id('paceSpeed');
    this.pauseButton = id('pauseButton');
    this.stepButton = id('stepButton');
    this.legend = id('paceLegend');
    this.enabled = true;
    this.hiddenPause = false;

    this.speed.addEventListener('change', () => pace.setSpeed(speedOrder[this.speed.selectedIndex]));
    this.pauseButton.addEventListener('click', () => pace.setPaused(!pace.paused));
    this.stepButton.addEventListener('click', () => pace.stepToNextCrossing());
    // Right on the picture steps, as on the desktop.
    id('Picture1').addEventListener('keydown', (event) => {
      if (event.key !== 'ArrowRight' || event.ctrlKey || event.altKey || event.metaKey || !this.enabled) return;
      pace.stepToNextCrossing();
      event.preventDefault();
    });
    doc.addEventListener('visibilitychange', () => this.visibilityChanged());
    pace.addObserver(() => this.update());
    this.caption();
  }

  caption() {
    const texts = speedTexts();
    if (this.speed.options.length !== texts.length)
      this.speed.replaceChildren(...texts.map(() => this.doc.createElement('option')));
    texts.forEach((text, i) => { this.speed.options[i].textContent = text; });
    this.speed.setAttribute('aria-label', tr('Speed and pause menu'));
    this.pauseButton.textContent = tr('Pause');
    this.stepButton.textContent = tr('Step to the next gap crossing');
    this.update();
  }

  update() {
    const { pace } = this;
    this.speed.selectedIndex = speedOrder.indexOf(pace.speed);
    this.pauseButton.setAttribute('aria-pressed', String(pace.paused));
    // Only a run can be paused; only a paused one stepped.
    this.pauseButton.disabled = !this.enabled || pace.runs === 0;
    this.stepButton.disabled = !this.enabled || !pace.paused || pace.stepping;
    this.speed.disabled = !this.enabled;

    const lines = [];
    if (pace.stepping) lines.push(tr('Stepping to the next gap crossing'));
    else if (pace.paused) lines.push(tr('Paused'));
    if (pace.speed !== Speed.Full) lines.push(speedTexts()[speedOrder.indexOf(pace.speed)]);
    this.legend.replaceChildren(...lines.map((line) => Object.assign(this.doc.createElement('div'), { textContent: line })));
    this.legend.hidden = lines.length === 0;
  }

  // Hidden, a run holds; shown again it goes on from where it was, its
  // count of steps started afresh, so it does not rush the time it missed.
  visibilityChanged() {
    const { pace } = this;
    if (this.doc.visibilityState === 'hidden') {
      if (pace.runs > 0 && !pace.paused) {
        pace.setPaused(true);
        this.hiddenPause = true;
      }
    } else if (this.hiddenPause) {
      this.hiddenPause = false;
      if (pace.paused) pace.setPaused(false);
    }
  }

  disable() {
    this.enabled = false;
    this.update();
  }
}
