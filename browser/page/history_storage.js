// The program's history in the page's storage: its texts read and written under their names for
// the program (browser/history_bridge.js), and a word to whoever shows them when they change.
'use strict';

Knobel.history = {
  // The texts the browser refused to store, which hold here for this visit only.
  kept: {},

  // Read from storage at every read, since another tab of the page may have added to them.
  stored(name) {
    return this.kept[name] ?? Knobel.choices.get(name) ?? '';
  },

  store(name, text) {
    if (Knobel.choices.set(name, text)) delete this.kept[name];
    else this.kept[name] = text;
    Knobel.choices.keepForGood();
    this.changed();
  },

  // Whether any of it lasts only until the page is closed.
  forThisVisitOnly() {
    return Object.keys(this.kept).length > 0;
  },

  // Called after every change, this tab's or another's; the analysis panel shows it anew.
  changed() {},
};

// Rounds another tab of the page adds; a storage cleared whole names no key.
window.addEventListener('storage', (event) => {
  if ((event.key ?? 'knobel-history').startsWith('knobel-history')) Knobel.history.changed();
});
