// The page's link to the program: its clock, its sleeps, its messages and its end. The other
// page scripts add their parts to `Knobel`, each in a file of its own (index.html loads them).
'use strict';

const kParams = new URLSearchParams(location.search);

const Knobel = {
  wakeUp: null,
  timer: 0,

  origin: 0,  // the program's clock at the page's time origin, in its units

  // Seconds since local midnight, as the PC's clock counts; ?clock=S sets them.
  startSeconds() {
    const clock = kParams.get('clock');
    let seconds;
    if (/^\d+(\.\d*)?$/.test(clock) && Number(clock) < 86400) {
      seconds = Number(clock);
    } else {
      if (clock !== null) {
        console.warn(`?clock=${clock} is no time of day in seconds (0 to 86399); the clock's is used`);
      }
      const now = new Date();
      seconds = now.getHours() * 3600 + now.getMinutes() * 60 + now.getSeconds() +
          now.getMilliseconds() / 1000 - performance.now() / 1000;
    }
    this.origin = Math.round(seconds * 1193180);
    return seconds;
  },

  // The program's clock now, as the platform reads it.
  now() {
    return this.origin + performance.now() * 1193.18;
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

  // Set when the runtime has started the program.
  started: false,

  running() {
    return this.started;
  },

  // A copy of `text` in the program's memory, as UTF-8 ending in 0, for whoever frees it.
  newString(text) {
    const size = Module.lengthBytesUTF8(text) + 1;
    const copy = Module._malloc(size);
    Module.stringToUTF8(text, copy, size);
    return copy;
  },

  // A call into the program, which then wakes to take what it was given; strings are copied
  // into its memory for the call. (The runtime's own ccall answers a sleeping program's calls
  // with a promise instead.)
  call(name, ...values) {
    const copies = [];
    const argument = (value) => {
      if (typeof value !== 'string') return value;
      copies.push(this.newString(value));
      return copies.at(-1);
    };
    try {
      return Module[`_${name}`](...values.map(argument));
    } finally {
      copies.forEach((copy) => Module._free(copy));
      queueMicrotask(() => this.wake());
    }
  },

  // A notice over the top of the picture, until it is tapped.
  notice(text) {
    const notice = document.getElementById('page-notice');
    notice.textContent = text;
    notice.hidden = false;
    notice.onclick = () => (notice.hidden = true);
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
  onRuntimeInitialized: () => {
    Knobel.started = true;
    // Before the program's start: its first screen is in the page's language.
    Module._knobel_choose_language(Texts.language);
  },
  print: (line) => console.log(line),
  printErr: (line) => console.error(line),
};
