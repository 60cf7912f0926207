// The player's choices kept across visits; where the browser refuses storage, the defaults.
'use strict';

Knobel.choices = {
  get(name) {
    try {
      return localStorage.getItem(`knobel-${name}`);
    } catch {
      return null;
    }
  },

  set(name, value) {
    try {
      localStorage.setItem(`knobel-${name}`, value);
    } catch {
      // Not kept: the choice holds for this visit only.
    }
  },
};
