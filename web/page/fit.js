// Fits the window to the screen. With a mouse the designed window is scaled
// as a whole, its pace bar under it; on a touch screen the controls are laid
// out for the thumb at their full size and the picture takes what is left.
// The screen's size is the layout's own (clientWidth), never innerWidth,
// which an element wider than a phone's screen widens.
import { kWindow } from './form1.js';

// The designed window and the page's bar under it, in the window's pixels.
export const kBarHeight = 40;
const kPictureSide = 516;
// On a touch screen: the room round the picture, and the least width the
// controls beside it take when the screen lies on its side.
const kGap = 4;
const kPanelLeast = 300;

const coarse = matchMedia('(pointer: coarse)');

export function screenSize() {
  const root = document.documentElement;
  return { width: root.clientWidth, height: root.clientHeight };
}

// Lays the window out for the screen now; returns the picture's CSS pixels
// per logical pixel.
export function fit(form) {
  const root = document.documentElement;
  const { height } = screenSize();
  let { width } = screenSize();
  const touch = coarse.matches;
  root.classList.toggle('touch', touch);
  if (!touch) {
    root.classList.remove('landscape');
    form.style.removeProperty('--picture');
    // The lab, when open, stands beside the window.
    const lab = document.getElementById('labWindow');
    if (lab && !lab.hidden) width = Math.max(width - lab.offsetWidth - 16, 0);
    const scale = Math.min(width / kWindow.width, height / (kWindow.height + kBarHeight));
    const left = (width - kWindow.width * scale) / 2;
    const top = (height - (kWindow.height + kBarHeight) * scale) / 2;
    form.style.transform = `translate(${left}px, ${top}px) scale(${scale})`;
    return scale;
  }
  form.style.transform = '';
  const landscape = width > height;
  root.classList.toggle('landscape', landscape);
  const ratio = devicePixelRatio || 1;
  // Whole device pixels, so the picture lands on the screen's own.
  const place = (side) => {
    const snapped = Math.max(Math.floor(side * ratio) / ratio, 120);
    form.style.setProperty('--picture', `${snapped}px`);
    return snapped;
  };
  let side = place(landscape ? Math.min(height - 2 * kGap, width - kPanelLeast) : width - 2 * kGap);
  // Then smaller by as much as the controls overflow the screen.
  for (let tries = 0; tries < 8; ++tries) {
    const over = form.scrollHeight - height;
    if (over <= 0) break;
    side = place(side - (landscape ? Math.max(over, 16) : over));
  }
  return side / kPictureSide;
}

// Calls back whenever the screen's size, its orientation, its pixel ratio or
// the kind of pointer changes.
export function watchScreen(changed) {
  addEventListener('resize', changed);
  visualViewport?.addEventListener('resize', changed);
  addEventListener('orientationchange', changed);
  coarse.addEventListener('change', changed);
  // A media query matches one ratio only: asked afresh after each change.
  const watchRatio = () => {
    matchMedia(`(resolution: ${devicePixelRatio}dppx)`).addEventListener('change', () => {
      changed();
      watchRatio();
    }, { once: true });
  };
  watchRatio();
  // Not every change of ratio is told as an event (a browser's emulation of
  // a device, some systems moving a window between screens): looked at too.
  const look = () => `${devicePixelRatio} ${screenSize().width} ${screenSize().height}`;
  let seen = look();
  setInterval(() => {
    const now = look();
    if (now !== seen) changed();
    seen = now;
  }, 250);
}
