// The lab's generator: its kind, frequency and phase, relativity and the
// cures, the presets that set them all, and what a real cyclotron's run
// shows. What is taken, refused and tuned, and the numbers, are the
// desktop's own code in the WebAssembly; this shows them in the page's
// language.
import { trc } from './texts.js';

// What each preset says, by the desktop's object names: its caption and
// what the class watches.
const kPresetTexts = {
  presetInTune: () => [trc('helixar::GeneratorControls', 'In tune'),
    trc('helixar::GeneratorControls', 'Watch the phase: it stays near 0° at every crossing, and the proton leaves the dees.')],
  presetOutOfTune: () => [trc('helixar::GeneratorControls', 'Out of tune by 2%'),
    trc('helixar::GeneratorControls', 'Watch the phase drift by about 3.6° a crossing: the energy rises, then falls back.')],
  presetDirect: () => [trc('helixar::GeneratorControls', 'Direct voltage'),
    trc('helixar::GeneratorControls', 'Watch the energy: what one crossing gives, the next takes back; it never passes q·U/2, and the proton drifts out along the gap.')],
  presetRelativity: () => [trc('helixar::GeneratorControls', 'Relativity at a fixed frequency'),
    trc('helixar::GeneratorControls', 'Watch the highest energy: the heavier proton falls behind the generator and stops near 1.6 MeV.')],
  presetIsochronous: () => [trc('helixar::GeneratorControls', 'The isochronous cure'),
    trc('helixar::GeneratorControls', 'Watch the revolution frequency: a field growing with the radius keeps it at q·B/(2π·m).')],
  presetSynchro: () => [trc('helixar::GeneratorControls', 'The synchrocyclotron cure'),
    trc('helixar::GeneratorControls', 'Watch the revolution frequency fall: the generator follows it down, and the proton leaves.')],
};

// GeneratorRefusal's and GeneratorRunEnd's numbers.
const Refusal = { None: 0, ChoiceClosed: 1, CannotFly: 2 };
const RunEnd = { None: 0, Stopped: 1, Left: 2, OutOfStep: 3, StillInside: 4, InTheGap: 5 };
const kSine = 1;

const pageLanguage = () => document.documentElement.lang || 'en';
const inDigits = (value, digits) =>
  new Intl.NumberFormat(pageLanguage(), { minimumFractionDigits: digits, maximumFractionDigits: digits }).format(value);
const rounded = (value, decimals) => Math.round(value * 10 ** decimals) / 10 ** decimals;

// A number typed in the page's language or with a point, or NaN.
function parsed(text) {
  const decimal = new Intl.NumberFormat(pageLanguage()).formatToParts(1.5)
    .find((p) => p.type === 'decimal')?.value ?? '.';
  const plain = text.trim().replace(/\s/g, '').replace(decimal, '.').replace(',', '.').replace('−', '-');
  return /^[-+]?(\d+\.?\d*|\.\d+)$/.test(plain) ? Number(plain) : NaN;
}

export class GeneratorControls {
  constructor(lab, doc = document) {
    this.lab = lab;
    this.core = lab.core;
    // The desktop's boxes: their ranges, the core's, and decimals.
    const range = (which, scale, decimals) =>
      ({ least: this.core._hx_generator_range(which, 0) / scale, most: this.core._hx_generator_range(which, 1) / scale, decimals });
    this.frequencyRange = range(0, 1e6, 4);
    this.phaseRange = range(1, 1, 1);
    this.doc = doc;
    const id = (name) => doc.getElementById(name);
    for (const name of ['generator', 'generatorFrequency', 'tuneFrequency', 'phase', 'relativity', 'fieldProfile',
                        'frequencyProgramme', 'generatorRefused', 'presetWatch', 'generatorApparatus',
                        'lastPhase', 'highestEnergy', 'revolutionFrequency', 'flightEnd'])
      this[name] = id(name);
    this.numbers = [this.lastPhase, this.highestEnergy, this.revolutionFrequency, this.flightEnd];
    // The boxes' values, as the desktop's spin boxes hold them.
    this.frequencyMHz = rounded(this.core._hx_generator_tuned() / 1e6, this.frequencyRange.decimals);
    this.phaseDeg = 0;
    this.shown = null;

    const box = id('generatorPresets');
    this.presets = [];
    for (let i = 0; i < this.core._hx_generator_presets(); ++i) {
      const button = doc.createElement('button');
      button.type = 'button';
      button.id = this.core.UTF8ToString(this.core._hx_generator_preset_name(i));
      button.addEventListener('click', () => this.apply(i));
      box.append(button);
      this.presets.push(button);
    }

    for (const control of [this.generator, this.relativity, this.fieldProfile, this.frequencyProgramme])
      control.addEventListener('change', () => this.take());
    this.generatorFrequency.addEventListener('change', () => {
      this.frequencyMHz = this.typed(this.generatorFrequency, this.frequencyRange, this.frequencyMHz);
      this.take();
    });
    this.phase.addEventListener('change', () => {
      this.phaseDeg = this.typed(this.phase, this.phaseRange, this.phaseDeg);
      this.take();
    });
    this.tuneFrequency.addEventListener('click', () => {
      this.frequencyMHz = rounded(this.core._hx_generator_tuned() / 1e6, this.frequencyRange.decimals);
      this.take();
    });
    this.showControls();
  }

  caption() {
    const id = (name) => this.doc.getElementById(name);
    id('generatorCaption').textContent = trc('helixar::LabWindow', 'Generator');
    id('generatorLabel').textContent = trc('helixar::GeneratorControls', 'Generator:');
    [trc('helixar::GeneratorControls', 'Follows the particle'), trc('helixar::GeneratorControls', 'Sinusoidal'), trc('helixar::GeneratorControls', 'Direct')]
      .forEach((text, i) => { this.generator.options[i].textContent = text; });
    id('frequencyLabel').textContent = trc('helixar::GeneratorControls', 'f [MHz]:');
    this.generatorFrequency.setAttribute('aria-label', trc('helixar::GeneratorControls', 'Generator frequency in megahertz'));
    this.tuneFrequency.textContent = trc('helixar::GeneratorControls', 'Tune to q·B/(2π·m)');
    this.tuneFrequency.setAttribute('aria-label', trc('helixar::GeneratorControls', 'Tune the frequency to the cyclotron frequency'));
    id('phaseLabel').textContent = trc('helixar::GeneratorControls', 'φ₀ [°]:');
    this.phase.setAttribute('aria-label', trc('helixar::GeneratorControls', 'Starting phase in degrees'));
    id('relativityLabel').textContent = trc('helixar::GeneratorControls', 'Relativity');
    id('profileLabel').textContent = trc('helixar::GeneratorControls', 'Field profile:');
    [trc('helixar::GeneratorControls', 'Uniform'), trc('helixar::GeneratorControls', 'Isochronous: B grows with γ(r)')]
      .forEach((text, i) => { this.fieldProfile.options[i].textContent = text; });
    id('programmeLabel').textContent = trc('helixar::GeneratorControls', 'Frequency programme:');
    [trc('helixar::GeneratorControls', 'Fixed'), trc('helixar::GeneratorControls', 'Synchrocyclotron: f follows the energy')]
      .forEach((text, i) => { this.frequencyProgramme.options[i].textContent = text; });
    for (const button of this.presets) button.textContent = kPresetTexts[button.id]()[0];
    const names = [trc('helixar::GeneratorControls', 'Generator phase at the last crossing:'), trc('helixar::GeneratorControls', 'Highest energy so far:'), trc('helixar::GeneratorControls', 'Revolution frequency:'),
                   trc('helixar::GeneratorControls', 'End:')];
    this.numbers.forEach((value, i) => { value.previousElementSibling.textContent = names[i]; });
    if (!this.generatorRefused.hidden) this.refuse(Refusal.CannotFly);
    this.showControls();
    this.showNumbers(true);
  }

  // A number typed into a box: kept within its range at its decimals, or
  // the box's value before when it is no number.
  typed(input, { least, most, decimals }, before) {
    const value = parsed(input.value);
    return Number.isNaN(value) ? before : rounded(Math.min(most, Math.max(least, value)), decimals);
  }

  take() {
    const refusal = this.core._hx_generator_take(Number(this.generator.value), this.frequencyMHz * 1e6, this.phaseDeg,
      this.relativity.checked ? 1 : 0, Number(this.fieldProfile.value), Number(this.frequencyProgramme.value));
    this.refuse(refusal);
    this.showControls();
    if (refusal === Refusal.None) this.lab.showChoice();
  }

  apply(preset) {
    if (this.core._hx_generator_apply(preset) !== Refusal.None) return false;
    this.refuse(Refusal.None);
    // The voltage and the apparatus are the preset's now, not what was refused.
    this.lab.refused.hidden = true;
    this.lab.apparatus.accept();
    this.showControls();
    this.lab.showChoice();
    return true;
  }

  refuse(refusal) {
    if (refusal === Refusal.ChoiceClosed) return;
    const refused = refusal === Refusal.CannotFly;
    this.generatorRefused.textContent = refused ? trc('helixar::GeneratorControls', 'This generator cannot fly in this apparatus: the particle would ' +
      'reach the speed of light or need too many steps.') : '';
    this.generatorRefused.hidden = !refused;
  }

  // The controls as the session has the generator, and what flies.
  showControls() {
    const core = this.core;
    const at = core._hx_generator_settings() / 8;
    const [generator, frequency, phase, relativistic, profile, programme, timeLimit, preset] =
      core.HEAPF64.subarray(at, at + 8);
    this.generator.value = String(generator);
    if (frequency > 0) this.frequencyMHz = rounded(frequency / 1e6, this.frequencyRange.decimals);
    this.phaseDeg = rounded(phase, this.phaseRange.decimals);
    this.generatorFrequency.value = inDigits(this.frequencyMHz, this.frequencyRange.decimals);
    this.phase.value = inDigits(this.phaseDeg, this.phaseRange.decimals);
    this.relativity.checked = relativistic !== 0;
    this.fieldProfile.value = String(profile);
    this.frequencyProgramme.value = String(programme);
    const watch = preset >= 0 ? kPresetTexts[this.presets[preset].id]()[1] : '';
    this.presetWatch.textContent = watch;
    this.presetWatch.hidden = !watch;
    this.generatorApparatus.textContent = core._hx_generator_real()
      ? trc('helixar::GeneratorControls', 'A real cyclotron flies: B = %1 T in the dees and the gap, d = %2 mm, R = %3 cm, for at most %4 µs.',
          inDigits(core._hx_session_field(), 2), inDigits(core._hx_session_gap() * 1000, 0),
          inDigits(core._hx_session_radius() * 100, 0), inDigits(timeLimit * 1e6, 0))
      : trc('helixar::GeneratorControls', "The window's model flies: the field in the gap always speeds the particle up.");
    this.showState();
  }

  // Off during a run, like the lab's other choices; the frequency and the
  // phase are the sinusoidal generator's alone.
  showState() {
    const open = this.core._hx_session_choice_open() !== 0 && !this.lab.disabled;
    const sine = Number(this.generator.value) === kSine;
    for (const control of [this.generator, this.relativity, this.fieldProfile, this.frequencyProgramme, ...this.presets])
      control.disabled = !open;
    for (const control of [this.generatorFrequency, this.tuneFrequency, this.phase]) control.disabled = !(open && sine);
  }

  showNumbers(always = false) {
    const at = this.core._hx_generator_numbers();
    const shown = at ? Array.from(this.core.HEAPF64.subarray(at / 8, at / 8 + 8)) : null;
    if (!always && JSON.stringify(shown) === JSON.stringify(this.shown)) return;
    this.shown = shown;
    const texts = shown ? this.texts(shown) : this.numbers.map(() => trc('helixar::GeneratorControls', '–'));
    this.numbers.forEach((value, i) => { if (value.textContent !== texts[i]) value.textContent = texts[i]; });
  }

  // As the desktop lab writes them.
  texts([, lastPhase, highest, revolution, cyclotron, , flightTime, end]) {
    const none = trc('helixar::GeneratorControls', '–');
    const energy = (eV) => (eV >= 1e6 ? trc('helixar::GeneratorControls', '%1 MeV', inDigits(eV / 1e6, 3)) : trc('helixar::GeneratorControls', '%1 keV', inDigits(eV / 1e3, 1)));
    const ideal = inDigits(cyclotron / 1e6, 4);
    const time = inDigits(flightTime * 1e6, flightTime * 1e6 >= 1 ? 0 : 3);
    return [
      Number.isNaN(lastPhase) ? none : trc('helixar::GeneratorControls', '%1°', inDigits(lastPhase, 1)),
      Number.isNaN(highest) ? none : energy(highest),
      Number.isNaN(revolution) ? trc('helixar::GeneratorControls', 'q·B/(2π·m) = %1 MHz', ideal)
        : trc('helixar::GeneratorControls', '%1 MHz, q·B/(2π·m) = %2 MHz', inDigits(revolution / 1e6, 4), ideal),
      { [RunEnd.None]: none, [RunEnd.Stopped]: trc('helixar::GeneratorControls', 'stopped'), [RunEnd.Left]: trc('helixar::GeneratorControls', 'left the dees'),
        [RunEnd.OutOfStep]: trc('helixar::GeneratorControls', 'still inside after %1 µs: out of step with the generator', time),
        [RunEnd.StillInside]: trc('helixar::GeneratorControls', 'still inside the dees after %1 µs', time),
        [RunEnd.InTheGap]: trc('helixar::GeneratorControls', 'still in the gap after %1 µs: it never reached a dee', time) }[end],
    ];
  }
}
