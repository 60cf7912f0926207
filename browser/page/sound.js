// The sound: an audio worklet that renders the program's tones. A phone lets a page's sound run
// only from the end of the player's first tap (a key or a click elsewhere), so every key and tap
// starts or resumes it; it sleeps while silent or hidden, and the mute button (or Alt+M)
// silences it without touching the game.
'use strict';

const kCyclesPerMs = 1193.18;
// Tones that ended longer ago than this while the output stood still are dropped, not played
// late; a tap's length is kept, so the tone of the key that started the sound still sounds.
const kLatestMs = 300;

Knobel.sound = {
  audio: null,
  node: null,
  volume: null,
  muted: Knobel.choices.get('muted') === '1',
  held: [],  // the messages for the worklet while the output does not run
  silentFrom: 0,
  suspendTimer: 0,
  recorded: [],
  // The worklet's files come with the page's, so that the sound is of this page's build even
  // where the offline copy has forgotten which build the page started from by the first tap.
  files: Promise.all([['tone_worklet.js', 'blob'], ['knobel-tones.wasm', 'arrayBuffer']]
    .map(([file, as]) => fetch(file).then((response) => {
      if (!response.ok) throw new Error(`${file}: ${response.status}`);
      return response[as]();
    }))),

  // From every key and tap: keydown, pointerdown, pointerup, touchend, mousedown, click.
  start() {
    if (!this.audio) this.open();
    this.resume();
  },

  open() {
    if (!window.AudioWorkletNode || kParams.has('no-audio')) return;
    this.audio = new AudioContext({sampleRate: 48000, latencyHint: 'interactive'});
    this.volume = new GainNode(this.audio, {gain: this.muted ? 0 : 1});
    this.volume.connect(this.audio.destination);
    this.audio.addEventListener('statechange', () => this.release());
    this.files.then(([worklet, wasm]) => this.audio.audioWorklet
      .addModule(URL.createObjectURL(worklet)).then(() => wasm)).then((wasm) => {
      this.node = new AudioWorkletNode(this.audio, 'knobel-tones', {
        numberOfInputs: 0,
        outputChannelCount: [1],
        processorOptions: {wasm, record: kParams.has('record-tones')},
      });
      this.node.port.onmessage = (event) => this.recorded.push(event.data);
      this.node.connect(this.volume);
      this.release();
    }).catch((error) => console.error('no sound:', error));
  },

  // Whatever stopped the output (the page, the browser's rule before a tap, a call, a hidden
  // page), it runs again while the page is shown.
  resume() {
    if (this.audio && this.audio.state !== 'running' && !document.hidden) {
      this.audio.resume().catch(() => {});
    }
  },

  // Once the output runs, the held messages go to the worklet as a new stream, tied to the clock
  // as it stands now; tones long over are dropped.
  release() {
    if (!this.node || this.audio.state !== 'running' || this.held.length === 0) return;
    const now = Knobel.now();
    const held = this.held.filter((m) => m.type !== 'tone' ||
        (m.start + m.length - now) / kCyclesPerMs > -kLatestMs);
    this.held = [];
    this.node.port.postMessage({type: 'restart', now});
    for (const message of held) this.node.port.postMessage({...message, now});
    this.stopLater(now);
  },

  post(message) {
    if (!this.audio) return;
    if (!this.node || this.audio.state !== 'running' || this.held.length > 0) {
      this.held.push(message);
      this.resume();
      return;
    }
    this.node.port.postMessage(message);
    this.stopLater(message.now);
  },

  // Two seconds after the last tone has ended, the output is suspended.
  stopLater(now) {
    clearTimeout(this.suspendTimer);
    const ms = Math.max(0, (this.silentFrom - now) / kCyclesPerMs) + 2000;
    this.suspendTimer = setTimeout(() => this.audio.suspend(), ms);
  },

  tone(start, divider, length, now) {
    this.silentFrom = Math.max(this.silentFrom, start + length);
    this.post({type: 'tone', start, divider, length, now});
  },

  stop(at, now) {
    this.silentFrom = Math.min(this.silentFrom, Math.max(at, now));
    this.post({type: 'stop', at, now});
  },

  // Muted, the worklet goes on rendering the tones into a silent output.
  toggleMuted() {
    this.muted = !this.muted;
    Knobel.choices.set('muted', this.muted ? '1' : '0');
    if (this.volume) this.volume.gain.value = this.muted ? 0 : 1;
    Knobel.controls.showMuted(this.muted);
  },

  // A hidden page falls silent; shown again, it sounds what is still due.
  visibilityChanged() {
    if (!this.audio) return;
    if (document.hidden) {
      clearTimeout(this.suspendTimer);
      this.audio.suspend();
    } else if (this.silentFrom > Knobel.now()) {
      this.resume();
    }
  },
};

document.addEventListener('visibilitychange', () => Knobel.sound.visibilityChanged());
