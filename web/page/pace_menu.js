// The run speeds and pause: keys 1 to 4 and P from any control, and the
// picture's context menu (right button, the Menu key or Shift+F10).
import { texts } from './texts.js';
import { Speed } from './pace.js';

const speeds = [Speed.Full, Speed.Fast, Speed.Slow, Speed.Slowest];
const itemIds = ['speedFull', 'speedFast', 'speedSlow', 'speedSlowest'];

export class PaceMenu {
  constructor(pace, menu, picture, form, scale) {
    this.pace = pace;
    this.menu = menu;
    this.picture = picture;
    this.form = form;
    this.scale = scale;
    this.enabled = true;
    menu.setAttribute('aria-label', texts.paceMenu);
    this.items = speeds.map((speed, i) => this.item(itemIds[i], 'menuitemradio', texts.speeds[i], `${i + 1}`,
                                                      () => pace.setSpeed(speed)));
    this.pauseItem = this.item('pause', 'menuitemcheckbox', texts.pause, 'P',
                               () => pace.setPaused(!pace.paused));
    this.items.push(this.pauseItem);
    pace.addObserver(() => this.update());
    this.update();

    picture.addEventListener('contextmenu', (event) => {
      event.preventDefault();
      if (!this.enabled) return;
      // From the keyboard the menu opens at the picture's corner.
      const keyboard = event.button !== 2;
      const box = form.getBoundingClientRect();
      const at = keyboard ? picture.getBoundingClientRect() : { left: event.clientX, top: event.clientY };
      this.open((at.left - box.left) / scale(), (at.top - box.top) / scale());
    });
    menu.addEventListener('keydown', (event) => this.menuKey(event));
    menu.addEventListener('focusout', (event) => {
      if (!menu.contains(event.relatedTarget)) this.close(false);
    });
  }

  item(id, role, label, key, act) {
    const item = document.createElement('div');
    item.id = id;
    item.setAttribute('role', role);
    item.tabIndex = -1;
    item.setAttribute('aria-keyshortcuts', key);
    const name = document.createElement('span');
    name.textContent = label;
    const shortcut = document.createElement('span');
    shortcut.className = 'shortcut';
    shortcut.textContent = key;
    item.append(name, shortcut);
    item.addEventListener('click', () => {
      act();
      this.close();
    });
    this.menu.append(item);
    return item;
  }

  update() {
    speeds.forEach((speed, i) => this.items[i].setAttribute('aria-checked', String(this.pace.speed === speed)));
    this.pauseItem.setAttribute('aria-checked', String(this.pace.paused));
  }

  open(left, top) {
    this.menu.style.left = `${left}px`;
    this.menu.style.top = `${top}px`;
    this.menu.hidden = false;
    this.items[0].focus();
  }

  close(refocus = true) {
    if (this.menu.hidden) return;
    this.menu.hidden = true;
    if (refocus && this.enabled) this.picture.focus();
  }

  disable() {
    this.enabled = false;
    this.close(false);
  }

  menuKey(event) {
    const at = this.items.indexOf(this.doc().activeElement);
    const move = { ArrowDown: 1, ArrowUp: -1 }[event.key];
    if (move) {
      this.items[(at + move + this.items.length) % this.items.length].focus();
    } else if (event.key === 'Home' || event.key === 'End') {
      this.items.at(event.key === 'Home' ? 0 : -1).focus();
    } else if (event.key === 'Enter' || event.key === ' ') {
      this.items[at]?.click();
    } else if (event.key === 'Escape' || event.key === 'Tab') {
      this.close();
    } else {
      return;
    }
    event.preventDefault();
    event.stopPropagation();
  }

  doc() {
    return this.menu.ownerDocument;
  }

  // Keys 1 to 4 and P, from any control.
  key(event) {
    if (!this.enabled || event.ctrlKey || event.altKey || event.metaKey) return;
    // A box being typed in takes its digits and letters, as the desktop's boxes do.
    if (event.target?.closest?.('input[type=text], input:not([type])')) return;
    const digit = '1234'.indexOf(event.key);
    if (digit >= 0 && event.key !== '') {
      this.pace.setSpeed(speeds[digit]);
    } else if (event.key === 'p' || event.key === 'P') {
      this.pace.setPaused(!this.pace.paused);
    } else {
      return;
    }
    event.preventDefault();
  }
}
