// The page around the program: the canvas, keys, pointer and touch, the sleeps, the sound.
'use strict';

const kCyclesPerMs = 1193.18;
const kParams = new URLSearchParams(location.search);

const Knobel = {
  canvas: document.getElementById('picture'),
  text: document.getElementById('text'),
  context: null,
  wakeUp: null,
  timer: 0,

  // Seconds since local midnight, as the PC's clock counts; ?clock=S sets them.
  startSeconds() {
    if (kParams.has('clock')) {
      const clock = kParams.get('clock');
      if (/^\d+(\.\d*)?$/.test(clock) && Number(clock) < 86400) return Number(clock);
      console.warn(`?clock=${clock} is no time of day in seconds (0 to 86399); the clock's is used`);
    }
    const now = new Date();
    return now.getHours() * 3600 + now.getMinutes() * 60 + now.getSeconds() +
        now.getMilliseconds() / 1000 - performance.now() / 1000;
  },

  hasCanvas() {
    if (!this.context && !kParams.has('no-canvas')) {
      this.context = this.canvas.getContext('2d', {alpha: false});
    }
    return this.context !== null;
  },

  // With ?measure the page keeps how late each timed sleep ended, in ms, for the benchmarks.
  wakeUps: 0,
  lateness: kParams.has('measure') ? [] : null,

  sleep(ms, wakeUp) {
    this.wakeUp = wakeUp;
    if (ms < 0) return;
    const due = performance.now() + ms;
    this.timer = setTimeout(() => {
      this.lateness?.push(performance.now() - due);
      this.wake();
    }, Math.ceil(ms));
  },

  wake() {
    const wakeUp = this.wakeUp;
    if (!wakeUp) return;
    this.wakeUp = null;
    ++this.wakeUps;
    clearTimeout(this.timer);
    wakeUp();
  },

  showPicture(rgba) {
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

  error(line) {
    console.error(line);
    this.text.textContent += line + '\n';
  },

  ended() {
    document.body.dataset.ended = '1';
    const restart = document.getElementById('restart');
    restart.hidden = false;
    restart.focus();
  },

  // The picture at the largest whole multiple of its device pixels that fits, centred.
  fit() {
    const stage = document.getElementById('stage');
    const ratio = window.devicePixelRatio || 1;
    const room = Math.min(stage.clientWidth * ratio / 640, stage.clientHeight * ratio / 480);
    const scale = room >= 1 ? Math.floor(room) : room;
    this.canvas.style.width = 640 * scale / ratio + 'px';
    this.canvas.style.height = 480 * scale / ratio + 'px';
  },

  // Keys go to the program, which says whether the page keeps them from the browser.
  key(code, key, held) {
    if (typeof Module.ccall !== 'function' || !Module.calledRun) return false;
    const kept = Module.ccall('knobel_key_down', 'boolean', ['string', 'string', 'number'],
        [code, key, held]);
    queueMicrotask(() => this.wake());
    return kept;
  },

  onKeyDown(event) {
    this.startAudio();
    const held = (event.shiftKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) | (event.altKey ? 4 : 0) |
        (event.getModifierState('CapsLock') ? 8 : 0);
    if (this.key(event.code, event.key, held)) event.preventDefault();
    if (event.altKey && (event.code === 'Enter' || event.code === 'NumpadEnter') && !event.repeat) {
      this.toggleFullscreen();
    }
  },

  pointer(kind, event) {
    if (!Module.calledRun) return;
    const box = this.canvas.getBoundingClientRect();
    const x = Math.floor((event.clientX - box.left) * 640 / box.width);
    const y = Math.floor((event.clientY - box.top) * 480 / box.height);
    Module.ccall('knobel_pointer', null, ['number', 'number', 'number'], [kind, x, y]);
    queueMicrotask(() => this.wake());
  },

  toggleFullscreen() {
    if (document.fullscreenElement) document.exitFullscreen();
    else document.documentElement.requestFullscreen().catch(() => {});
  },

  // Sound starts with the first key or tap, as browsers require, and sleeps while silent.
  audio: null,
  node: null,
  pending: [],
  silentFrom: 0,
  suspended: false,
  suspendTimer: 0,
  recorded: [],
  // The worklet's files come with the page's, so that the sound is of this page's build even when
  // a newer build's offline copy takes over before the first tap.
  toneFiles: Promise.all([['tone_worklet.js', 'blob'], ['knobel-tones.wasm', 'arrayBuffer']]
    .map(([file, as]) => fetch(file).then((response) => {
      if (!response.ok) throw new Error(`${file}: ${response.status}`);
      return response[as]();
    }))),

  startAudio() {
    if (this.audio || !window.AudioWorkletNode || kParams.has('no-audio')) return;
    this.audio = new AudioContext({sampleRate: 48000, latencyHint: 'interactive'});
    this.toneFiles.then(([worklet, wasm]) => this.audio.audioWorklet
      .addModule(URL.createObjectURL(worklet)).then(() => wasm)).then((wasm) => {
      this.node = new AudioWorkletNode(this.audio, 'knobel-tones', {
        numberOfInputs: 0,
        outputChannelCount: [1],
        processorOptions: {wasm, record: kParams.has('record-tones')},
      });
      this.node.port.onmessage = (event) => this.recorded.push(event.data);
      this.node.connect(this.audio.destination);
      const pending = this.pending;
      this.pending = [];
      for (const message of pending) this.post(message);
    }).catch((error) => console.error('no sound:', error));
  },

  post(message) {
    if (!this.node) {
      if (this.audio) this.pending.push(message);
      return;
    }
    if (this.audio.state !== 'running' && this.suspended) {
      this.suspended = false;
      this.node.port.postMessage({type: 'restart', now: message.now});
      this.audio.resume();
    }
    this.node.port.postMessage(message);
    this.stopAudioLater(message.now);
  },

  // Two seconds after the last tone has ended, the output is suspended.
  stopAudioLater(now) {
    clearTimeout(this.suspendTimer);
    if (!this.audio) return;
    const ms = Math.max(0, (this.silentFrom - now) / kCyclesPerMs) + 2000;
    this.suspendTimer = setTimeout(() => {
      this.suspended = true;
      this.audio.suspend();
    }, ms);
  },

  tone(start, divider, length, now) {
    this.silentFrom = Math.max(this.silentFrom, start + length);
    this.post({type: 'tone', start, divider, length, now});
  },

  stopTones(at, now) {
    this.silentFrom = Math.min(this.silentFrom, Math.max(at, now));
    this.post({type: 'stop', at, now});
  },
};

var Module = {
  canvas: Knobel.canvas,
  print: (line) => console.log(line),
  printErr: (line) => console.error(line),
};

window.addEventListener('keydown', (event) => Knobel.onKeyDown(event));
window.addEventListener('resize', () => Knobel.fit());
Knobel.canvas.addEventListener('pointerdown', (event) => {
  if (!event.isPrimary || event.button !== 0) return;
  Knobel.startAudio();
  Knobel.canvas.setPointerCapture(event.pointerId);
  Knobel.pointer(1, event);
  event.preventDefault();
});
Knobel.canvas.addEventListener('pointermove', (event) => {
  if (event.isPrimary) Knobel.pointer(0, event);
});
Knobel.canvas.addEventListener('pointerup', (event) => {
  if (event.isPrimary && event.button === 0) Knobel.pointer(2, event);
});
Knobel.canvas.addEventListener('contextmenu', (event) => event.preventDefault());
for (const button of document.querySelectorAll('#keys button')) {
  button.addEventListener('pointerdown', (event) => {
    event.preventDefault();
    Knobel.startAudio();
    Knobel.key(button.dataset.code, button.dataset.key || button.dataset.code, 0);
  });
  button.addEventListener('click', (event) => event.preventDefault());
}
// The page's buttons never take the focus, which would give them the game's Space and Enter.
for (const button of document.querySelectorAll('nav button')) {
  button.addEventListener('mousedown', (event) => event.preventDefault());
}
document.getElementById('fullscreen').addEventListener('click', () => Knobel.toggleFullscreen());
document.getElementById('colours').addEventListener('click', () => Knobel.key('KeyF', 'f', 4));
document.getElementById('restart').addEventListener('click', () => location.reload());
Knobel.fit();
