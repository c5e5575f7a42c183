// What the tests share: the WebAssembly model and picture, and the desktop
// build's tools.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { readWindowsBitmap } from '../page/bitmap.js';

export const loadCore = () => createRequire(import.meta.url)(process.env.HELIXAR_CORE)();

// The desktop's picture of a whole run, as its SAVE writes it.
export function desktopPicture(slider, ratio) {
  const folder = mkdtempSync(path.join(tmpdir(), 'helixar-'));
  const file = path.join(folder, 'picture.bmp');
  execFileSync(process.env.HELIXAR_PICTURE_OF_RUN, [String(slider), String(ratio), file], {
    env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' },
  });
  const bytes = readFileSync(file);
  rmSync(folder, { recursive: true });
  return { ...readWindowsBitmap(bytes), bytes };
}

// Where two pictures of one size differ, pixel by pixel.
export function differences(a, b) {
  if (a.width !== b.width || a.height !== b.height)
    throw new Error(`sizes differ: ${a.width}x${a.height} and ${b.width}x${b.height}`);
  const found = [];
  for (let i = 0; i < a.width * a.height; ++i) {
    const at = i * 4;
    if (a.rgba[at] !== b.rgba[at] || a.rgba[at + 1] !== b.rgba[at + 1] || a.rgba[at + 2] !== b.rgba[at + 2])
      found.push({ x: i % a.width, y: Math.floor(i / a.width) });
  }
  return found;
}
