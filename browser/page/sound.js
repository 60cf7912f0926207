// The sound: an audio worklet that renders the program's tones. A phone lets a page's sound run
// only from the end of the player's first tap (a key or a click elsewhere), so every key and tap
// starts or resumes it; it sleeps while silent or hidden, and the mute button (or Alt+M)
// silences it without touching the game. Where the output cannot be had, the page says so once
// and the game plays on without it.
'use strict';

const kCyclesPerMs = 1193.18;
// Tones that ended longer ago than this while the output stood still are dropped, not played
// late; a tap's length is kept, so the tone of the key that started the sound still sounds.
const kLatestMs = 300;
// The output sleeps this long after the last tone has ended, so that the pauses within a tune
// keep it running; and this long after a key or tap that started it but asked for no tone.
const kTailMs = 2000;
const kIdleMs = 500;
// How long the notice of a page without sound stays.
const kNoticeMs = 5000;

Knobel.sound = {
  audio: null,
  node: null,
  volume: null,
  muted: Knobel.choices.get('muted') === '1',
  held: [],  // the messages for the worklet while the output does not run
  silentFrom: 0,
  suspendTimer: 0,
  recorded: [],
  noticed: false,  // whether the page has said that it has no sound
  // The worklet's files come with the page's, so that the first tap finds them at hand.
  files: Promise.all([['tone_worklet.js', 'blob'], ['knobel-tones.wasm', 'arrayBuffer']]
    .map(([file, as]) => fetch(file).then((response) => {
      if (!response.ok) throw new Error(`${file}: ${response.status}`);
      return response[as]();
    }))),

  // From every key and tap: keydown, pointerdown, pointerup, touchend, mousedown, click. The key
  // or tap goes on to the game whatever the output does; one that cannot be made now (no audio
  // device, the browser's limit on contexts) is tried again at the next.
  start() {
    try {
      if (!this.audio) this.open();
      this.resume(true);
    } catch (error) {
      this.failed(error);
    }
  },

  open() {
    if (kParams.has('no-audio') || !this.files) return;
    const audio = new AudioContext({sampleRate: 48000, latencyHint: 'interactive'});
    this.volume = new GainNode(audio, {gain: this.muted ? 0 : 1});
    this.volume.connect(audio.destination);
    audio.addEventListener('statechange', () => this.release());
    this.audio = audio;
    this.files.then(([worklet, wasm]) => audio.audioWorklet
      .addModule(URL.createObjectURL(worklet)).then(() => wasm)).then((wasm) => {
      this.node = new AudioWorkletNode(audio, 'knobel-tones', {
        numberOfInputs: 0,
        outputChannelCount: [1],
        processorOptions: {wasm, record: kParams.has('record-tones')},
      });
      this.node.port.onmessage = (event) => this.recorded.push(event.data);
      this.node.connect(this.volume);
      this.release();
    }).catch((error) => {
      // The page's own sound files do not come back by trying again: the page stays silent.
      this.files = null;
      this.audio = null;
      this.held = [];
      audio.close().catch(() => {});
      this.failed(error);
    });
  },

  // Whatever stopped the output (the page, the browser's rule before a tap, a call, a hidden
  // page), it runs again while the page is shown. A refusal is said when it answers the player's
  // key or tap; one that answers a tone or the page shown again (where a phone may wait for a
  // tap) is tried again at the next key.
  resume(byPlayer = false) {
    if (this.audio && this.audio.state !== 'running' && !document.hidden) {
      this.audio.resume().catch((error) => {
        if (byPlayer) this.failed(error);
      });
    }
  },

  // Once the output runs, the held messages go to the worklet as a new stream, tied to the clock
  // as it stands now; tones long over are dropped. With nothing to sound, it sleeps again soon.
  release() {
    if (!this.node || this.audio.state !== 'running') return;
    const now = Knobel.now();
    if (this.held.length > 0) {
      const held = this.held.filter((m) => m.type !== 'tone' ||
          (m.start + m.length - now) / kCyclesPerMs > -kLatestMs);
      this.held = [];
      this.node.port.postMessage({type: 'restart', now});
      for (const message of held) this.node.port.postMessage({...message, now});
    }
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

  // The output is suspended once the tones have ended some time ago, or soon after the output
  // started without a tone.
  stopLater(now) {
    clearTimeout(this.suspendTimer);
    const ms = Math.max(kIdleMs, (this.silentFrom - now) / kCyclesPerMs + kTailMs);
    this.suspendTimer = setTimeout(() => this.audio.suspend().catch(() => {}), ms);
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
      this.audio.suspend().catch(() => {});
    } else if (this.silentFrom > Knobel.now()) {
      this.resume();
    }
  },

  // The first failure to make or wake the output is said in a short notice; the game goes on.
  failed(error) {
    if (this.noticed) return;
    this.noticed = true;
    console.warn('no sound:', error);
    const notice = document.createElement('p');
    notice.id = 'sound-notice';
    notice.setAttribute('role', 'status');
    // place: the page's, a short notice over the picture where the page can play no sound
    notice.textContent = TrIn('page', 'Kein Ton');
    document.body.append(notice);
    setTimeout(() => notice.remove(), kNoticeMs);
  },
};

// A sound file that did not come is said at the first key or tap, when the output is made.
Knobel.sound.files.catch(() => {});
document.addEventListener('visibilitychange', () => Knobel.sound.visibilityChanged());
