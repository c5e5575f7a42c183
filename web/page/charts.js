// The lab's charts: drawn by the desktop's own chart code in the
// WebAssembly, which gives its strokes and texts as commands; this replays
// them on each canvas at the screen's resolution, and measures, translates
// and writes the numbers of the texts for it, in the page's language.
import { trc, trcn, textLocale } from './texts.js';

// As the chart code numbers them (chart_commands.h).
const Kind = { Line: 1, Polyline: 2, Frame: 3, Fill: 4, Marker: 5, Text: 6 };
const Shape = { Disc: 0, Square: 1, Triangle: 2, Diamond: 3 };
// The energy and half-turn charts of every run; a real cyclotron's run adds
// its generator's phase and voltage, shown only for such a run.
const kCharts = [
  { id: 'energyChart', draw: (core, ...frame) => core._hx_chart_draw(0, ...frame) },
  { id: 'halfTurnChart', draw: (core, ...frame) => core._hx_chart_draw(1, ...frame) },
  { id: 'phaseChart', draw: (core, ...frame) => core._hx_generator_chart_draw(0, ...frame), generator: true },
  { id: 'voltageChart', draw: (core, ...frame) => core._hx_generator_chart_draw(1, ...frame), generator: true },
];

const font = (pixels, bold) => `${bold ? 'bold ' : ''}${pixels}px "DejaVu Sans", Verdana, sans-serif`;
const rgba = (colour) =>
  `rgba(${(colour >>> 16) & 255}, ${(colour >>> 8) & 255}, ${colour & 255}, ${((colour >>> 24) & 255) / 255})`;

export class LabCharts {
  constructor(core, doc = document) {
    this.core = core;
    this.charts = kCharts.map(({ id, draw, generator }) => ({ canvas: doc.getElementById(id), draw, generator, drawn: '' }));
    this.generatorCharts = doc.getElementById('generatorCharts');
    this.descriptions = kCharts.map(({ id }) => doc.getElementById(`${id}Description`));
    const measure = doc.createElement('canvas').getContext('2d');
    // What the chart code asks of the page while it draws.
    core.chartTextWidth = (text, pixels, bold) => {
      measure.font = font(pixels, bold);
      return measure.measureText(text).width;
    };
    core.chartText = (english) => trc('Chart', english); // each marked QT_TRANSLATE_NOOP in the drawing
    core.chartNumber = (value, decimals) => new Intl.NumberFormat(textLocale(), decimals < 0
      ? { maximumSignificantDigits: 6, useGrouping: false }
      : { minimumFractionDigits: decimals, maximumFractionDigits: decimals }).format(value);
  }

  // Draws each chart whose points, size, ratio or language have changed
  // since it was drawn, or every one when asked.
  draw(always = false) {
    const core = this.core;
    const generator = this.generatorTrends();
    this.generatorCharts.hidden = !generator;
    const points = [core._hx_lab_energy_count(), core._hx_lab_half_turn_count(), core._hx_lab_kept_so_far(),
                    core._hx_lab_kept_count(), core._hx_lab_followed(), core._hx_session_field(),
                    generator ? 'generator' : 'none'].join();
    // The generator's charts change with its crossings and the flight's time too.
    const generatorPoints = generator ? [points, generator.crossings, generator.seconds].join() : points;
    for (const chart of this.charts) {
      const { canvas } = chart;
      const width = canvas.clientWidth;
      const height = canvas.clientHeight;
      if (!width || !height) continue;
      const ratio = window.devicePixelRatio || 1;
      const state = [chart.generator ? generatorPoints : points, width, height, ratio, textLocale()].join('|');
      if (!always && state === chart.drawn) continue;
      chart.drawn = state;
      canvas.width = Math.round(width * ratio);
      canvas.height = Math.round(height * ratio);
      const context = canvas.getContext('2d');
      context.setTransform(canvas.width / width, 0, 0, canvas.height / height, 0, 0);
      context.fillStyle = '#fff';
      context.fillRect(0, 0, width, height);
      const count = chart.draw(core, width, height, 1);
      replay(context, core.HEAPF64.subarray(core._hx_chart_numbers() / 8, core._hx_chart_numbers() / 8 + count),
             core._hx_chart_texts(), core, ratio);
    }
    this.describe(generator);
  }

  // What the phase chart and the voltage strip show; null for a run of the
  // window's model.
  generatorTrends() {
    const at = this.core._hx_generator_chart_trends() / 8;
    if (!at) return null;
    const [crossings, seconds, peakV, firstDeg, lastDeg, leastDeg, mostDeg, leastMetV, mostMetV, lastMetV] =
      this.core.HEAPF64.subarray(at, at + 10);
    return { crossings, seconds, peakV, firstDeg, lastDeg, leastDeg, mostDeg, leastMetV, mostMetV, lastMetV };
  }

  // As the desktop describes them, by their trend and last values: at a
  // run's start and at its end, not while it goes on.
  describe(generator) {
    if (this.core._hx_lab_followed() && this.core._hx_lab_energy_count() > 0) return;
    const at = this.core._hx_chart_trends() / 8;
    const [passages, firstKeV, lastKeV, leastBelowKeV, mostBelowKeV, halfTurns, shortestNs, longestNs, lastNs, idealNs] =
      this.core.HEAPF64.subarray(at, at + 10);
    const texts = [energyDescription({ passages, firstKeV, lastKeV, leastBelowKeV, mostBelowKeV }),
                   halfTurnDescription({ halfTurns, shortestNs, longestNs, lastNs, idealNs }),
                   generator ? phaseDescription(generator) : '', generator ? voltageDescription(generator) : ''];
    this.descriptions.forEach((d, i) => { if (d.textContent !== texts[i]) d.textContent = texts[i]; });
  }
}

const withDecimals = (value, decimals) =>
  new Intl.NumberFormat(textLocale(), { minimumFractionDigits: decimals, maximumFractionDigits: decimals }).format(value);
// Tenths, as the lab shows energies and times.
const tenths = (value) => withDecimals(value, 1);

function energyDescription(t) {
  if (t.passages === 0) return trc('LabSpeech', 'Energy after each gap passage: no passage yet');
  const least = Math.round(t.leastBelowKeV * 10) / 10;
  const most = Math.round(t.mostBelowKeV * 10) / 10;
  let ideal;
  if (least > 0 && least === most)
    ideal = trc('LabSpeech', '%1 kiloelectronvolts below the ideal line at every passage', tenths(most));
  else if (least > 0) ideal = trc('LabSpeech', '%1 to %2 kiloelectronvolts below the ideal line', tenths(least), tenths(most));
  else if (most < 0 && least === most)
    ideal = trc('LabSpeech', '%1 kiloelectronvolts above the ideal line at every passage', tenths(-least));
  else if (most < 0) ideal = trc('LabSpeech', '%1 to %2 kiloelectronvolts above the ideal line', tenths(-most), tenths(-least));
  else
    // On both sides, or on it: how close, to the tenth above.
    ideal = trc('LabSpeech', 'within %1 kiloelectronvolts of the ideal line at every passage',
                tenths(Math.max(0.1, Math.ceil(Math.max(-t.leastBelowKeV, t.mostBelowKeV) * 10) / 10)));
  return trc('LabSpeech', 'Energy after each gap passage: %1, from %2 to %3 kiloelectronvolts, %4',
             t.passages === 1 ? trc('LabSpeech', '1 passage') : trcn('LabSpeech', '%1 passages', t.passages, t.passages),
             tenths(t.firstKeV), tenths(t.lastKeV), ideal);
}

function halfTurnDescription(t) {
  if (t.halfTurns === 0)
    return trc('LabSpeech', 'Time of each half-turn: no whole half-turn yet; the ideal is %1 nanoseconds', tenths(t.idealNs));
  const count = t.halfTurns === 1 ? trc('LabSpeech', '1 half-turn') : trcn('LabSpeech', '%1 half-turns', t.halfTurns, t.halfTurns);
  if (Math.abs(t.shortestNs - t.longestNs) < 0.05)
    return trc('LabSpeech', 'Time of each half-turn: %1 of %2 nanoseconds; the ideal is %3 nanoseconds',
               count, tenths(t.lastNs), tenths(t.idealNs));
  return trc('LabSpeech', 'Time of each half-turn: %1, from %2 to %3 nanoseconds, the last %4; the ideal is %5 ' +
             'nanoseconds', count, tenths(t.shortestNs), tenths(t.longestNs), tenths(t.lastNs), tenths(t.idealNs));
}

const crossingCount = (n) => (n === 1 ? trc('LabSpeech', '1 crossing') : trcn('LabSpeech', '%1 crossings', n, n));

function phaseDescription(t) {
  if (t.crossings === 0) return trc('LabSpeech', "Generator phase at each passage: no crossing of the gap's middle yet");
  return trc('LabSpeech', 'Generator phase at each passage: %1, from %2 to %3 degrees, the last %4 degrees; 0 degrees ' +
             'is the accelerating peak', crossingCount(t.crossings), tenths(t.leastDeg), tenths(t.mostDeg), tenths(t.lastDeg));
}

function voltageDescription(t) {
  const [seconds, peak] = [withDecimals(t.seconds * 1e6, 2), withDecimals(t.peakV / 1e3, 2)];
  if (t.crossings === 0)
    return trc('LabSpeech', 'Generator voltage over %1 microseconds, its peak %2 kilovolts: no crossing yet', seconds, peak);
  const kV = (volts) => withDecimals(volts / 1e3, 2);
  return trc('LabSpeech', 'Generator voltage over %1 microseconds, its peak %2 kilovolts: %3, meeting %4 to %5 ' +
             "kilovolts along the particle's way, the last %6 kilovolts", seconds, peak, crossingCount(t.crossings),
             kV(t.leastMetV), kV(t.mostMetV), kV(t.lastMetV));
}

// A line's ends on the middle of device pixels, so that a thin line along
// the axes is one pixel sharp at any ratio.
const crisp = (v, ratio, width) => {
  const device = Math.max(1, Math.round(width * ratio));
  return device % 2 ? (Math.floor(v * ratio) + 0.5) / ratio : Math.round(v * ratio) / ratio;
};

function replay(context, numbers, texts, core, ratio) {
  context.lineCap = 'butt';
  context.lineJoin = 'miter';
  for (let i = 0; i < numbers.length;) {
    switch (numbers[i]) {
      case Kind.Line: {
        const [x1, y1, x2, y2, colour, width] = numbers.subarray(i + 1, i + 7);
        context.strokeStyle = rgba(colour);
        context.lineWidth = width;
        context.beginPath();
        context.moveTo(crisp(x1, ratio, width), crisp(y1, ratio, width));
        context.lineTo(crisp(x2, ratio, width), crisp(y2, ratio, width));
        context.stroke();
        i += 7;
        break;
      }
      case Kind.Polyline: {
        const [count, colour, width] = numbers.subarray(i + 1, i + 4);
        context.strokeStyle = rgba(colour);
        context.lineWidth = width;
        context.beginPath();
        for (let k = 0; k < count; ++k) {
          const x = numbers[i + 4 + 2 * k];
          const y = numbers[i + 5 + 2 * k];
          if (k === 0) context.moveTo(x, y);
          else context.lineTo(x, y);
        }
        context.stroke();
        i += 4 + 2 * count;
        break;
      }
      case Kind.Frame: {
        const [left, top, width, height, colour, line] = numbers.subarray(i + 1, i + 7);
        context.strokeStyle = rgba(colour);
        context.lineWidth = line;
        const x = crisp(left, ratio, line);
        const y = crisp(top, ratio, line);
        context.strokeRect(x, y, crisp(left + width, ratio, line) - x, crisp(top + height, ratio, line) - y);
        i += 7;
        break;
      }
      case Kind.Fill: {
        const [left, top, width, height, colour] = numbers.subarray(i + 1, i + 6);
        context.fillStyle = rgba(colour);
        context.fillRect(left, top, width, height);
        i += 6;
        break;
      }
      case Kind.Marker: {
        const [x, y, r, shape, colour, width] = numbers.subarray(i + 1, i + 7);
        context.strokeStyle = context.fillStyle = rgba(colour);
        context.lineWidth = width;
        context.beginPath();
        if (shape === Shape.Disc) context.arc(x, y, r, 0, 2 * Math.PI);
        else if (shape === Shape.Square) context.rect(x - r, y - r, 2 * r, 2 * r);
        else {
          const corners = shape === Shape.Triangle
            ? [[0, -1.3 * r], [1.2 * r, r], [-1.2 * r, r]]
            : [[0, -1.4 * r], [1.4 * r, 0], [0, 1.4 * r], [-1.4 * r, 0]];
          corners.forEach(([dx, dy], k) => (k ? context.lineTo(x + dx, y + dy) : context.moveTo(x + dx, y + dy)));
          context.closePath();
        }
        context.fill();
        context.stroke();
        i += 7;
        break;
      }
      case Kind.Text: {
        const [left, top, width, height, offset, length, pixels, bold, across, along, upright, colour] =
          numbers.subarray(i + 1, i + 13);
        const text = core.UTF8ToString(texts + offset, length);
        context.save();
        context.fillStyle = rgba(colour);
        context.font = font(pixels, bold);
        // In the text's own direction: upright, its box turned about its centre.
        let [x, y, w, h] = [left, top, width, height];
        if (upright) {
          context.translate(left + width / 2, top + height / 2);
          context.rotate(-Math.PI / 2);
          [x, y, w, h] = [-height / 2, -width / 2, height, width];
        }
        context.textAlign = ['left', 'center', 'right'][across];
        context.textBaseline = ['top', 'middle', 'bottom'][along];
        context.fillText(text, [x, x + w / 2, x + w][across], [y, y + h / 2, y + h][along]);
        context.restore();
        i += 13;
        break;
      }
      default:
        throw new Error(`chart command ${numbers[i]} at ${i}`);
    }
  }
}
