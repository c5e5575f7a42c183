// The lab's apparatus beyond the particle and the voltage: the field B from
// the slider or typed, the gap d and the dees' radius R, refused where they
// are typed with the desktop's reasons. The ranges and the checks are the
// desktop's own code in the WebAssembly; this shows them in the page's
// language.
import { trc } from './texts.js';

// ApparatusEntry's and EntryRefusal's numbers.
const ApparatusEntry = { Field: 0, Gap: 1, Radius: 2 };
const EntryRefusal = { None: 0, NotANumber: 1, BelowRange: 2, AboveRange: 3, StartsBeyondDees: 4, FasterThanLight: 5,
                  TooManySteps: 6, CannotFly: 7 };
// Each entry as the desktop's box shows it: its id, its unit, how many of
// them make the SI unit, its decimals and its range in that unit.
const kApparatusEntries = [
  { entry: ApparatusEntry.Field, id: 'labField', unit: () => trc('helixar::ApparatusControls', 'T'), perSi: 1, decimals: 2, least: 0.05, most: 2 },
  { entry: ApparatusEntry.Gap, id: 'labGap', unit: () => trc('helixar::ApparatusControls', 'mm'), perSi: 1000, decimals: 0, least: 2, most: 40 },
  { entry: ApparatusEntry.Radius, id: 'labRadius', unit: () => trc('helixar::ApparatusControls', 'cm'), perSi: 100, decimals: 0, least: 10, most: 100 },
];

const entryLanguage = () => document.documentElement.lang || 'en';
const entryDigits = (value, digits) =>
  new Intl.NumberFormat(entryLanguage(), { minimumFractionDigits: digits, maximumFractionDigits: digits }).format(value);

// A number typed in the page's language or with a point, or NaN.
function parsedEntry(text) {
  const decimal = new Intl.NumberFormat(entryLanguage()).formatToParts(1.5)
    .find((p) => p.type === 'decimal')?.value ?? '.';
  const plain = text.trim().replace(/\s/g, '').replace(decimal, '.').replace(',', '.');
  return /^[-+]?(\d+\.?\d*|\.\d+)$/.test(plain) ? Number(plain) : NaN;
}

export class ApparatusControls {
  constructor(lab, doc = document) {
    this.lab = lab;
    this.core = lab.core;
    this.doc = doc;
    const id = (name) => doc.getElementById(name);
    this.fromSlider = id('fieldFromSlider');
    this.refused = id('apparatusRefused');
    this.boxes = kApparatusEntries.map((row) => id(row.id));
    // The field goes back to the slider once a run under way has ended.
    this.toSlider = false;
    this.boxes.forEach((box, i) => box.addEventListener('change', () => this.typed(kApparatusEntries[i])));
    this.fromSlider.addEventListener('change', () => this.chooseSlider(this.fromSlider.checked));
  }

  caption() {
    const text = (name, value) => { this.doc.getElementById(name).textContent = value; };
    text('labFieldLabel', trc('helixar::ApparatusControls', 'Field B:'));
    text('labGapLabel', trc('helixar::ApparatusControls', 'Gap d:'));
    text('labRadiusLabel', trc('helixar::ApparatusControls', 'Dee radius R:'));
    text('fieldFromSliderLabel', trc('helixar::ApparatusControls', 'B from the slider'));
    kApparatusEntries.forEach((row) => text(`${row.id}Unit`, row.unit()));
    this.boxes[ApparatusEntry.Field].setAttribute('aria-label', trc('helixar::ApparatusControls', "The lab's magnetic field B in tesla"));
    this.boxes[ApparatusEntry.Gap].setAttribute('aria-label', trc('helixar::ApparatusControls', 'Gap d between the dees in millimetres'));
    this.boxes[ApparatusEntry.Radius].setAttribute('aria-label', trc('helixar::ApparatusControls', 'Dee radius R in centimetres'));
    this.accept();
    this.showChoice();
  }

  // What flies, in the entries' own units; a field from the slider shows
  // the slider's.
  kept(row) {
    const value = this.core._hx_apparatus_value(row.entry);
    return (row.entry === ApparatusEntry.Field && !(value > 0) ? this.core._hx_session_field() : value) * row.perSi;
  }

  showChoice() {
    const fromSlider = !(this.core._hx_apparatus_value(ApparatusEntry.Field) > 0);
    this.fromSlider.checked = fromSlider;
    kApparatusEntries.forEach((row, i) => { this.boxes[i].value = entryDigits(this.kept(row), row.decimals); });
    this.showState();
  }

  showState() {
    const open = this.core._hx_session_choice_open() !== 0 && !this.lab.disabled;
    if (open && this.toSlider) {
      this.toSlider = false;
      this.fieldToSlider();
    }
    this.fromSlider.disabled = !open;
    this.boxes[ApparatusEntry.Field].disabled = !open || this.fromSlider.checked;
    this.boxes[ApparatusEntry.Gap].disabled = !open;
    this.boxes[ApparatusEntry.Radius].disabled = !open;
  }

  typed(row) {
    const box = this.boxes[row.entry];
    const text = box.value.trim().replace(new RegExp(`\\s*${row.unit()}$`), '');
    const shown = parsedEntry(text);
    const scale = 10 ** row.decimals;
    const whole = Number.isFinite(shown) && Math.abs(shown * scale - Math.round(shown * scale)) < 1e-6;
    let why = '';
    if (!whole) {
      const cut = text.slice(0, 12);
      why = [trc('helixar::ApparatusControls', '“%1” is not a number of tesla with at most two decimals.', cut),
             trc('helixar::ApparatusControls', '“%1” is not a whole number of millimetres.', cut),
             trc('helixar::ApparatusControls', '“%1” is not a whole number of centimetres.', cut)][row.entry];
    } else if (this.core._hx_apparatus_check(row.entry, shown / row.perSi) !== EntryRefusal.None) {
      why = trc('helixar::ApparatusControls', '%1 %2 lies outside %3 to %4 %2.', text, row.unit(), entryDigits(row.least, row.decimals),
                entryDigits(row.most, row.decimals));
    }
    if (why) {
      this.refuse(box, `${why} ${this.stays(row)}`);
      this.showChoice();
      return;
    }
    this.take(row, Math.round(shown * scale) / scale / row.perSi);
  }

  take(row, value) {
    const refusal = this.core._hx_apparatus_take(row.entry, Math.fround(value));
    if (refusal === EntryRefusal.None) {
      this.accept();
      this.lab.showChoice();
      return;
    }
    this.refuse(this.boxes[row.entry], `${this.reason(refusal)} ${this.stays(row)}`);
    this.showChoice();
  }

  chooseSlider(fromSlider) {
    if (!fromSlider) {
      // The lab's own field, starting from the one that flies now.
      this.take(kApparatusEntries[ApparatusEntry.Field], this.core._hx_session_field());
      return;
    }
    const refusal = this.core._hx_apparatus_take(ApparatusEntry.Field, 0);
    if (refusal === EntryRefusal.None) {
      this.accept();
      this.lab.showChoice();
    } else {
      this.refuse(this.boxes[ApparatusEntry.Field], refusal < 0 ? this.reason(refusal)
        : trc('helixar::ApparatusControls', "The slider's fields cannot fly this apparatus; the field stays the lab's."));
      this.showChoice();
    }
  }

  // The window's slider is the class's again when the lab is closed.
  fieldToSlider() {
    if (!(this.core._hx_apparatus_value(ApparatusEntry.Field) > 0)) return;
    if (this.core._hx_session_choice_open() === 0) {
      this.toSlider = true;
      return;
    }
    if (this.core._hx_apparatus_take(ApparatusEntry.Field, 0) === EntryRefusal.None) this.lab.showChoice();
  }

  reason(refusal) {
    if (refusal < 0) return trc('helixar::ApparatusControls', 'The apparatus waits until the run has ended.');
    if (refusal === EntryRefusal.StartsBeyondDees)
      return trc('helixar::ApparatusControls', 'At %1 V the particle would start outside the dees: the field is too weak or the dees too small.',
                 Math.round(this.core._hx_session_volts()));
    if (refusal === EntryRefusal.FasterThanLight)
      return trc('helixar::ApparatusControls', 'The particle would leave the dees at the speed of light or faster: choose relativity, a ' +
                    'weaker field or smaller dees.');
    if (refusal === EntryRefusal.TooManySteps) return trc('helixar::ApparatusControls', 'The run would take more steps than a run may.');
    return trc('helixar::ApparatusControls', 'This apparatus cannot be flown.');
  }

  stays(row) {
    const now = entryDigits(this.kept(row), row.decimals);
    return [trc('helixar::ApparatusControls', 'The field stays %1 T.', now), trc('helixar::ApparatusControls', 'The gap stays %1 mm.', now),
            trc('helixar::ApparatusControls', 'The radius stays %1 cm.', now)][row.entry];
  }

  refuse(box, reason) {
    this.refused.textContent = reason;
    this.refused.hidden = false;
    box.setAttribute('aria-describedby', 'apparatusRefused');
  }

  accept() {
    this.refused.hidden = true;
    this.refused.textContent = '';
  }
}
