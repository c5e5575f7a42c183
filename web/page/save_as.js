// Save picture as: the picture as a PNG, with the desktop's caption strip
// under it (the apparatus, and the run's passages and final speed) when the
// box is ticked, under a fresh name from the particle and the field,
// downloaded beside SAVE's bitmap. Ctrl+Shift+S or the button.
import { tr, trc, trcn, texts, formatField, formatPlain } from './texts.js';

const kParticleKeys = ['', 'proton', 'deuteron', 'alpha'];
// Whether the strip is added, as the box was left, kept as the desktop
// keeps it: only a plain "true" ticks it.
const kCaptionKey = 'helixar.saveAs.caption';

function captionRemembered() {
  try {
    return localStorage.getItem(kCaptionKey) === 'true';
  } catch {
    return false; // storage refused, as a file:// page may find it
  }
}

function rememberCaption(on) {
  try {
    localStorage.setItem(kCaptionKey, String(on));
  } catch {
    // The choice then lasts as long as the page.
  }
}

export class SaveAs {
  constructor(form, lab, doc = document) {
    this.form = form;
    this.lab = lab;
    this.doc = doc;
    this.button = doc.getElementById('saveAsButton');
    this.captionBox = doc.getElementById('saveAsCaption');
    this.captionBox.checked = captionRemembered();
    this.captionBox.addEventListener('change', () => rememberCaption(this.captionBox.checked));
    // Names given in this page's life, and how often.
    this.given = new Map();
    this.button.addEventListener('click', () => this.save());
    doc.addEventListener('keydown', (event) => {
      if (!event.ctrlKey || !event.shiftKey || event.altKey || event.key.toLowerCase() !== 's' || this.button.disabled)
        return;
      event.preventDefault();
      this.save();
    });
    this.caption();
  }

  caption() {
    this.button.textContent = tr('Save picture as…');
    this.doc.getElementById('saveAsCaptionText').textContent = tr('With caption');
    this.captionBox.parentElement.title = trc('helixar::SaveAs', "Add a caption with the apparatus and the run's result");
  }

  // helixar-0.15T.png, helixar-deuteron-0.15T.png for another particle than
  // the window's, then -2, -3, … for later saves under the same name. A page
  // cannot see the download folder, so it counts its own saves; a browser
  // that finds the name taken there renames the file its own way.
  freshName() {
    const key = kParticleKeys[this.lab.choice.particle];
    const base = `helixar-${key ? `${key}-` : ''}${this.form.core._hx_session_field().toFixed(2)}T`;
    const n = (this.given.get(base) ?? 0) + 1;
    this.given.set(base, n);
    return n === 1 ? `${base}.png` : `${base}-${n}.png`;
  }

  // The desktop's caption, line by line.
  lines() {
    const { core } = this.form;
    const { particle, volts } = this.lab.choice;
    const name = [trc('helixar::SaveAs', 'Proton'), trc('helixar::SaveAs', 'Proton (CODATA 2018)'), trc('helixar::SaveAs', 'Deuteron'), trc('helixar::SaveAs', 'Alpha particle')][particle];
    const apparatus = [name, `B = ${formatField(core._hx_session_field())} T`, tr('U = %1 V', formatPlain(volts)),
                       texts.label2, texts.label3].join(', ');
    const at = core._hx_lab_numbers();
    const passages = at ? core.HEAPF64[at / 8] : 0;
    const counted = passages === 1 ? trc('helixar::SaveAs', '1 gap passage') : trcn('helixar::SaveAs', '%1 gap passages', passages, passages);
    const running = this.form.runsInProgress > 0;
    const speed = this.form.lblVelocity.textContent;
    if (!running && !core._hx_session_picture_has_run()) return [apparatus, trc('helixar::SaveAs', 'No run on this picture yet')];
    return [apparatus, running ? trc('helixar::SaveAs', 'Run in progress: %1 so far, speed %2', counted, speed)
                               : trc('helixar::SaveAs', '%1, final speed %2', counted, speed)];
  }

  save() {
    const { Picture1: picture, core } = this.form;
    const { width, height } = picture;
    const canvas = this.doc.createElement('canvas');
    const context = canvas.getContext('2d');
    let lines = [];
    let lineHeight = 0;
    let margin = 0;
    if (this.captionBox.checked) {
      // Readable beside the picture at any resolution: a line to 1/32 of its width.
      const size = Math.max(10, Math.floor(width / 32));
      context.font = `${size}px "DejaVu Sans", "Liberation Sans", Arial, sans-serif`;
      lineHeight = Math.ceil(size * 1.25);
      margin = Math.ceil(lineHeight / 2);
      lines = this.wrapped(context, this.lines(), width - 2 * margin);
    }
    // Sizing the canvas resets its context's font.
    const font = context.font;
    canvas.width = width;
    canvas.height = lines.length ? height + lines.length * lineHeight + 2 * margin : height;
    context.fillStyle = '#fff';
    context.fillRect(0, 0, canvas.width, canvas.height);
    // The picture's pixels as they are, the strip under them.
    const rgba = new Uint8ClampedArray(core.HEAPU8.buffer, this.form.pixelsAt, width * height * 4).slice();
    context.putImageData(new ImageData(rgba, width, height), 0, 0);
    if (lines.length) {
      context.fillStyle = '#000';
      context.fillRect(0, height, width, 1);
      context.font = font;
      context.textBaseline = 'top';
      lines.forEach((line, i) => context.fillText(line, margin, height + margin + i * lineHeight));
    }
    const name = this.freshName();
    canvas.toBlob((blob) => {
      const link = this.doc.createElement('a');
      link.download = name;
      link.href = URL.createObjectURL(blob);
      link.click();
      setTimeout(() => URL.revokeObjectURL(link.href), 60000);
      this.form.tell('saved', { file: name });
    }, 'image/png');
  }

  // Broken after a comma where it can, so that a number keeps its unit.
  wrapped(context, caption, width) {
    const out = [];
    for (const text of caption) {
      const parts = text.split(', ');
      let line = '';
      parts.forEach((part, i) => {
        const piece = part + (i + 1 < parts.length ? ',' : '');
        const longer = line ? `${line} ${piece}` : piece;
        if (line && context.measureText(longer).width > width) {
          out.push(line);
          line = piece;
        } else {
          line = longer;
        }
      });
      out.push(line);
    }
    return out;
  }
}
