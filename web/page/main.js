// Starts the page: the model from its embedded WebAssembly, then the window,
// scaled as a whole to the browser's viewport.
import { Form1, kWindow } from './form1.js';

const core = await globalThis.HelixarCore();
const form = document.getElementById('Form1');

function fit() {
  const scale = Math.min(innerWidth / kWindow.width, innerHeight / kWindow.height);
  const left = (innerWidth - kWindow.width * scale) / 2;
  const top = (innerHeight - kWindow.height * scale) / 2;
  form.style.transform = `translate(${left}px, ${top}px) scale(${scale})`;
  return scale;
}

const window1 = new Form1(core, document);
window1.setScale(fit());
window1.DrawApparatus();
addEventListener('resize', () => window1.setScale(fit()));
// For the curious and for tests: the window's state.
globalThis.helixar = window1;
document.documentElement.dataset.ready = 'true';
