// The help and About: the desktop's help in the page's language, with what
// the page does otherwise than the desktop (the controls under the picture,
// its downloads) in texts of its own; opened by F1 or the Help button,
// closed by Esc.
import { tr, speedTexts } from './texts.js';
import { about } from './translations.js';

const escape = (text) => text.replace(/[&<>"]/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' })[c]);
const row = (key, what) => `<tr><th scope="row">${escape(key)}</th><td>${escape(what)}</td></tr>`;
const paragraph = (text) => `<p>${escape(text)}</p>`;

export function helpText() {
  const speeds = speedTexts().map((text, i) => row(String(i + 1), text)).join('');
  const keys = [
    ['1, 2, 3, 4', tr('Speeds')],
    ['P', tr('Pause')],
    [tr('Right arrow'), tr('%1 (on the picture)', tr('Step to the next gap crossing'))],
    ['L', tr('Lab…')],
    [tr('Ctrl+Shift+S'), tr('Save picture as…')],
    ['F1', tr('Help')],
  ].map(([key, what]) => row(key, what)).join('');
  return [
    `<h2 id="helpTitle">${escape(tr('Helixar'))}</h2>`,
    paragraph(tr('Helixar shows a proton in a cyclotron, seen from above: two hollow D-shaped electrodes, ' +
      'the dees (shaded grey), face each other across a narrow gap. A magnetic field B stands ' +
      'perpendicular to the picture, into it. A voltage U across the gap speeds the proton up ' +
      'at every crossing. The proton starts at rest in the middle of the gap; its path, drawn ' +
      'in blue, is a growing spiral until it leaves the dees and flies off straight.')),
    paragraph(tr('The eleven magenta arrows in the gap show the direction of the electric field that ' +
      'speeds the proton up: up while it is in the right half, down in the left half. The black ' +
      'scale along the middle of the gap is in centimetres. The readout beside the picture ' +
      "gives the proton's speed in millions of metres a second.")),
    `<h3>${escape(tr('The physics'))}</h3>`,
    paragraph(tr('Inside a dee only the magnetic field acts. Its force q·v·B stands at right angles to the ' +
      'motion, so the proton keeps its speed and turns on a circle of radius r = m·v / (q·B). ' +
      'A half-turn takes T = π·m / (q·B), the same at every speed: this is why a cyclotron can ' +
      'drive its gap at one fixed frequency.')),
    paragraph(tr('In the gap only the electric field U/d acts. Every crossing adds the energy q·U, the first ' +
      'one, from the middle of the gap, half of it; so after n passages ½·m·v² = q·U·(n − ½). ' +
      "A faster proton turns on a wider circle, until the radius reaches the dees' radius R and " +
      'it leaves with about v = q·B·R / m. A stronger field gives tighter circles, more ' +
      'crossings and a faster proton: at 0.10 T it leaves after 8 passages at 2.68×10⁶ m/s, at ' +
      '0.20 T after 32 at 5.48×10⁶ m/s.')),
    paragraph(tr('The motion is computed in time steps of 2×10⁻¹⁰ s. The apparatus: U = 5000 V, a gap of ' +
      "d = 4 cm, dees of radius R = 30 cm, B from 0.10 to 0.20 T. The window's proton has the " +
      "designed q/m of 95 659 000 C/kg, about 0.14% below today's measured value; the model is " +
      'classical, without relativity, which at these speeds would change the half-turn by less ' +
      'than 0.02%.')),
    `<h3>${escape(tr('Controls'))}</h3><table>`,
    row(tr('RUN'), tr('Releases the proton and follows it until it leaves the picture.')),
    row(tr('STOP'), tr('Ends the run. RUN stays off until RESET.')),
    row(tr('RESET'), tr('Clears the picture and draws the apparatus afresh; turns RUN back on, ' +
      'also during a run, so that a second proton can be started.')),
    row(tr('B [T]'), tr('The slider sets the magnetic field from 0.10 to 0.20 T between runs.')),
    row(tr('SAVE'), tr('Downloads the picture as Helixar.jpeg, a Windows bitmap.')),
    row(tr('QUIT'), tr('Ends the runs and turns every control off; load the page again to start afresh.')),
    '</table>',
    `<h3>${escape(tr('Under the picture'))}</h3><table>`,
    row(tr('Speed'), tr('Chooses how fast a run goes, as the keys 1 to 4 do.')),
    row(tr('Pause'), tr('Holds the run, as P does; pressed again, the run goes on.')),
    row(tr('Step to the next gap crossing'), tr('While the run is paused, moves the proton on to its next gap ' +
      'crossing and pauses it there.')),
    row(tr('Lab…'), tr("Opens the lab, as L does: the particle and the dee voltage (between runs), the run's " +
      'numbers as they grow, and its passages as a table to download.')),
    row(tr('Save picture as…'), tr('Downloads the picture as a PNG named after the particle and the field, such ' +
      'as helixar-0.15T.png, and helixar-0.15T-2.png for the next one under that name. Ticked, “%1” adds a ' +
      "strip under the picture with the apparatus and the run's result.", tr('With caption'))),
    row(tr('Help'), tr('Opens this help and About, as F1 does.')),
    row(tr('Language'), tr("Chooses the page's language, which the page keeps from then on; at first it " +
      "follows the browser's languages.")),
    '</table>',
    `<h3>${escape(tr('Speeds'))}</h3><table>`, speeds, '</table>',
    paragraph(tr('A pause holds the proton and its picture. During a run, Right on the picture moves the ' +
      'proton on to its next gap crossing and pauses it there. The picture\'s upper left corner ' +
      'shows the pause and a slower speed.')),
    `<h3>${escape(tr('Keys'))}</h3><table>`, keys,
    row(tr('Tab, Shift+Tab'), tr('Move between the controls.')),
    row(tr('Space, Enter'), tr('Press the focused button.')),
    row(tr('Left, Right'), tr('Move the field slider when it has the focus.')),
    row(tr('Up, Down'), tr('Raise or lower the field by 0.01 T when the slider has the focus.')),
    row(tr('Page Up, Page Down'), tr('Raise or lower the field by ten steps, 0.10 T, when the slider has the focus.')),
    row(tr('Home, End'), tr('Set the field to 0.10 T or 0.20 T when the slider has the focus.')),
    row(tr('Menu, Shift+F10'), tr("Open the picture's menu when it has the focus.")),
    '</table>',
    `<h3 id="aboutHelixar">${escape(tr('About Helixar'))}</h3>`,
    aboutText(),
  ].join('');
}

export function aboutText() {
  // The links are in the translations themselves.
  const free = tr('Helixar is free software: you may share and change it under the GNU General Public ' +
    'License, version 3 or any later version (%1). It comes with no warranty.', `<nobr>${escape(about.licence)}</nobr>`);
  return `<p><b>${escape(tr('Helixar %1', about.version))}</b></p>` +
    paragraph(tr('A proton accelerated in a two-dee circular accelerator, for the classroom.')) +
    `<p>${free}</p>` +
    `<p>${tr('The licence: <a href="%1">%1</a>', escape(about.licenceUrl))}</p>` +
    `<p>${tr('Source: <a href="%1">%1</a>', escape(about.source))}</p>`;
}

export class HelpWindow {
  constructor(doc = document) {
    this.doc = doc;
    this.window = doc.getElementById('helpWindow');
    this.text = doc.getElementById('helpText');
    this.closeButton = doc.getElementById('helpClose');
    this.closeButton.addEventListener('click', () => this.close());
    this.window.addEventListener('close', () => this.opener?.focus());
    doc.getElementById('helpButton').addEventListener('click', () => this.open());
    doc.addEventListener('keydown', (event) => {
      if (event.key !== 'F1' || event.ctrlKey || event.altKey || event.metaKey || this.disabled) return;
      event.preventDefault();
      this.open();
    });
    this.caption();
  }

  caption() {
    this.window.setAttribute('aria-labelledby', 'helpTitle');
    this.closeButton.textContent = tr('Close');
    this.doc.getElementById('helpButton').textContent = tr('Help');
    if (this.window.open) this.text.innerHTML = helpText();
  }

  open() {
    if (this.window.open) return;
    this.opener = this.doc.activeElement;
    this.text.innerHTML = helpText();
    this.window.showModal();
    this.text.scrollTop = 0;
    this.text.focus();
  }

  close() {
    this.window.close();
  }
}
