// The page's offline copy: keeps it by the service worker, and offers a newer build once its copy
// has come in; a reload starts from that copy.
'use strict';

const Offline = {
  offer: document.getElementById('update'),
  notice: document.getElementById('notice'),  // what a screen reader says of the offer

  start() {
    this.offer.addEventListener('click', () => location.reload());
    navigator.serviceWorker.register('service_worker.js').then((registration) => {
      registration.addEventListener('updatefound', () => {
        const worker = registration.installing;
        worker.addEventListener('statechange', () => {
          // The first copy is this page's own build.
          if (worker.state === 'installed' && navigator.serviceWorker.controller) {
            this.offer.hidden = false;
            this.notice.textContent =
                // place: the page's, what a screen reader says when a newer build has come in; it
                // names the button "Neue Version – neu laden"
                TrIn('page', 'Eine neue Version ist da: „Neue Version – neu laden“ startet sie.');
          }
        });
      });
    }).catch((error) => console.warn('no offline copy:', error));
  },
};

if ('serviceWorker' in navigator && !kParams.has('no-offline')) {
  Offline.start();
}
