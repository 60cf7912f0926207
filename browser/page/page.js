// The page's link to the program: its clock, its sleeps, its messages and its end. The other
// page scripts add their parts to `Knobel`: picture.js, sound.js, input.js, controls.js.
'use strict';

const kParams = new URLSearchParams(location.search);

const Knobel = {
  wakeUp: null,
  timer: 0,

  // Seconds since local midnight, as the PC's clock counts; ?clock=S sets them.
  startSeconds() {
    if (kParams.has('clock')) return Number(kParams.get('clock'));
    const now = new Date();
    return now.getHours() * 3600 + now.getMinutes() * 60 + now.getSeconds() +
        now.getMilliseconds() / 1000 - performance.now() / 1000;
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

  running() {
    return typeof Module.ccall === 'function' && Module.calledRun;
  },

  // A call into the program, which then wakes to take what it was given.
  call(name, returns, types, values) {
    const result = Module.ccall(name, returns, types, values);
    queueMicrotask(() => this.wake());
    return result;
  },

  error(line) {
    console.error(line);
    this.picture.text.textContent += line + '\n';
  },

  ended() {
    document.body.dataset.ended = '1';
    this.controls.ended();
  },
};

var Module = {
  canvas: document.getElementById('picture'),
  print: (line) => console.log(line),
  printErr: (line) => console.error(line),
};
