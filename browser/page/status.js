// What a screen reader says: the game's prompts, each scored row, the code and the program's end,
// from the texts the program prints and, for the code, the pegs of its row in the picture.
'use strict';

// The middles of the code row's five pegs, in picture pixels.
const kCodePegs = [50, 90, 130, 170, 210].map((x) => ({x, y: 350}));

Knobel.status = {
  element: document.getElementById('status'),
  row: 0,
  colours: null,  // a row's first count, {line, language}, till its second
  codeShown: null,  // the language the code's line was printed in, till the picture shows it

  say(text) {
    this.element.textContent = text;
  },

  // The board prints a row's counts as "Farbe N" and then "Pos N" beside it; its "<F10> LÖSUNG"
  // button is printed once for each new board, before its first row. The program prints its texts
  // in the language of the screen it draws (a round keeps its own); each line is read in the
  // language it was printed in, and said in that one.
  printed(text) {
    const line = text.trim();
    Texts.table.languages.some((_, language) => this.read(line, language));
  },

  // Whether `line` is one of the texts the page reads, in `language`.
  read(line, language) {
    const count = (word) => line.startsWith(word) && /^ \d$/.test(line.slice(word.length));
    if (line === Tr('<F10> LÖSUNG', language).trim()) {
      this.row = 0;
    } else if (count(Tr('Farbe', language))) {
      this.colours = {line, language};
    } else if (count(Tr('Pos', language)) && this.colours?.language === language) {
      // place: the page's, what a screen reader says of a scored row: "Reihe 3: Farbe 2, Pos 1"
      this.say(`${TrIn('page', 'Reihe', language)} ${++this.row}: ${this.colours.line}, ${line}`);
      this.colours = null;
    } else if (line === Tr('  DAS WÄRE ES GEWESEN !   ', language).trim()) {
      this.codeShown = language;  // the code's pegs are in the next picture
    } else if (line.startsWith(Tr('Welche Farbe für Feld ', language).trim())) {
      this.say(line);
    } else {
      return false;
    }
    return true;
  },

  // The code, by the digits of its pegs' colours, once the picture shows it.
  pictureShown(context) {
    if (this.codeShown === null) return;
    const language = this.codeShown;
    this.codeShown = null;
    const digits = kCodePegs.map(({x, y}) => {
      const [r, g, b] = context.getImageData(x, y, 1, 1).data;
      return Knobel.controls.digitOf(r, g, b) ?? '?';
    });
    const shown = Tr('  DAS WÄRE ES GEWESEN !   ', language).trim();
    // place: the page's, what a screen reader says after the revealed code: "… Der Code: 1 2 3 4 5"
    this.say(`${shown} ${TrIn('page', 'Der Code:', language)} ${digits.join(' ')}`);
  },

  ended() {
    // place: the page's, what a screen reader says at the program's end
    this.say(TrIn('page', 'Das Spiel ist beendet.'));
  },
};
