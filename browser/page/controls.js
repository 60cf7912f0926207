// The page's own buttons: fullscreen, the colour view, and a restart after the program's end.
'use strict';

Knobel.controls = {
  toggleFullscreen() {
    if (document.fullscreenElement) document.exitFullscreen();
    else document.documentElement.requestFullscreen().catch(() => {});
  },

  ended() {
    const restart = document.getElementById('restart');
    restart.hidden = false;
    restart.focus();
  },
};

// The page's buttons never take the focus, which would give them the game's Space and Enter.
for (const button of document.querySelectorAll('nav button')) {
  button.addEventListener('mousedown', (event) => event.preventDefault());
}
document.getElementById('fullscreen').addEventListener('click',
    () => Knobel.controls.toggleFullscreen());
document.getElementById('colours').addEventListener('click', () => Knobel.input.key('KeyF', 'f', 4));
document.getElementById('restart').addEventListener('click', () => location.reload());
