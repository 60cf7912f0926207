// The player's choices and record kept across visits; where the browser refuses storage, the
// defaults.
'use strict';

Knobel.choices = {
  get(name) {
    try {
      return localStorage.getItem(`knobel-${name}`);
    } catch {
      return null;
    }
  },

  // Whether the browser took it; if not, it holds for this visit only.
  set(name, value) {
    try {
      localStorage.setItem(`knobel-${name}`, value);
      return true;
    } catch {
      return false;
    }
  },

  // Asks, once a visit, that the page's storage be kept however long the page goes unvisited
  // and however short the disk runs: Safari otherwise deletes it after seven days without a
  // visit. The browser may decide alone or ask the player; either answer leaves the page as it is.
  keepForGood() {
    if (this.keepAsked) return;
    this.keepAsked = true;
    navigator.storage?.persist?.().catch(() => {});
  },
  keepAsked: false,
};
