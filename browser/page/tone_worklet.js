// The audio thread: the tone schedule's wasm module renders each block of the output.
'use strict';

const kCyclesPerSecond = 1193180;
// Beyond this (50 ms) the program's clock and the output have drifted apart: they are tied anew.
const kMostDrift = kCyclesPerSecond / 20;
// A tone starts at the beginning of the clock tick in which the program asks for it, up to a tick
// before the request reaches the output: the output runs one tick behind, and every tone is whole.
const kBehindCycles = 65536;

class KnobelTones extends AudioWorkletProcessor {
  constructor(options) {
    super();
    const module = new WebAssembly.Module(options.processorOptions.wasm);
    const imports = {};
    for (const entry of WebAssembly.Module.imports(module)) {
      imports[entry.module] = imports[entry.module] || {};
      imports[entry.module][entry.name] = () => 0;
    }
    this.tones = new WebAssembly.Instance(module, imports).exports;
    if (this.tones._initialize) this.tones._initialize();
    this.record = options.processorOptions.record;
    this.sample = 0;
    this.nowCycles = null;  // until the first message, the stream has not begun
    this.nowFrame = currentFrame;
    this.port.onmessage = (event) => this.receive(event.data);
  }

  // Every message carries the program's clock, which ties it to the output's frames. The tie
  // holds while the two agree: messages arrive a little late, and blocks are rendered in bursts,
  // which must not move the stream's anchor. When they disagree (the output was suspended, or
  // the program's clock stood still in a page that was hidden), a new stream begins.
  receive(message) {
    const drift = this.nowCycles === null ? Infinity :
        Math.abs(message.now - (this.nowCycles + this.framesToCycles(currentFrame - this.nowFrame)));
    if (drift > kMostDrift || message.type === 'restart') {
      this.nowCycles = message.now;
      this.nowFrame = currentFrame;
      this.tones.knobel_tones_restart();
      this.sample = 0;
    }
    if (message.type === 'tone') {
      this.tones.knobel_tones_add(message.start, message.divider, message.length);
    } else if (message.type === 'stop') {
      this.tones.knobel_tones_stop(message.at);
    }
  }

  framesToCycles(frames) {
    return frames * kCyclesPerSecond / sampleRate;
  }

  process(inputs, outputs) {
    if (this.nowCycles === null) return true;
    const out = outputs[0][0];
    const now = this.nowCycles + this.framesToCycles(currentFrame - this.nowFrame) - kBehindCycles;
    const at = this.tones.knobel_tones_render(this.sample, now);
    const block = new Int16Array(this.tones.memory.buffer, at, out.length);
    let sounding = false;
    for (let i = 0; i < out.length; ++i) {
      out[i] = block[i] / 32768;
      sounding = sounding || block[i] !== 0;
    }
    if (this.record && sounding) {
      this.port.postMessage({frame: currentFrame, sample: this.sample, data: block.slice()});
    }
    this.sample += out.length;
    return true;
  }
}

registerProcessor('knobel-tones', KnobelTones);
