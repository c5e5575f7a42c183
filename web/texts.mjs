// Makes the page's catalogue of texts from the translations: for every
// language, the translation of each text the page's modules ask for with
// tr('English'), trc('context', 'English') or trcn('context', 'English', n)
// (a counted text, its plural forms kept), and of each text a C++ source
// drawn on the page marks with QT_TRANSLATE_NOOP("context", "English"). A
// text the page asks for that no translation file has, or one left
// unfinished, stops the build, so the page never shows a text the
// translators have not seen.
//   node texts.mjs OUT LANGUAGES.cpp ABOUT.json TS... -- MODULE... [SOURCE.cpp...]
// ABOUT.json: what About says of the program, {version, licence, licenceUrl, source}.
import { readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';

const args = process.argv.slice(2);
const split = args.indexOf('--');
const [out, languageTable, aboutFile, ...tsFiles] = args.slice(0, split);
const about = JSON.parse(readFileSync(aboutFile, 'utf8'));
const modules = args.slice(split + 1);

const unescapeXml = (text) =>
  text.replace(/&(lt|gt|amp|quot|apos|#(\d+)|#x([0-9a-f]+));/gi, (_, name, dec, hex) =>
    dec ? String.fromCodePoint(Number(dec)) : hex ? String.fromCodePoint(parseInt(hex, 16))
      : { lt: '<', gt: '>', amp: '&', quot: '"', apos: "'" }[name]);

// A .ts file: its language and its messages, context by context.
function readTs(file) {
  const xml = readFileSync(file, 'utf8');
  const language = /<TS[^>]*\blanguage="([^"]+)"/.exec(xml)?.[1];
  if (!language) throw new Error(`${file}: no language`);
  const messages = [];
  for (const [, body] of xml.matchAll(/<context>([\s\S]*?)<\/context>/g)) {
    const context = unescapeXml(/<name>([\s\S]*?)<\/name>/.exec(body)[1]);
    for (const [, message] of body.matchAll(/<message[^>]*>([\s\S]*?)<\/message>/g)) {
      const source = unescapeXml(/<source>([\s\S]*?)<\/source>/.exec(message)[1]);
      const translation = /<translation([^>]*)>([\s\S]*?)<\/translation>/.exec(message);
      if (!translation) continue;
      // A counted text has Qt's plural forms, in the order of its language's rules.
      const forms = [...translation[2].matchAll(/<numerusform>([\s\S]*?)<\/numerusform>/g)]
        .map(([, form]) => unescapeXml(form));
      const unfinished = /type="(unfinished|vanished|obsolete)"/.test(translation[1]) || forms.some((form) => !form);
      messages.push({ context, source, translation: forms.length ? forms : unescapeXml(translation[2]), unfinished });
    }
  }
  return { language, messages };
}

// The string literals, quoted either way, of tr('…' + '…'), trc('…', '…') and trcn('…', '…', n) calls.
const literal = String.raw`'(?:[^'\\\n]|\\.)*'|"(?:[^"\\\n]|\\.)*"`;
const joined = String.raw`(?:${literal})(?:\s*\+\s*(?:${literal}))*`;
const call = new RegExp(String.raw`\b(?:tr\(\s*(${joined})|trc(n?)\(\s*(${literal})\s*,\s*(${joined}))`, 'g');
const value = (code) =>
  [...code.matchAll(new RegExp(literal, 'g'))]
    .map(([text]) => text.slice(1, -1).replace(/\\(.)/g, (_, c) => ({ n: '\n' })[c] ?? c))
    .join('');

const marked = new RegExp(String.raw`\bQT_TRANSLATE_NOOP\(\s*(${literal})\s*,\s*(${literal})\s*\)`, 'g');

// A call whose text or context is not written out cannot be gathered, and
// would show English in every language.
const unwritten = /(?<!function\s+|[\w.])trc?n?\(\s*(?![\s'"])|(?<!function\s+|[\w.])trcn?\(\s*(?:'[^']*'|"[^"]*")\s*,\s*(?![\s'"])/g;

const wanted = new Map(); // key -> { context, source, where }
const ungathered = [];
for (const file of modules) {
  const cpp = file.endsWith('.cpp');
  if (!cpp) {
    const code = readFileSync(file, 'utf8');
    for (const match of code.matchAll(unwritten)) {
      const line = code.slice(code.lastIndexOf('\n', match.index) + 1, code.indexOf('\n', match.index));
      // Texts a C++ source marks, gathered from there.
      if (!/\/\/.*QT_TRANSLATE_NOOP/.test(line))
        ungathered.push(`${path.basename(file)}: a text not written out at "${line.trim()}"`);
    }
  }
  for (const match of readFileSync(file, 'utf8').matchAll(cpp ? marked : call)) {
    if (cpp) {
      const [context, source] = [value(match[1]), value(match[2])];
      wanted.set(`${context}\u0004${source}`, { context, source, where: path.basename(file) });
      continue;
    }
    const context = match[3] ? value(match[3]) : null;
    const source = value(match[1] ?? match[4]);
    const key = context ? `${context}\u0004${source}` : source;
    // Asked for with its number (trcn) somewhere, or only ever without.
    const counted = match[2] === 'n' || wanted.get(key)?.counted === true;
    wanted.set(key, { context, source, where: path.basename(file), counted });
  }
}

// The languages as the desktop names them: {"de", "Deutsch"}, …
const names = [...readFileSync(languageTable, 'utf8').matchAll(/\{"([A-Za-z_]+)", "([^"]+)"\}/g)]
  .map(([, code, name]) => ({ code, name }));
if (!names.some((l) => l.code === 'en')) throw new Error(`${languageTable}: no table of languages`);

const catalogues = {};
const problems = [...ungathered];
for (const file of tsFiles) {
  const { language, messages } = readTs(file);
  const catalogue = (catalogues[language] ??= {});
  for (const [key, { context, source, where, counted }] of wanted) {
    const found = messages.filter((m) => m.source === source && (!context || m.context === context));
    if (found.length === 0) continue;
    const done = found.find((m) => !m.unfinished);
    if (!done) problems.push(`${path.basename(file)}: "${source}" is not translated`);
    // Without its number a counted text takes the form for 1 in every language.
    else if (counted === false && Array.isArray(done.translation))
      problems.push(`${where}: "${source}" has plural forms; ask for it with trcn and its number`);
    else if (!(key in catalogue)) catalogue[key] = done.translation;
  }
}
for (const { code } of names.filter((l) => l.code !== 'en')) {
  if (!catalogues[code]) { problems.push(`no translation file for ${code}`); continue; }
  for (const [key, { source, where }] of wanted)
    if (!(key in catalogues[code])) problems.push(`${where}: no ${code} text for "${source}"`);
}
if (problems.length) throw new Error(`the page's texts:\n  ${[...new Set(problems)].join('\n  ')}`);

// Each text's key once, and each language's translations in the keys' order:
// the page carries every English text once, not once a language.
const keys = [...wanted.keys()];
const translated = Object.fromEntries(Object.entries(catalogues).map(([code, catalogue]) =>
  [code, keys.map((key) => catalogue[key] ?? null)]));
const text = '// Made by texts.mjs from the translations; not to be edited.\n' +
  `export const languages = ${JSON.stringify(names)};\n` +
  `export const textKeys = ${JSON.stringify(keys)};\n` +
  `export const catalogues = ${JSON.stringify(translated)};\n` +
  `export const about = ${JSON.stringify(about)};\n`;
writeFileSync(out, text);
