// The window: the picture of the accelerator, the field slider and the five
// commands, over the session the desktop runs too (compiled into the
// WebAssembly): it keeps the state tables and the runs, this shows them. A
// run goes on from display frame to display frame; a run started inside
// another (RESET, then RUN) holds the outer one until it ends.
import { texts, formatField, formatSpeed, scaleLegend, textLocale } from './texts.js';
import { RunPace, Speed } from './pace.js';
import { windowsBitmap } from './bitmap.js';
import { PaceMenu } from './pace_menu.js';

// The picture box's inside in logical pixels: 7800 twips less its border.
const kPicture = 516;
// The window's inside, 11880 x 8490 twips less the frame of a desktop window.
export const kWindow = { width: 792, height: 566 };
// At full speed a frame's passes stop after this long, so that the page
// takes input and paints every frame.
const kFrameBudgetMs = 8;
// The speed readout is heard at most once a second.
const kAnnounceMs = 1000;

const nextFrame = () => new Promise((resolve) => requestAnimationFrame(resolve));

export class Form1 {
  constructor(core, doc = document) {
    this.core = core;
    this.doc = doc;
    const id = (name) => doc.getElementById(name);
    for (const name of ['Frame1', 'Picture1', 'btnReset', 'btnQuit', 'btnRun', 'btnStop', 'btnSave',
                        'frB', 'scrB', 'lblB', 'Label1', 'Label2', 'Label3', 'lblVelocity'])
      this[name] = id(name);
    this.context = this.Picture1.getContext('2d');
    this.locale = textLocale();
    // What others hear of that the session does not tell: a download.
    this.events = new EventTarget();

    this.ending = false;
    this.shownSpeed = NaN;
    this.announcedAt = -Infinity;
    this.captionDue = null;
    // Whether display frames are driving the session's runs, and how many
    // runs' ends have been shown.
    this.framing = false;
    this.endsShown = 0;
    this.scale = 1;
    this.pictureRatio = 0;
    // Told what the session announces: the notice's kind (hx_session_take_notice
    // numbers them) and its numbers.
    this.onNotice = () => {};

    this.pace = new RunPace(core);
    this.menu = new PaceMenu(this.pace, id('paceMenu'), this.Picture1, id('Form1'), () => this.scale);

    this.caption();
    this.connect();
    this.DrawApparatus();
  }

  caption() {
    const t = texts;
    this.doc.title = t.title;
    this.doc.getElementById('Frame1Caption').textContent = t.frame1;
    this.doc.getElementById('frBCaption').textContent = t.fieldFrame;
    this.btnReset.textContent = t.reset;
    this.btnQuit.textContent = t.quit;
    this.btnRun.textContent = t.run;
    this.btnStop.textContent = t.stop;
    this.btnSave.textContent = t.save;
    this.Label1.textContent = t.label1;
    this.Label2.textContent = t.label2;
    this.Label3.textContent = t.label3;
    const describe = (element, text) => {
      const note = this.doc.getElementById(`${element.id}Description`);
      note.textContent = text;
      element.setAttribute('aria-describedby', note.id);
    };
    this.Picture1.setAttribute('aria-label', t.pictureName);
    describe(this.Picture1, t.pictureDescription);
    describe(this.btnReset, t.resetDescription);
    describe(this.btnRun, t.runDescription);
    describe(this.btnStop, t.stopDescription);
    describe(this.btnSave, t.saveDescription(t.saveFileName));
    describe(this.btnQuit, t.quitDescription);
    this.scrB.setAttribute('aria-label', t.fieldName);
  }

  connect() {
    this.btnRun.addEventListener('click', () => this.btnRun_Click());
    this.btnStop.addEventListener('click', () => this.btnStop_Click());
    this.btnReset.addEventListener('click', () => this.btnReset_Click());
    this.btnSave.addEventListener('click', () => this.btnSave_Click());
    this.btnQuit.addEventListener('click', () => this.btnQuit_Click());
    // Redraw when the thumb is let go, not while it is dragged.
    this.scrB.addEventListener('change', () => this.DrawApparatus());
    // Page Up and Page Down move the field ten steps, as on the desktop;
    // a browser's range moves a tenth of its span, here one step.
    this.scrB.addEventListener('keydown', (event) => {
      const by = { PageUp: 10, PageDown: -10 }[event.key];
      if (!by || event.altKey || event.ctrlKey || event.metaKey) return;
      event.preventDefault();
      const slider = this.scrB;
      const next = Math.min(Number(slider.max), Math.max(Number(slider.min), slider.valueAsNumber + by));
      if (next === slider.valueAsNumber) return;
      slider.valueAsNumber = next;
      slider.dispatchEvent(new Event('input', { bubbles: true }));
      slider.dispatchEvent(new Event('change', { bubbles: true }));
    });
    this.doc.addEventListener('keydown', (event) => this.menu.key(event));
  }

  // The window scaled as a whole; the picture follows at the screen's
  // resolution from the next time the apparatus is drawn.
  setScale(scale) {
    this.scale = scale;
    if (this.pictureRatio && this.deviceRatio() !== this.pictureRatio) this.redrawPicture();
  }

  // The picture at the screen's resolution now, with everything drawn on it
  // since the apparatus, as the desktop's zoom draws it afresh.
  redrawPicture() {
    this.pictureRatio = this.deviceRatio();
    this.Picture1.width = this.core._hx_picture_redraw(this.pictureRatio);
    this.Picture1.height = this.core._hx_picture_height();
    this.pixelsAt = this.core._hx_picture_pixels();
    this.image = null;
    this.showChanges();
  }

  tell(name, detail = {}) {
    this.events.dispatchEvent(new CustomEvent(name, { detail }));
  }

  deviceRatio() {
    return this.scale * (globalThis.devicePixelRatio || 1);
  }

  // A fresh white picture when the resolution has changed.
  fitPicture() {
    const ratio = this.deviceRatio();
    if (ratio === this.pictureRatio) return;
    this.pictureRatio = ratio;
    const width = this.core._hx_picture_new(kPicture, kPicture, ratio);
    const height = this.core._hx_picture_height();
    this.Picture1.width = width;
    this.Picture1.height = height;
    this.pixelsAt = this.core._hx_picture_pixels();
    this.image = null;
  }

  // Puts what was drawn since the last call on the canvas, exactly.
  showChanges() {
    const core = this.core;
    const [left, top, right, bottom] = core.HEAP32.subarray(core._hx_picture_changes() / 4).slice(0, 4);
    if (right <= left) return;
    // A view of the model's memory, renewed when that memory has grown.
    if (!this.image || this.image.data.buffer !== core.HEAPU8.buffer) {
      const { width, height } = this.Picture1;
      const data = new Uint8ClampedArray(core.HEAPU8.buffer, this.pixelsAt, width * height * 4);
      this.image = new ImageData(data, width, height);
    }
    this.context.putImageData(this.image, 0, 0, left, top, right - left, bottom - top);
  }

  // Runs under way, from their click to their end, as the session counts them.
  get runsInProgress() {
    return this.core._hx_session_runs();
  }

  get stepsTaken() {
    return this.core._hx_session_steps_taken();
  }

  get lastRunSteps() {
    return this.core._hx_session_last_run_steps();
  }

  DrawApparatus() {
    this.fitPicture();
    this.core._hx_session_set_slider(this.scrB.valueAsNumber);
    this.showApparatus();
  }

  // The field's readout, and the apparatus the session has drawn.
  showApparatus() {
    const field = formatField(this.core._hx_session_field(), this.locale);
    this.lblB.textContent = field;
    this.scrB.setAttribute('aria-valuetext', texts.fieldValue(field));
    const at = this.core._hx_picture_scale() / 8;
    const [k, gapWidened, trailEvery] = this.core.HEAPF64.subarray(at, at + 3);
    const legend = this.doc.getElementById('scaleLegend');
    legend.textContent = scaleLegend(k, gapWidened !== 0, trailEvery).join('\n');
    legend.hidden = !legend.textContent;
    this.showChanges();
  }

  // RUN's button and the slider as the session has them.
  showControls() {
    this.setEnabled(this.btnRun, this.core._hx_session_run_on() !== 0);
    // The slider rests while the lab sets the field.
    this.setEnabled(this.scrB, this.core._hx_session_slider_on() !== 0 && !this.core._hx_session_field_from_lab());
  }

  tellNotices() {
    const core = this.core;
    for (let kind; (kind = core._hx_session_take_notice()) >= 0;) {
      this.onNotice(kind, {
        runOn: core._hx_session_notice_run_on() !== 0,
        field: core._hx_session_notice_field(),
        speed: core._hx_session_notice_speed(),
        passages: core._hx_session_notice_passages(),
      });
    }
  }

  setVelocityCaption(speed) {
    // The number changes every few hundred steps; format only then.
    if (speed === this.shownSpeed) return;
    this.shownSpeed = speed;
    const wait = this.announcedAt + kAnnounceMs - performance.now();
    if (wait <= 0) this.showVelocity();
    else if (this.captionDue === null) this.captionDue = setTimeout(() => this.showVelocity(), wait);
  }

  // The readout is a polite live region: it changes at most once a second,
  // and at once when a run ends.
  showVelocity() {
    clearTimeout(this.captionDue);
    this.captionDue = null;
    if (Number.isNaN(this.shownSpeed)) return;
    this.announcedAt = performance.now();
    this.lblVelocity.textContent = texts.speedCaption(formatSpeed(this.shownSpeed, this.locale));
  }

  // A control that loses the focus by being disabled hands it on, as the
  // desktop's focus chain does.
  setEnabled(control, enabled) {
    if (!enabled && this.doc.activeElement === control) {
      const order = this.focusOrder();
      const next = order.slice(order.indexOf(control) + 1).find((c) => !c.disabled);
      next?.focus();
    }
    control.disabled = !enabled;
  }

  focusOrder() {
    return [this.Picture1, this.btnReset, this.btnRun, this.btnStop, this.btnQuit, this.scrB, this.btnSave];
  }

  btnRun_Click() {
    // The click puts the window in the running state; the run starts right
    // after, outside the click's own handler.
    if (!this.core._hx_session_run()) return;
    this.showControls();
    setTimeout(() => this.run(), 0);
  }

  run() {
    this.core._hx_session_start_run();
    this.pace.observer();
    // STOP in the same batch as RUN ends the run before its first pass.
    this.showEnds();
    this.tellNotices();
    if (!this.framing) this.frames();
  }

  // The innermost run's passes, a display frame at a time, until no run is
  // left; the page's clock paces them.
  async frames() {
    const core = this.core;
    this.framing = true;
    while (core._hx_session_held_runs() > 0) {
      this.showChanges();
      // One display frame: input and painting, and the innermost run's turn.
      await nextFrame();
      if (core._hx_session_advance(this.pace.clock(), kFrameBudgetMs) > 0)
        this.setVelocityCaption(core._hx_session_speed());
      this.pace.look();
      this.showEnds();
      core._hx_session_frame_presented();
      this.tellNotices();
    }
    this.showChanges();
    this.framing = false;
  }

  // A run that has ended, as the desktop shows it: the slider free, the
  // focus on STOP, the readout at once.
  showEnds() {
    const ended = this.core._hx_session_runs_ended();
    if (ended === this.endsShown) return;
    this.endsShown = ended;
    this.showControls();
    this.btnStop.focus();
    this.showVelocity();
    this.pace.observer();
  }

  btnStop_Click() {
    this.core._hx_session_stop();
    this.showControls();
    this.tellNotices();
  }

  btnReset_Click() {
    this.fitPicture();
    this.core._hx_session_reset();
    this.showApparatus();
    this.showControls();
    this.tellNotices();
  }

  btnSave_Click() {
    const { width, height } = this.Picture1;
    const rgba = this.core.HEAPU8.subarray(this.pixelsAt, this.pixelsAt + width * height * 4);
    // The desktop's 96 dots an inch.
    const bitmap = windowsBitmap(rgba, width, height, 3780);
    // Under its own name: a browser may rename a file whose type it knows.
    const link = this.doc.createElement('a');
    link.download = texts.saveFileName;
    link.href = URL.createObjectURL(new Blob([bitmap], { type: 'application/octet-stream' }));
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
    this.tell('saved', { file: texts.saveFileName });
  }

  btnQuit_Click() {
    // Every run ends at its next frame and nothing more is drawn; no control
    // acts any more.
    this.ending = true;
    this.core._hx_session_quit();
    this.menu.close();
    for (const control of this.focusOrder()) control.disabled = true;
    this.Picture1.tabIndex = -1;
    this.Picture1.setAttribute('aria-disabled', 'true');
    this.doc.getElementById('Form1').setAttribute('aria-disabled', 'true');
    this.menu.disable();
  }
}

export { Speed };
