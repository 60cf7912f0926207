// The sound: an audio worklet that renders the program's tones, started by the first key or tap,
// as browsers require, and suspended while silent.
'use strict';

const kCyclesPerMs = 1193.18;

Knobel.sound = {
  audio: null,
  node: null,
  pending: [],
  silentFrom: 0,
  suspended: false,
  suspendTimer: 0,
  recorded: [],

  start() {
    if (this.audio || !window.AudioWorkletNode || kParams.has('no-audio')) return;
    this.audio = new AudioContext({sampleRate: 48000, latencyHint: 'interactive'});
    Promise.all([
      this.audio.audioWorklet.addModule('tone_worklet.js'),
      fetch('knobel-tones.wasm').then((r) => r.arrayBuffer()),
    ]).then(([, wasm]) => {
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
    this.stopLater(message.now);
  },

  // Two seconds after the last tone has ended, the output is suspended.
  stopLater(now) {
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

  stop(at, now) {
    this.silentFrom = Math.min(this.silentFrom, Math.max(at, now));
    this.post({type: 'stop', at, now});
  },
};
