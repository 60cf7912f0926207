// The page's language: German, or another that the build has, chosen by the "Sprache / Language"
// button or by ?lang=CODE and remembered, as the desktop's --language and Alt+S. The page's texts
// and the analysis follow at once, the game's menu and rules page as soon as they are drawn; a
// round keeps its language. A browser of another language is offered one, once; the page never
// switches by itself.
'use strict';

// The page's texts that the document holds, German as index.html writes them: [selector, text,
// attribute] (the element's text where there is no attribute).
const kDocumentTexts = () => [
  // place: the page's, shown where the browser runs no scripts: the build writes it into
  // index.html in every language, each after the German
  ['noscript', TrIn('page', 'BUNTER KNOBEL braucht JavaScript.')],
  // place: the page's, the picture's name for a screen reader
  ['#picture', TrIn('page', 'Spielfeld'), 'aria-label'],
  // place: the page's, the name of the row of the game's keys for a screen reader
  ['#keys', TrIn('page', 'Tasten'), 'aria-label'],
  // place: the page's, the name of the row of the page's buttons for a screen reader
  ['#page-buttons', TrIn('page', 'Seite'), 'aria-label'],
  // place: the page's, under F1 on its key, as the menu's "<F1> HILFE"
  ['[data-code="F1"] small', TrIn('page', 'HILFE')],
  // place: the page's, under F2 on its key, as the menu's "<F2> LEICHT"
  ['[data-code="F2"] small', TrIn('page', 'LEICHT')],
  // place: the page's, under F3 on its key, as the menu's "<F3> SCHWER"
  ['[data-code="F3"] small', TrIn('page', 'SCHWER')],
  // place: the page's, under F10 on its key, as the board's "<F10> LÖSUNG"
  ['[data-code="F10"] small', TrIn('page', 'LÖSUNG')],
  // place: the page's, under F5 on its key, as the menu's "<F5> COPYRIGHT"
  ['[data-code="F5"] small', TrIn('page', 'COPYRIGHT')],
  // place: the page's, under ESC on its key, as the menu's "<ESC> ENDE"
  ['[data-code="Escape"] small', TrIn('page', 'ENDE')],
  // place: the page's, the space bar's key
  ['[data-code="Space"]', TrIn('page', 'LEER')],
  // place: the page's, the digit key of the blue peg, for a screen reader
  ['[data-code="Digit1"]', TrIn('page', '1 blau'), 'aria-label'],
  // place: the page's, the digit key of the green peg, for a screen reader
  ['[data-code="Digit2"]', TrIn('page', '2 grün'), 'aria-label'],
  // place: the page's, the digit key of the yellow peg, for a screen reader
  ['[data-code="Digit3"]', TrIn('page', '3 gelb'), 'aria-label'],
  // place: the page's, the digit key of the red peg, for a screen reader
  ['[data-code="Digit4"]', TrIn('page', '4 rot'), 'aria-label'],
  // place: the page's, the digit key of the magenta peg, for a screen reader
  ['[data-code="Digit5"]', TrIn('page', '5 magenta'), 'aria-label'],
  // place: the page's, a button (Alt+Enter)
  ['#fullscreen', TrIn('page', 'Vollbild')],
  // place: the page's, a button: the colour view for colour-blind eyes (Alt+F)
  ['#colours', TrIn('page', 'Farben')],
  // place: the page's, a button that mutes the sound (Alt+M)
  ['#sound', TrIn('page', 'Stumm')],
  // place: the page's, a button that opens the analysis (Alt+A)
  ['#analysis-button', TrIn('page', 'Auswertung')],
  // place: the page's, a button: the next round plays the code of the day
  ['#daily', TrIn('page', 'Code des Tages')],
  // place: the page's, a button shown once the program has ended
  ['#restart', TrIn('page', 'Neu starten')],
  // place: the page's, a button shown when a newer build of the page has come in
  ['#update', TrIn('page', 'Neue Version – neu laden')],
  // place: the page's, the button that chooses the next language: the same in every language,
  // for whoever reads none but their own
  ['#language', TrIn('page', 'Sprache / Language')],
  // place: the page's, a button of the analysis panel: shares the last round's result
  ['#share', TrIn('page', 'Teilen')],
  // place: the page's, the analysis panel's box holding the result to copy, for a screen reader
  ['#share-text', TrIn('page', 'Zum Kopieren'), 'aria-label'],
  // place: the page's, a button of the analysis panel: saves the history as a file
  ['#history-save', TrIn('page', 'Sichern')],
  // place: the page's, a button of the analysis panel: merges a saved history file
  ['#history-load', TrIn('page', 'Laden')],
];

Knobel.language = {
  codes: Texts.table.languages,
  button: document.getElementById('language'),
  offer: null,  // the offer of another language, while it is shown

  // ?lang=CODE, chosen for good, else the language chosen last time, else German; an offer where
  // the browser's language is another and none was chosen.
  start() {
    const asked = kParams.get('lang');
    if (asked !== null && !this.codes.includes(asked)) {
      console.warn(`?lang=${asked} is none of the page's languages (${this.codes.join(' ')})`);
    }
    if (this.codes.includes(asked)) Knobel.choices.set('language', asked);
    const chosen = this.codes.indexOf(Knobel.choices.get('language'));
    this.show(Math.max(chosen, 0));
    this.button.hidden = this.codes.length < 2;
    this.button.addEventListener('click', () => this.next());
    if (chosen < 0) this.offerOnce();
  },

  // For good: the page's texts and the program's at once.
  choose(language) {
    Knobel.choices.set('language', this.codes[language]);
    this.offer?.remove();
    this.show(language);
    if (!Knobel.running()) return;
    Knobel.call('knobel_choose_language', language);
    if (Knobel.analysis.dialog.open) Knobel.analysis.fill();
  },

  next() {
    this.choose((Texts.language + 1) % this.codes.length);
  },

  show(language) {
    Texts.language = language;
    document.documentElement.lang = this.codes[language];
    for (const [selector, text, attribute] of kDocumentTexts()) {
      const element = document.querySelector(selector);
      if (attribute) element.setAttribute(attribute, text);
      else element.textContent = text;
    }
  },

  // The browser's language where the build has it, else English; none for a German browser, or
  // where the build has neither.
  offered() {
    const primary = (tag) => tag.toLowerCase().split('-')[0];
    const browser = primary(navigator.language || 'de');
    if (browser === 'de') return -1;
    const own = this.codes.indexOf(browser);
    return own > 0 ? own : this.codes.indexOf('en');
  },

  // In the language it offers, over the picture's top and said by a screen reader, until it is
  // answered, and then never again; the focus stays where it was.
  offerOnce() {
    const language = this.offered();
    if (language < 0 || Knobel.choices.get('language-offered') !== null) return;
    const code = this.codes[language];
    this.offer = document.createElement('section');
    this.offer.id = 'language-offer';
    this.offer.lang = code;
    const question = document.createElement('p');
    question.id = 'language-question';
    // place: the page's offer of a language, shown in that language to a browser of it: the
    // translation names its own language
    question.textContent = TrIn('page', 'BUNTER KNOBEL spricht auch Deutsch. Auf Deutsch spielen?',
        language);
    this.offer.setAttribute('aria-labelledby', question.id);
    const answer = (id, text, taken) => {
      const button = document.createElement('button');
      button.id = id;
      button.textContent = text;
      button.addEventListener('click', () => {
        Knobel.choices.set('language-offered', code);
        this.offer.remove();
        if (taken) this.choose(language);
      });
      return button;
    };
    this.offer.append(question,
        // place: the page's offer of a language, its button that takes it
        answer('language-yes', TrIn('page', 'Ja, auf Deutsch', language), true),
        // place: the page's offer of a language, its button that keeps the page German
        answer('language-no', TrIn('page', 'Nein, weiter auf Deutsch', language), false));
    document.getElementById('page-buttons').after(this.offer);
    const notice = document.getElementById('notice');
    notice.lang = code;
    notice.textContent = question.textContent;
  },
};

Knobel.language.start();
