// Every text the page shows or speaks, in one place for translation.
export const texts = {
  title: 'HELIXAR',
  frame1: 'ACCELERATION OF A PROTON',
  reset: 'RESET',
  quit: 'QUIT',
  run: 'RUN',
  stop: 'STOP',
  save: 'SAVE',
  fieldFrame: 'B [T]',
  label1: 'U = 5000 V',
  label2: 'd (DEES) = 4 cm',
  label3: 'Radius: 30 cm',
  // The number comes formatted for the reader's language.
  speedCaption: (speed) => `V = ${speed}E06 m / s`,
  saveFileName: 'Helixar.jpeg',
  pictureName: 'Accelerator picture',
  pictureDescription:
    "The two dees seen from above, the field arrows in the gap and the proton's path. " +
    'The right button, the Menu key or Shift+F10 opens a menu of run speeds and pause; ' +
    'keys 1 to 4 choose the speed and P pauses, from any control',
  resetDescription: 'Clears the picture, draws the apparatus afresh and turns RUN back on',
  runDescription: 'Releases the proton and follows it until it leaves the plot',
  stopDescription: 'Ends the run',
  saveDescription: (file) => `Saves the picture to ${file}`,
  quitDescription: 'Ends the program',
  fieldName: 'Magnetic field B in tesla',
  fieldValue: (field) => `B = ${field} T, from 0.10 to 0.20`,
  speedName: 'Proton speed',
  paceMenu: 'Run speed',
  speeds: ['Full speed', '1 µs of flight a second', '0.2 µs of flight a second', '0.05 µs of flight a second'],
  pause: 'Pause',
};

// B with two decimals, the speed with up to seven significant digits, in the
// reader's language and without grouping, as the desktop's locale gives them.
export function formatField(B, locale) {
  return new Intl.NumberFormat(locale, {
    minimumFractionDigits: 2,
    maximumFractionDigits: 2,
    useGrouping: false,
  }).format(B);
}

export function formatSpeed(speed, locale) {
  return new Intl.NumberFormat(locale, { maximumSignificantDigits: 7, useGrouping: false }).format(speed);
}
