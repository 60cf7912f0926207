// What a screen reader says: the game's prompts, each scored row, the code and the program's end,
// from the texts the program prints and, for the code, the pegs of its row in the picture.
'use strict';

// The middles of the code row's five pegs, in picture pixels.
const kCodePegs = [50, 90, 130, 170, 210].map((x) => ({x, y: 350}));

Knobel.status = {
  element: document.getElementById('status'),
  row: 0,
  colours: null,
  codeShown: false,

  say(text) {
    this.element.textContent = text;
  },

  // The board prints a row's counts as "Farbe N" and then "Pos N" beside it; its "<F10> LÖSUNG"
  // button is printed once for each new board, before its first row.
  printed(text) {
    const line = text.trim();
    if (line === '<F10> LÖSUNG') {
      this.row = 0;
    } else if (/^Farbe \d$/.test(line)) {
      this.colours = line;
    } else if (/^Pos \d$/.test(line) && this.colours) {
      this.say(`Reihe ${++this.row}: ${this.colours}, ${line}`);
      this.colours = null;
    } else if (line === 'DAS WÄRE ES GEWESEN !') {
      this.codeShown = true;  // the code's pegs are in the next picture
    } else if (line.startsWith('Welche Farbe')) {
      this.say(line);
    }
  },

  // The code, by the digits of its pegs' colours, once the picture shows it.
  pictureShown(context) {
    if (!this.codeShown) return;
    this.codeShown = false;
    const digits = kCodePegs.map(({x, y}) => {
      const [r, g, b] = context.getImageData(x, y, 1, 1).data;
      return Knobel.controls.digitOf(r, g, b) ?? '?';
    });
    this.say(`DAS WÄRE ES GEWESEN ! Der Code: ${digits.join(' ')}`);
  },

  ended() {
    this.say('Das Spiel ist beendet.');
  },
};
