// The page's own buttons: fullscreen, the colour view, the sound, the code of the day, a restart
// after the program's end; and the digit keys' colours.
'use strict';

Knobel.controls = {
  digitKeys: [...document.querySelectorAll('#keys button[data-colour]')],
  colours: null,

  toggleFullscreen() {
    if (!document.fullscreenEnabled) return;
    if (document.fullscreenElement) document.exitFullscreen();
    else document.documentElement.requestFullscreen().catch(() => {});
  },

  // Each digit key wears its peg's colour as the picture shows it, in either colour view.
  showColours(rgb) {
    this.colours = Array.from({length: 16}, (_, n) => [rgb[3 * n], rgb[3 * n + 1], rgb[3 * n + 2]]);
    for (const key of this.digitKeys) {
      const [r, g, b] = this.colours[Number(key.dataset.colour)];
      key.style.setProperty('--peg', `rgb(${r} ${g} ${b})`);
    }
  },

  // The digit whose peg has this colour.
  digitOf(r, g, b) {
    const key = this.digitKeys.find((k) => {
      const c = this.colours?.[Number(k.dataset.colour)];
      return c && c[0] === r && c[1] === g && c[2] === b;
    });
    return key?.dataset.key;
  },

  showMuted(muted) {
    document.getElementById('sound').setAttribute('aria-pressed', String(muted));
  },

  ended() {
    Knobel.status.ended();
    const restart = document.getElementById('restart');
    restart.hidden = false;
    restart.focus();
  },
};

// A click leaves the focus where it was, so that the player's Space and Enter stay the game's
// (a focused button takes them); Tab still reaches every button.
for (const button of document.querySelectorAll('nav button')) {
  button.addEventListener('mousedown', (event) => event.preventDefault());
}
// Where a page cannot go fullscreen (an iPhone's browser), the page added to the home screen is.
document.getElementById('fullscreen').hidden = !document.fullscreenEnabled;
document.getElementById('fullscreen').addEventListener('click',
    () => Knobel.controls.toggleFullscreen());
document.getElementById('colours').addEventListener('click',
    () => Knobel.input.key('KeyF', 'f', 4));
document.getElementById('sound').addEventListener('click', () => Knobel.sound.toggleMuted());
document.getElementById('restart').addEventListener('click', () => location.reload());
// The next round plays the code of the day; the program tells which on the page.
document.getElementById('daily').addEventListener('click', () => {
  if (Knobel.running()) Knobel.call('knobel_choose_daily');
});
Knobel.controls.showMuted(Knobel.sound.muted);
