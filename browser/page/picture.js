// The picture: the game's 640×480 frame (or the text screen without a canvas), drawn onto the
// page's canvas at the size of the room beside the keys, one canvas pixel to a device pixel.
'use strict';

// A browser places boxes in layout units of 1/64 CSS px.
const kLayoutUnits = 64;

// The largest count of device pixels up to `device` that is a whole number of layout units, so
// that the browser shows the canvas one to one, without resampling it.
function wholeLayoutUnits(device, ratio) {
  for (let d = Math.floor(device); d > device - kLayoutUnits; --d) {
    const units = d * kLayoutUnits / ratio;
    if (Math.abs(units - Math.round(units)) < 1e-6) return d;
  }
  return Math.floor(device);
}

Knobel.picture = {
  canvas: document.getElementById('picture'),
  text: document.getElementById('text'),
  stage: document.getElementById('stage'),
  frame: null,  // the game's picture, 640×480
  context: null,

  hasCanvas() {
    if (!this.context && !kParams.has('no-canvas')) {
      this.frame = document.createElement('canvas');
      this.frame.width = 640;
      this.frame.height = 480;
      this.context = this.frame.getContext('2d', {alpha: false, willReadFrequently: true});
    }
    return this.context !== null;
  },

  show(rgba) {
    const pixels = new Uint8ClampedArray(rgba.buffer, rgba.byteOffset, rgba.length);
    this.context.putImageData(new ImageData(pixels, 640, 480), 0, 0);
    if (this.canvas.hidden) {
      this.canvas.hidden = false;
      this.text.hidden = true;
      this.fit();
    } else {
      this.draw();
    }
    Knobel.status.pictureShown(this.context);
  },

  // Each device pixel shows the game pixel its middle falls in.
  draw() {
    if (!this.frame) return;
    const screen = this.canvas.getContext('2d', {alpha: false});
    screen.imageSmoothingEnabled = false;
    screen.drawImage(this.frame, 0, 0, this.canvas.width, this.canvas.height);
  },

  showText(lines) {
    this.canvas.hidden = true;
    this.text.hidden = false;
    this.text.textContent = lines;
  },

  pointerVisible(visible) {
    this.canvas.style.cursor = visible ? 'default' : 'none';
  },

  // The largest picture the stage holds, centred, starting on a device pixel. A whole multiple
  // of device pixels for each game pixel where that fills nine tenths of the room; else the
  // room's own scale, at which (from 640 device pixels wide on) every game pixel keeps at least
  // its middle in its exact colour.
  fit() {
    const ratio = window.devicePixelRatio || 1;
    const stage = this.stage.getBoundingClientRect();
    const room = Math.min(Math.floor(stage.width * ratio) / 640,
        Math.floor(stage.height * ratio) / 480);
    const whole = Math.floor(room);
    const scale = whole >= 0.9 * room ? whole : room;
    const width = wholeLayoutUnits(640 * scale, ratio);
    const height = wholeLayoutUnits(480 * scale, ratio);
    const start = (origin, size, picture) => wholeLayoutUnits(
        Math.round(origin * ratio + (size * ratio - picture) / 2), ratio) / ratio - origin + 'px';
    this.canvas.width = width;
    this.canvas.height = height;
    Object.assign(this.canvas.style, {width: width / ratio + 'px', height: height / ratio + 'px',
      left: start(stage.left, stage.width, width), top: start(stage.top, stage.height, height)});
    this.draw();
  },

  // A change of device-pixel ratio (a zoom, another screen) refits: the canvas's size in device
  // pixels changes, or, where a browser cannot watch that, the ratio's media query.
  watchRatio() {
    try {
      new ResizeObserver(() => this.fit()).observe(this.canvas, {box: 'device-pixel-content-box'});
      return;
    } catch {
      this.watchRatioQuery();
    }
  },

  watchRatioQuery() {
    const ratio = matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`);
    ratio.addEventListener('change', () => {
      this.fit();
      this.watchRatioQuery();
    }, {once: true});
  },

  // Picture pixels of a point in the window.
  pixelAt(clientX, clientY) {
    const box = this.canvas.getBoundingClientRect();
    return {x: Math.floor((clientX - box.left) * 640 / box.width),
      y: Math.floor((clientY - box.top) * 480 / box.height)};
  },
};

new ResizeObserver(() => Knobel.picture.fit()).observe(Knobel.picture.stage);
window.addEventListener('resize', () => Knobel.picture.fit());
window.addEventListener('orientationchange', () => Knobel.picture.fit());
Knobel.picture.watchRatio();
Knobel.picture.fit();
