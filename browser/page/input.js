// The player's input: the keyboard, the pointer and touch on the picture, the on-screen keys.
'use strict';

Knobel.input = {
  // Keys go to the program, which says whether the page keeps them from the browser.
  key(code, key, held) {
    if (!Knobel.running()) return false;
    return Knobel.call('knobel_key_down', 'boolean', ['string', 'string', 'number'],
        [code, key, held]);
  },

  onKeyDown(event) {
    Knobel.sound.start();
    const held = (event.shiftKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) | (event.altKey ? 4 : 0) |
        (event.getModifierState('CapsLock') ? 8 : 0);
    if (this.key(event.code, event.key, held)) event.preventDefault();
    if (event.altKey && (event.code === 'Enter' || event.code === 'NumpadEnter') && !event.repeat) {
      Knobel.controls.toggleFullscreen();
    }
  },

  pointer(kind, event) {
    if (!Knobel.running()) return;
    const {x, y} = Knobel.picture.pixelAt(event.clientX, event.clientY);
    Knobel.call('knobel_pointer', null, ['number', 'number', 'number'], [kind, x, y]);
  },
};

window.addEventListener('keydown', (event) => Knobel.input.onKeyDown(event));
{
  const canvas = Knobel.picture.canvas;
  canvas.addEventListener('pointerdown', (event) => {
    if (!event.isPrimary || event.button !== 0) return;
    Knobel.sound.start();
    canvas.setPointerCapture(event.pointerId);
    Knobel.input.pointer(1, event);
    event.preventDefault();
  });
  canvas.addEventListener('pointermove', (event) => {
    if (event.isPrimary) Knobel.input.pointer(0, event);
  });
  canvas.addEventListener('pointerup', (event) => {
    if (event.isPrimary && event.button === 0) Knobel.input.pointer(2, event);
  });
  canvas.addEventListener('contextmenu', (event) => event.preventDefault());
}
for (const button of document.querySelectorAll('#keys button')) {
  button.addEventListener('pointerdown', (event) => {
    event.preventDefault();
    Knobel.sound.start();
    Knobel.input.key(button.dataset.code, button.dataset.key || button.dataset.code, 0);
  });
  button.addEventListener('click', (event) => event.preventDefault());
}
