// Starts the page: its language, the model from its embedded WebAssembly,
// then the window fitted to the screen, with the page's pace controls, help,
// languages and announcements round it.
import { Form1 } from './form1.js';
import { fit, watchScreen } from './fit.js';
import { PaceControls } from './pace_controls.js';
import { HelpWindow } from './help.js';
import { LanguageMenu, onLanguage, startLanguage } from './languages.js';
import { Announcer } from './announcer.js';
import { Lab } from './lab.js';
import { SaveAs } from './save_as.js';
import { texts, formatSpeed, textLocale } from './texts.js';

startLanguage();
const core = await globalThis.HelixarCore();
const form = document.getElementById('Form1');

const window1 = new Form1(core, document);
const paceControls = new PaceControls(window1.pace);
const help = new HelpWindow();
new LanguageMenu(document.getElementById('languageMenu'));
new Announcer(window1, document.getElementById('announcement'));
const lab = new Lab(window1);
const saveAs = new SaveAs(window1, lab);

const refit = () => window1.setScale(fit(form));

// A switch of language captions everything at once, also during a run.
onLanguage(() => {
  window1.locale = textLocale();
  window1.caption();
  window1.showApparatus();
  if (!Number.isNaN(window1.shownSpeed) && window1.lblVelocity.textContent)
    window1.lblVelocity.textContent = texts.speedCaption(formatSpeed(window1.shownSpeed));
  paceControls.caption();
  help.caption();
  lab.caption();
  saveAs.caption();
  refit();
});

// QUIT turns off the page's own controls too.
window1.btnQuit.addEventListener('click', () => {
  paceControls.disable();
  help.disabled = true;
  help.close();
  lab.disable();
  const own = '#pageBar button, #pageBar select, #pageBar input, #helpWindow button, #labWindow button';
  for (const control of document.querySelectorAll(own)) control.disabled = true;
});

window1.setScale(fit(form));
window1.DrawApparatus();
lab.onToggle = refit;
watchScreen(refit);
// For the curious and for tests: the window's state.
globalThis.helixar = window1;
window1.lab = lab;
window1.saveAs = saveAs;
document.documentElement.dataset.ready = 'true';
