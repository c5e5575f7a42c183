// The page's raster draws a whole run to the desktop painter's pixels.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { desktopPicture, differences, loadCore } from './core.mjs';

const core = await loadCore();

function pagePicture(slider, ratio) {
  core._hx_compute_parameters(slider);
  const width = core._hx_picture_new(516, 516, ratio);
  const height = core._hx_picture_height();
  core._hx_draw_apparatus();
  const flight = core._hx_flight_new();
  while (!core._hx_escaped(flight)) core._hx_pass(flight);
  core._hx_flight_delete(flight);
  const at = core._hx_picture_pixels();
  return { width, height, rgba: core.HEAPU8.slice(at, at + width * height * 4) };
}

// With a one-pixel pen both step the same lines and curves: not a pixel may
// differ. A wider pen fills an outline; there the page's arcs are true
// circles and the desktop's its curves' outline, so the shaded dees' edges
// may differ by a pixel here and there, and nothing else.
for (const [slider, ratio, most] of [[0, 1, 0], [10, 1, 0], [10, 2, 0.015]]) {
  test(`a whole run at slider ${slider}, device pixel ratio ${ratio}`, () => {
    const page = pagePicture(slider, ratio);
    const found = differences(page, desktopPicture(slider, ratio));
    console.log(`slider ${slider} ratio ${ratio}: ${found.length} of ${page.width * page.height} pixels differ`);
    assert.ok(found.length <= most * page.width * page.height, `${found.length} pixels differ`);
  });
}
