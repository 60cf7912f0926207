// The picture: the canvas (or the text screen without one), fitted to the room beside the keys.
'use strict';

Knobel.picture = {
  canvas: document.getElementById('picture'),
  text: document.getElementById('text'),
  stage: document.getElementById('stage'),
  context: null,

  hasCanvas() {
    if (!this.context && !kParams.has('no-canvas')) {
      this.context = this.canvas.getContext('2d', {alpha: false});
    }
    return this.context !== null;
  },

  show(rgba) {
    if (this.canvas.hidden) {
      this.canvas.hidden = false;
      this.text.hidden = true;
      this.fit();
    }
    const pixels = new Uint8ClampedArray(rgba.buffer, rgba.byteOffset, rgba.length);
    this.context.putImageData(new ImageData(pixels, 640, 480), 0, 0);
  },

  showText(lines) {
    this.canvas.hidden = true;
    this.text.hidden = false;
    this.text.textContent = lines;
  },

  pointerVisible(visible) {
    this.canvas.style.cursor = visible ? 'default' : 'none';
  },

  // The picture at the largest whole multiple of its device pixels that fits, centred.
  fit() {
    const ratio = window.devicePixelRatio || 1;
    const room = Math.min(this.stage.clientWidth * ratio / 640,
        this.stage.clientHeight * ratio / 480);
    const scale = room >= 1 ? Math.floor(room) : room;
    this.canvas.style.width = 640 * scale / ratio + 'px';
    this.canvas.style.height = 480 * scale / ratio + 'px';
  },

  // Picture pixels of a point in the window.
  pixelAt(clientX, clientY) {
    const box = this.canvas.getBoundingClientRect();
    return {x: Math.floor((clientX - box.left) * 640 / box.width),
      y: Math.floor((clientY - box.top) * 480 / box.height)};
  },
};

window.addEventListener('resize', () => Knobel.picture.fit());
Knobel.picture.fit();
