// Puts the page together into one file: its style, the WebAssembly model's
// script and the page's modules inline, so that it works opened from a file.
//   node bundle.mjs OUT TEMPLATE STYLE CORE MODULE...   (modules in import order)
import { readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';

const [out, template, style, core, ...modules] = process.argv.slice(2);
const read = (file) => readFileSync(file, 'utf8');

// A line's indentation goes, which changes nothing a script does unless a
// template literal's text runs over a line break: such a line stops the build.
const unindented = (file, text) => {
  text.split('\n').forEach((line, i) => {
    if ((line.match(/`/g) ?? []).length % 2) throw new Error(`${file}:${i + 1}: a template literal over a line break`);
  });
  return text.replace(/^[ \t]+/gm, '');
};

// One module script: each module's imports are the ones before it. Lines
// that are only a comment, and indentation, stay in the sources: the page is
// one download.
const script = modules
  .map((file) =>
    `// ${path.basename(file)}\n` +
    unindented(file, read(file))
      .replace(/^\/\/.*\n/gm, '')
      .replace(/^import .* from '\.\/.*';\n/gm, '')
      .replace(/^export \{.*\};\n/gm, '')
      .replace(/^export /gm, ''),
  )
  .join('\n');

// The style's comments stay in its source too.
const parts = { 'style.css': read(style).replace(/\/\*[^]*?\*\/\n?/g, '').replace(/^[ \t]+/gm, ''), 'helixar-core.js': read(core), modules: script };
for (const [name, text] of Object.entries(parts))
  if (/<\/script|<!--/i.test(text)) throw new Error(`${name} would end its script or style early`);
const page = read(template).replace(/\/\*@([\w.-]+)@\*\//g, (_, name) => {
  if (!(name in parts)) throw new Error(`nothing to put in for ${name}`);
  return parts[name];
});
if (/^\s*import /m.test(script)) throw new Error('a module imports something that is not bundled');
writeFileSync(out, page);
