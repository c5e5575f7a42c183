// Every text the page shows or speaks, in the language chosen. The texts are
// the desktop's, from its translations; the catalogue is made at build time
// (texts.mjs), and a text asked for here that has no translation stops the
// build. English is the texts as written.
import { catalogues, textKeys } from './translations.js';

let catalogue = {};
let locale = 'en';

// Qt's %1, %2, … in the order given.
const fill = (text, args) => text.replace(/%(\d)/g, (whole, n) => (n <= args.length ? String(args[n - 1]) : whole));

// A counted text's plural form for n, as Qt picks it: its forms follow the
// language's plural categories in this order.
const pluralOrder = ['zero', 'one', 'two', 'few', 'many', 'other'];
function counted(text, n) {
  if (!Array.isArray(text)) return text;
  const rules = new Intl.PluralRules(locale);
  const categories = pluralOrder.filter((c) => rules.resolvedOptions().pluralCategories.includes(c));
  return text[Math.min(Math.max(categories.indexOf(rules.select(n)), 0), text.length - 1)];
}

export function tr(source, ...args) {
  return fill(counted(catalogue[source] ?? source, 1), args);
}

// Where one English text has another translation in another place.
export function trc(context, source, ...args) {
  return fill(counted(catalogue[`${context}\u0004${source}`] ?? catalogue[source] ?? source, 1), args);
}

// A text that counts n things, in the plural form n takes.
export function trcn(context, source, n, ...args) {
  return fill(counted(catalogue[`${context}\u0004${source}`] ?? catalogue[source] ?? source, n), args);
}

// A code of the desktop's languages: "de", "pt_BR", …
export function setTexts(code) {
  const translations = catalogues[code] ?? [];
  catalogue = {};
  textKeys.forEach((key, i) => { if (translations[i] !== null && translations[i] !== undefined) catalogue[key] = translations[i]; });
  locale = code.replace('_', '-');
}

export const textLocale = () => locale;

// What flies, as the lab chose it: the particle (0 the window's proton, 1
// the proton, 2 the deuteron, 3 the alpha particle), the dee voltage, and
// the gap and dee radius in metres.
let apparatus = { particle: 0, volts: 5000, gap: 0.04, radius: 0.3 };
export function setApparatus(particle, volts, gap = 0.04, radius = 0.3) {
  apparatus = { particle, volts, gap, radius };
}

export const texts = {
  get title() { return tr('HELIXAR'); },
  get frame1() {
    return [tr('ACCELERATION OF A PROTON'), tr('ACCELERATION OF A PROTON'), tr('ACCELERATION OF A DEUTERON'),
            tr('ACCELERATION OF AN ALPHA PARTICLE')][apparatus.particle];
  },
  get reset() { return tr('RESET'); },
  get quit() { return tr('QUIT'); },
  get run() { return tr('RUN'); },
  get stop() { return tr('STOP'); },
  get save() { return tr('SAVE'); },
  get fieldFrame() { return tr('B [T]'); },
  get label1() { return tr('U = %1 V', formatPlain(apparatus.volts)); },
  // A gap narrower than a centimetre, or not of whole centimetres, as the
  // lab flies them, in millimetres.
  get label2() {
    const { gap } = apparatus;
    return gap < 0.01 || Math.round(gap * 1000) % 10 !== 0 ? tr('d (DEES) = %1 mm', formatPlain(Math.round(gap * 1000)))
      : tr('d (DEES) = %1 cm', formatPlain(Math.round(100 * gap)));
  },
  get label3() { return tr('Radius: %1 cm', formatPlain(Math.round(100 * apparatus.radius))); },
  // The number comes formatted for the reader's language.
  speedCaption: (speed) => tr('V = %1E06 m / s', speed),
  saveFileName: 'Helixar.jpeg',
  get pictureName() { return tr('Accelerator picture'); },
  get pictureDescription() {
    return tr("The two dees seen from above, the field arrows in the gap and the proton's path. " +
              'The right button, the Menu key or Shift+F10 opens a menu of run speeds and pause; ' +
              'keys 1 to 4 choose the speed and P pauses, from any control');
  },
  get resetDescription() { return tr('Clears the picture, draws the apparatus afresh and turns the Run button back on'); },
  get runDescription() { return tr('Releases the proton and follows it until it leaves the plot'); },
  get stopDescription() { return tr('Ends the run'); },
  saveDescription: (file) => tr('Saves the picture to %1', file),
  get quitDescription() { return tr('Ends the program'); },
  get fieldName() { return tr('Magnetic field B in tesla'); },
  fieldValue: (field) => tr('%1 tesla', field),
  get speedName() { return tr('Proton speed'); },
  get paceMenu() { return tr('Speed and pause menu'); },
  get speeds() { return speedTexts(); },
  get pause() { return tr('Pause'); },
};

// The lines of the picture's scale legend, none for an apparatus drawn as
// designed: k plot length per true length, the gap drawn wider than to
// scale, one turn in so many drawn.
export function scaleLegend(k, gapWidened, trailEvery) {
  const lines = [];
  if (k < 1) lines.push(trc('helixar::Form1', 'Ruler: one mark is %1 cm', formatPlain(1 / k, 1)));
  if (gapWidened)
    lines.push(trc('helixar::Form1', 'Gap not to scale: %1 mm wide', formatPlain(Math.round(apparatus.gap * 1000))));
  if (trailEvery > 1) lines.push(trc('helixar::Form1', 'Trail: one turn in %1 drawn', trailEvery));
  return lines;
}

// The speeds as the menu and the legend write them, in the keys' order.
export function speedTexts() {
  const flight = (microseconds) => tr('%1 µs of flight a second', formatPlain(microseconds));
  return [tr('Full speed'), flight(1), flight(0.2), flight(0.05)];
}

// As a screen reader says them.
export function spokenSpeeds() {
  const flight = (microseconds) => tr('%1 microseconds of flight a second', formatPlain(microseconds));
  return [tr('Full speed'), tr('1 microsecond of flight a second'), flight(0.2), flight(0.05)];
}

// A number as the chosen language writes it, without grouping.
export function formatPlain(value, digits) {
  const options = { useGrouping: false, maximumFractionDigits: 20 };
  if (digits !== undefined) Object.assign(options, { minimumFractionDigits: digits, maximumFractionDigits: digits });
  return new Intl.NumberFormat(locale, options).format(value);
}

// B with two decimals, the speed with up to seven significant digits, in the
// chosen language and without grouping, as the desktop's locale gives them.
export function formatField(B, loc = locale) {
  return new Intl.NumberFormat(loc, {
    minimumFractionDigits: 2,
    maximumFractionDigits: 2,
    useGrouping: false,
  }).format(B);
}

export function formatSpeed(speed, loc = locale) {
  return new Intl.NumberFormat(loc, { maximumSignificantDigits: 7, useGrouping: false }).format(speed);
}
