// The page's language: the one chosen last time on this browser, else the
// first of the browser's languages the desktop speaks, else English; and
// the menu that switches it at once, also during a run.
import { languages } from './translations.js';
import { setTexts, textLocale, tr } from './texts.js';

const kStorageKey = 'helixar.language';
const spoken = (code) => languages.some((l) => l.code === code);
const listeners = [];

// A browser's tag ("de-AT", "pt", "zh-Hans-CN") as one of the desktop's
// codes, or null: as the desktop matches a locale.
export function match(tag) {
  const [language, ...rest] = tag.replace(/_/g, '-').split('-');
  const lower = language.toLowerCase();
  const territory = rest.find((part) => /^[A-Za-z]{2}$|^\d{3}$/.test(part))?.toUpperCase();
  const script = rest.find((part) => part.length === 4)?.toLowerCase();
  if (territory && spoken(`${lower}_${territory}`)) return `${lower}_${territory}`;
  if (lower === 'pt') return 'pt_BR';
  if (lower === 'zh') return script === 'hans' || !territory || territory === 'CN' || territory === 'SG' ? 'zh_CN' : null;
  return spoken(lower) ? lower : null;
}

function remembered() {
  try {
    return localStorage.getItem(kStorageKey);
  } catch {
    return null; // storage refused, as a file:// page may find it
  }
}

export function startLanguage() {
  const chosen = remembered();
  const code = spoken(chosen) ? chosen : (navigator.languages ?? [navigator.language]).map(match).find(Boolean) ?? 'en';
  speak(code);
  return code;
}

let current = 'en';
export const currentLanguage = () => current;

function speak(code) {
  current = code;
  setTexts(code);
  document.documentElement.lang = textLocale();
  for (const listener of listeners) listener(code);
}

export function chooseLanguage(code) {
  if (!spoken(code)) return;
  try {
    localStorage.setItem(kStorageKey, code);
  } catch {
    // The choice then lasts as long as the page.
  }
  speak(code);
}

// Called with the code after every switch.
export function onLanguage(listener) {
  listeners.push(listener);
}

export class LanguageMenu {
  constructor(menu) {
    this.menu = menu;
    menu.replaceChildren(...languages.map(({ code, name }) => {
      const item = document.createElement('option');
      item.id = `language_${code}`;
      item.value = code;
      item.lang = code.replace('_', '-');
      item.textContent = name;
      return item;
    }));
    menu.addEventListener('change', () => chooseLanguage(menu.value));
    onLanguage(() => this.caption());
    this.caption();
  }

  caption() {
    this.menu.value = current;
    this.menu.setAttribute('aria-label', tr('Language'));
    this.menu.title = tr('Language');
  }
}
