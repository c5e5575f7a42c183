// The lab: the particle and the dee voltage the window flies (off during a
// run, as the slider is, and refused with the desktop's reasons), the run's
// numbers as they grow, exact at its end, and its passages as a table to
// download. The numbers are the desktop lab's, computed by its own code in
// the WebAssembly; this only writes them in the page's language.
import { tr, trc, trcn, setApparatus } from './texts.js';
import { GeneratorControls } from './generator.js';
import { ApparatusControls } from './apparatus.js';
import { LabCharts } from './charts.js';

// As the session numbers them.
const kParticles = ['particleWindowProton', 'particleProton', 'particleDeuteron', 'particleAlpha'];
const kLeastVoltage = 500;
const kMostVoltage = 50000;
// ApparatusFault's numbers.
const Fault = { None: 0, StartsBeyondDees: 2, TooManySteps: 5 };
// The live numbers ten times a second.
const kNumbersEveryMs = 100;
const kSpeedOfLight = 299792458;

const fixed = (value, digits) =>
  new Intl.NumberFormat(document.documentElement.lang || 'en', { minimumFractionDigits: digits, maximumFractionDigits: digits })
    .format(value);

function particleText(particle) {
  return [trc('helixar::LabWindow', "Proton (the window's)"), trc('helixar::LabWindow', 'Proton'),
          trc('helixar::LabWindow', 'Deuteron'), trc('helixar::LabWindow', 'Alpha particle')][particle];
}

// The particle as a sentence names it: "the deuteron would start …".
function particleName(particle) {
  return [trc('LabWindow', "proton (the window's)"), trc('LabWindow', 'proton'), trc('LabWindow', 'deuteron'),
          trc('LabWindow', 'alpha particle')][particle];
}

export class Lab {
  constructor(form, doc = document) {
    this.form = form;
    this.core = form.core;
    this.doc = doc;
    const id = (name) => doc.getElementById(name);
    this.window = id('labWindow');
    this.voltage = id('voltage');
    this.refused = id('voltageRefused');
    this.particles = kParticles.map(id);
    this.numbers = ['passages', 'energy', 'edgeEnergy', 'radius', 'halfTurn', 'frequency', 'flightTime', 'speed']
      .map(id);
    this.edgeNote = id('edgeNote');
    this.earlier = id('earlierRuns');
    this.earlierShown = null;
    this.choice = { particle: 0, volts: 5000 };
    // Told when the lab opens or closes, so the window makes room.
    this.onToggle = () => {};
    this.shown = null;

    this.particles.forEach((radio, particle) => radio.addEventListener('change', () => {
      if (radio.checked) this.choose({ ...this.choice, particle });
    }));
    this.voltage.addEventListener('change', () => this.typed());
    // Exact at once when a run starts or ends, not only at the next tick.
    form.pace.addObserver(() => { if (!this.window.hidden) this.showNumbers(); });
    id('labButton').addEventListener('click', () => this.toggle());
    id('labClose').addEventListener('click', () => this.close());
    id('exportTable').addEventListener('click', () => this.exportTable());
    id('clearRuns').addEventListener('click', () => {
      this.core._hx_lab_clear_kept();
      this.showEarlierRuns();
    });
    this.apparatus = new ApparatusControls(this, doc);
    this.generator = new GeneratorControls(this, doc);
    this.charts = new LabCharts(this.core, doc);
    doc.addEventListener('keydown', (event) => {
      if (event.ctrlKey || event.altKey || event.metaKey || this.disabled) return;
      if ((event.key === 'l' || event.key === 'L') && !event.target.closest?.('input[type=text], input:not([type])')) {
        event.preventDefault();
        this.toggle();
      } else if (event.key === 'Escape' && !this.window.hidden) {
        this.close();
      }
    });
    this.caption();
  }

  caption() {
    this.doc.getElementById('labTitle').textContent = trc('helixar::LabWindow', 'Helixar lab');
    this.doc.getElementById('labButton').textContent = tr('Lab…');
    this.doc.getElementById('particleCaption').textContent = trc('helixar::LabWindow', 'Particle');
    this.particles.forEach((radio, particle) => { radio.labels[0].lastChild.textContent = particleText(particle); });
    this.doc.getElementById('voltageLabel').textContent = trc('helixar::LabWindow', 'Dee voltage U:');
    this.voltage.setAttribute('aria-label', trc('helixar::LabWindow', 'Dee voltage U'));
    this.doc.getElementById('voltageUnit').textContent = trc('helixar::LabWindow', ' V').trim();
    this.doc.getElementById('numbersCaption').textContent = trc('helixar::LabWindow', 'The run');
    this.doc.getElementById('energyChart').setAttribute('aria-label', trc('helixar::LabWindow', 'Energy after each gap passage'));
    this.doc.getElementById('halfTurnChart').setAttribute('aria-label', trc('helixar::LabWindow', 'Time of each half-turn'));
    this.doc.getElementById('generatorChartsCaption').textContent = trc('helixar::LabWindow', 'Phase and voltage');
    this.doc.getElementById('phaseChart').setAttribute('aria-label', trc('helixar::LabWindow', 'Generator phase at each passage'));
    this.doc.getElementById('voltageChart').setAttribute('aria-label', trc('helixar::LabWindow', 'Generator voltage U(t)'));
    const names = [trc('helixar::LabWindow', 'Gap passages'), trc('helixar::LabWindow', 'Kinetic energy'),
                   trc('helixar::LabWindow', "At the dees' edge"), trc('helixar::LabWindow', 'Orbit radius'), trc('helixar::LabWindow', 'Last half-turn'),
                   trc('helixar::LabWindow', 'Cyclotron frequency'), trc('helixar::LabWindow', 'Flight time'),
                   trc('helixar::LabWindow', 'Speed')];
    this.numbers.forEach((value, i) => {
      value.previousElementSibling.textContent = trc('helixar::LabWindow', '%1:', names[i]);
    });
    this.doc.getElementById('exportTable').textContent = trc('helixar::LabWindow', 'Export table…');
    this.doc.getElementById('clearRuns').textContent = trc('helixar::LabWindow', 'Clear earlier runs');
    const heads = [trc('helixar::LabWindow', 'Earlier runs'), trc('helixar::LabWindow', 'Passages'),
                   trc('helixar::LabWindow', 'Energy'), trc('helixar::LabWindow', 'Frequency'),
                   trc('helixar::LabWindow', 'Flight time')];
    this.earlier.tHead.rows[0].querySelectorAll('th').forEach((th, i) => { th.textContent = i ? heads[i - 1] : ''; });
    this.earlierShown = null;
    this.doc.getElementById('labClose').textContent = tr('Close');
    this.apparatus.caption();
    this.generator.caption();
    this.showNumbers(true);
  }

  toggle() {
    if (this.window.hidden) this.open();
    else this.close();
  }

  open() {
    this.opener = this.doc.activeElement;
    this.window.hidden = false;
    this.onToggle();
    this.showNumbers(true);
    this.timer = setInterval(() => this.showNumbers(), kNumbersEveryMs);
    this.particles[this.choice.particle].focus();
  }

  close() {
    if (this.window.hidden) return;
    this.window.hidden = true;
    this.onToggle();
    clearInterval(this.timer);
    // Where the lab covers the window, a touch screen's, it is closed to reach
    // RUN: the lab's field stays until "B from the slider" is ticked.
    if (!this.doc.documentElement.classList.contains('touch')) this.apparatus.fieldToSlider();
    this.opener?.focus();
  }

  // The choices are off while a run flies, as the slider is.
  showState() {
    const open = this.core._hx_session_slider_on() !== 0 && !this.disabled;
    for (const radio of this.particles) radio.disabled = !open;
    this.voltage.disabled = !open;
    this.particles[this.choice.particle].checked = true;
    this.apparatus.showState();
    this.generator.showState();
  }

  showNumbers(always = false) {
    this.showState();
    this.showEarlierRuns();
    const at = this.core._hx_lab_numbers();
    const shown = at ? Array.from(this.core.HEAPF64.subarray(at / 8, at / 8 + 11)) : null;
    const below = this.core._hx_lab_ended_below_edge();
    this.generator.showNumbers(always);
    // As often as the numbers, and also after a resize or a change of ratio.
    if (!this.window.hidden) this.charts.draw(always);
    if (!always && JSON.stringify([shown, below]) === JSON.stringify([this.shown, this.below])) return;
    this.shown = shown;
    this.below = below;
    const texts = shown ? this.texts(shown) : this.numbers.map(() => trc('helixar::LabWindow', '–'));
    this.numbers.forEach((value, i) => { if (value.textContent !== texts[i]) value.textContent = texts[i]; });
    // Why a run ends below the energy of an arc as wide as the dees.
    const note = shown && below && shown[0] > 0
      ? trc('helixar::LabWindow', 'It left from its last arc at r = %1 cm, inside R = %2 cm, so with less energy.',
            fixed(100 * shown[2], this.core._hx_lab_last_arc_decimals(100 * shown[2], 100 * shown[9])),
            fixed(100 * shown[9], 0))
      : '';
    this.edgeNote.textContent = note;
    this.edgeNote.hidden = !note;
  }

  // The earlier runs kept, each in its colour and marker while it is kept,
  // as the desktop's table beside the charts lists them.
  showEarlierRuns() {
    const count = this.core._hx_lab_kept_count();
    const key = `${this.core._hx_lab_kept_so_far()}:${count}`;
    if (key === this.earlierShown) return;
    this.earlierShown = key;
    const body = this.earlier.tBodies[0];
    body.replaceChildren();
    const plain = [];
    for (let i = 0; i < count; ++i) {
      const at = this.core._hx_lab_kept(i) / 8;
      const [mark, particle, B, U, , , , passages, energyKeV, frequency, flightTime] =
        this.core.HEAPF64.subarray(at, at + 12);
      const label = trc('LabWindow', '%1, %2 T, %3 kV', particleName(particle), fixed(B, 2),
                        new Intl.NumberFormat(this.doc.documentElement.lang || 'en', { maximumSignificantDigits: 4 })
                          .format(U / 1000));
      const cells = [fixed(passages, 0), this.energy(energyKeV), this.frequency(frequency), this.flightTime(flightTime)];
      const row = body.insertRow();
      row.dataset.mark = String(mark);
      const marker = row.insertCell();
      marker.textContent = this.core.UTF8ToString(this.core._hx_lab_mark_symbol(mark));
      marker.style.color = `#${(this.core._hx_lab_mark_colour(mark) & 0xffffff).toString(16).padStart(6, '0')}`;
      marker.setAttribute('aria-hidden', 'true');
      for (const text of [label, ...cells]) row.insertCell().textContent = text;
      plain.push(passages === 1 ? trc('helixar::LabWindow', '%1: 1 passage, %2, %3, %4', label, ...cells.slice(1))
        : trcn('helixar::LabWindow', '%1: %2 passages, %3, %4, %5', passages, label, ...cells));
    }
    this.earlier.hidden = count === 0;
    this.earlier.setAttribute('aria-label', plain.length
      ? trc('helixar::LabWindow', 'Earlier runs: %1', plain.join('; ')) : trc('helixar::LabWindow', 'No earlier runs'));
  }

  energy(keV) { return trc('helixar::LabWindow', '%1 keV', fixed(keV, 1)); }
  frequency(hz) { return trc('helixar::LabWindow', '%1 MHz', fixed(hz / 1e6, 3)); }
  flightTime(seconds) {
    return seconds < 1e-6 ? trc('helixar::LabWindow', '%1 ns', fixed(seconds * 1e9, 1))
      : trc('helixar::LabWindow', '%1 µs', fixed(seconds * 1e6, 3));
  }

  // As the desktop lab writes them.
  texts([passages, energyKeV, radius, lastHalfTurnNs, idealHalfTurnNs, frequency, flightTime, speed, edgeKeV, ,
         edgeFormula]) {
    const ideal = fixed(idealHalfTurnNs, 1);
    return [
      fixed(passages, 0),
      this.energy(energyKeV),
      // A formula, the same in every language.
      `${this.energy(edgeKeV)} = ${this.core.UTF8ToString(this.core._hx_lab_edge_formula(edgeFormula))}`,
      trc('helixar::LabWindow', '%1 cm', fixed(100 * radius, 2)),
      Number.isNaN(lastHalfTurnNs) ? trc('helixar::LabWindow', '– (ideal %1 ns)', ideal) : trc('helixar::LabWindow', '%1 ns (ideal %2 ns)', fixed(lastHalfTurnNs, 1), ideal),
      this.frequency(frequency),
      this.flightTime(flightTime),
      trc('helixar::LabWindow', '%1 m/s (%2 c)', fixed(speed, 0), fixed(speed / kSpeedOfLight, 4)),
    ];
  }

  typed() {
    const text = this.voltage.value.trim();
    const stays = () => trc('helixar::LabWindow', 'The voltage stays %1 V.', this.choice.volts);
    let why = '';
    if (!/^\d+$/.test(text)) why = trc('helixar::LabWindow', '“%1” is not a whole number of volts.', text.slice(0, 12));
    else if (Number(text) < kLeastVoltage || Number(text) > kMostVoltage)
      why = trc('helixar::LabWindow', '%1 V lies outside %2 to %3 V.', Number(text), kLeastVoltage, kMostVoltage);
    if (why) {
      this.refuse(`${why} ${stays()}`);
      this.voltage.value = String(this.choice.volts);
      return;
    }
    if (!this.choose({ ...this.choice, volts: Number(text) })) this.voltage.value = String(this.choice.volts);
  }

  // Takes a choice that can be flown at every field, or says why not.
  choose(choice) {
    const why = this.reason(choice);
    if (!why && this.core._hx_session_set_choice(choice.particle, choice.volts)) {
      this.refused.hidden = true;
      this.refused.textContent = '';
      this.showChoice();
      return true;
    }
    this.refuse(why || trc('helixar::LabWindow', 'The choice waits until the run has ended.'));
    this.particles[this.choice.particle].checked = true;
    return false;
  }

  // The particle, the voltage and the apparatus as the session has them, a
  // preset's too, here and in the window.
  showChoice() {
    const core = this.core;
    this.choice = { particle: core._hx_session_particle(), volts: core._hx_session_volts() };
    this.voltage.value = String(this.choice.volts);
    this.apparatus.showChoice();
    setApparatus(this.choice.particle, this.choice.volts, core._hx_session_gap(), core._hx_session_radius());
    this.form.caption();
    this.form.showApparatus();
    this.form.showControls();
    this.showNumbers(true);
  }

  reason({ particle, volts }) {
    const fault = this.core._hx_lab_check(particle, volts);
    if (fault === Fault.None) return '';
    if (fault === Fault.StartsBeyondDees)
      return trc('helixar::LabWindow', 'At %1 V the %2 would start outside the dees at the weakest field; at most %3 V.', Math.round(volts),
               particleName(particle), this.core._hx_lab_most_voltage(particle, kLeastVoltage, kMostVoltage));
    if (fault === Fault.TooManySteps) return trc('helixar::LabWindow', 'At %1 V the run would take more steps than a run may.', Math.round(volts));
    return trc('helixar::LabWindow', 'This apparatus cannot be flown.');
  }

  refuse(reason) {
    this.refused.textContent = reason;
    this.refused.hidden = false;
  }

  // The table's texts in the page's language: the core writes the table
  // with them as the desktop's export does.
  tableTexts() {
    return [
      trc('LabWindow', '# Helixar lab: the run below'),
      trc('LabWindow', '# %1, B = %2 T, U = %3 V, d = %4 cm, R = %5 cm: %6 gap passages, ' +
                       'final energy %7 keV, cyclotron frequency %8 MHz, flight time %9 ns'),
      trc('LabWindow', "#   its generator, as helixar-orbit's options: %1"),
      trc('LabWindow', '# earlier runs kept, the newest first:'),
      trc('LabWindow', 'passage,energy (keV),ideal energy (keV),half-turn (ns),ideal half-turn (ns)'),
      ...[0, 1, 2, 3].map(particleName),
    ];
  }

  // The last ended run's table, as the desktop exports it, and its file's name.
  table() {
    const at = this.core._hx_lab_text();
    const size = this.core._hx_lab_text_size();
    this.tableTexts().forEach((text, which) => {
      this.core.stringToUTF8(text, at, size);
      this.core._hx_lab_set_table_text(which);
    });
    return { name: this.core.UTF8ToString(this.core._hx_lab_export_name()),
             text: this.core.UTF8ToString(this.core._hx_lab_table()) };
  }

  exportTable() {
    const { name, text } = this.table();
    if (!text) return;
    const link = this.doc.createElement('a');
    link.download = name;
    link.href = URL.createObjectURL(new Blob([text], { type: 'text/csv' }));
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  }

  disable() {
    this.disabled = true;
    this.close();
    this.showState();
  }
}

