// The player's input: the keyboard, the pointer and touch on the picture, the on-screen keys.
// A press the system takes back (a gesture, a palm) and a page left while pressed are releases.
'use strict';

const kKeyUse = {
  browser: 0, kept: 1, toggleFullscreen: 2, toggleSound: 3, toggleAnalysis: 4, nextLanguage: 5,
};

Knobel.input = {
  pressed: null,  // the pointer holding the picture's button down
  lastPoint: null,  // where that pointer was last seen

  // Keys go to the program, which says what the page does with them.
  key(code, key, held) {
    if (!Knobel.running()) return kKeyUse.browser;
    return Knobel.call('knobel_key_down', code, key, held);
  },

  // Enter and Space at a focused button press that button, as everywhere else; every other key
  // the program sees wherever the focus is, and leaves to the browser what it does not keep.
  onKeyDown(event) {
    Knobel.sound.start();
    if (event.target instanceof HTMLButtonElement && (event.key === 'Enter' || event.key === ' ') &&
        !event.ctrlKey && !event.altKey && !event.metaKey) {
      return;
    }
    const held = (event.shiftKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) | (event.altKey ? 4 : 0) |
        (event.getModifierState('CapsLock') ? 8 : 0) | (event.metaKey ? 16 : 0);
    const use = this.key(event.code, event.key, held);
    if (use !== kKeyUse.browser) event.preventDefault();
    if (event.repeat) return;
    if (use === kKeyUse.toggleFullscreen) Knobel.controls.toggleFullscreen();
    if (use === kKeyUse.toggleSound) Knobel.sound.toggleMuted();
    if (use === kKeyUse.toggleAnalysis) Knobel.analysis.toggle();
    if (use === kKeyUse.nextLanguage) Knobel.language.next();
  },

  pointer(kind, point) {
    if (!Knobel.running()) return;
    const {x, y} = Knobel.picture.pixelAt(point.clientX, point.clientY);
    Knobel.call('knobel_pointer', kind, x, y);
  },

  press(event) {
    if (!event.isPrimary || event.button !== 0) return;
    Knobel.sound.start();
    // The press keeps the browser from focusing the picture itself; it takes the keys back from
    // a button that Tab had focused.
    Knobel.picture.canvas.focus({preventScroll: true});
    Knobel.picture.canvas.setPointerCapture(event.pointerId);
    this.pressed = event.pointerId;
    this.lastPoint = {clientX: event.clientX, clientY: event.clientY};
    this.pointer(1, event);
    event.preventDefault();
  },

  moved(event) {
    if (!event.isPrimary) return;
    if (event.pointerId === this.pressed) {
      this.lastPoint = {clientX: event.clientX, clientY: event.clientY};
    }
    this.pointer(0, event);
  },

  // The button goes up where the pointer was last seen: a cancelled touch, a lost capture and a
  // page left while pressed (the game's keys are single presses, so only the button is held)
  // end the press as a release there would.
  release() {
    if (this.pressed === null) return;
    this.pressed = null;
    this.pointer(2, this.lastPoint);
  },
};

window.addEventListener('keydown', (event) => Knobel.input.onKeyDown(event));
// Sound may start only at these, on a phone at a touch's end.
for (const type of ['pointerup', 'touchend', 'mousedown', 'click']) {
  window.addEventListener(type, () => Knobel.sound.start(), {capture: true, passive: true});
}
{
  const canvas = Knobel.picture.canvas;
  const input = Knobel.input;
  canvas.addEventListener('pointerdown', (event) => input.press(event));
  canvas.addEventListener('pointermove', (event) => input.moved(event));
  canvas.addEventListener('pointerup', (event) => {
    if (event.pointerId !== input.pressed || event.button !== 0) return;
    input.lastPoint = {clientX: event.clientX, clientY: event.clientY};
    input.release();
  });
  for (const type of ['pointercancel', 'lostpointercapture']) {
    canvas.addEventListener(type, (event) => {
      if (event.pointerId === input.pressed) input.release();
    });
  }
  canvas.addEventListener('contextmenu', (event) => event.preventDefault());
  window.addEventListener('blur', () => input.release());
  document.addEventListener('visibilitychange', () => {
    if (document.hidden) input.release();
  });
}
// An on-screen key is pressed as the pointer goes down on it, or by a click with no pointer
// before it: Enter or Space at the focused key, a screen reader's press.
for (const button of document.querySelectorAll('#keys button')) {
  const press = () => {
    Knobel.sound.start();
    Knobel.input.key(button.dataset.code, button.dataset.key || button.dataset.code, 0);
  };
  button.addEventListener('pointerdown', (event) => {
    event.preventDefault();
    press();
  });
  button.addEventListener('click', (event) => {
    event.preventDefault();
    if (event.detail === 0) press();
  });
}
