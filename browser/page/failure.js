// Says why the game could not start or stopped, with a way to load it again, instead of leaving
// the page black: a script or the program that did not load, or the program's abort.
'use strict';

// The page's texts, German alone until texts.js replaces it with the page's language.
var TrIn = (context, german) => german;

const Failure = {
  shown: false,

  show(reason, detail = '') {
    if (this.shown) return;
    this.shown = true;
    const box = document.createElement('section');
    box.id = 'failure';
    box.setAttribute('role', 'alert');
    const text = document.createElement('p');
    text.textContent = reason;
    box.append(text);
    if (detail) {
      const technical = document.createElement('p');
      technical.className = 'detail';
      technical.textContent = detail;
      box.append(technical);
    }
    const reload = document.createElement('button');
    // place: the page's, the failure panel's button that loads the page again
    reload.textContent = TrIn('page', 'Neu laden');
    reload.addEventListener('click', () => location.reload());
    box.append(reload);
    document.body.append(box);
    reload.focus();
  },

  // The runtime ends the program by a RuntimeError: its own abort (a failed load of the program's
  // file among them) or a trap of the program.
  programError(error) {
    if (!(error instanceof WebAssembly.RuntimeError)) return;
    const detail = error.message.replace(/\. Build with .*$/, '');
    if (typeof Knobel === 'undefined' || !Knobel.running()) {
      // place: the page's, the failure panel's line when the program did not load
      this.show(TrIn('page', 'Das Programm knobel.wasm konnte nicht geladen werden.'), detail);
    } else {
      // place: the page's, the failure panel's line when the program stopped by a fault
      this.show(TrIn('page', 'Das Programm ist mit einem Fehler abgebrochen.'), detail);
    }
  },
};

// Errors of scripts that do not load reach the window only while capturing.
window.addEventListener('error', (event) => {
  if (event.target instanceof HTMLScriptElement) {
    const file = new URL(event.target.src).pathname.split('/').pop();
    // place: the page's, the failure panel's line when one of the page's files did not load; %s
    // the file's name
    Failure.show(TrIn('page', 'Die Datei %s konnte nicht geladen werden.').replace('%s', () => file));
  } else {
    Failure.programError(event.error);
  }
}, true);
window.addEventListener('unhandledrejection', (event) => Failure.programError(event.reason));
