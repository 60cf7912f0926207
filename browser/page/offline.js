// The page's offline copy: keeps it by the service worker, and brings a newer build's copy to the
// player, by an offer while the page is open, or at the page's start, where nothing is lost.
'use strict';

const Offline = {
  version: document.querySelector('meta[name="version"]').content,
  offer: document.getElementById('update'),
  takingOver: false,

  start() {
    // A newer copy that took charge while the page still loads may have given it some of its
    // files: the page loads again, all from that copy. Later the page holds its own files.
    const controller = navigator.serviceWorker.controller;
    let charged = controller !== null;
    navigator.serviceWorker.addEventListener('controllerchange', () => {
      if (this.takingOver) return location.reload();
      // The first copy taking charge changes no file.
      if (!charged) return (charged = true);
      if (document.readyState !== 'complete') location.reload();
      else this.offer.hidden = false;
    });
    if (controller) {
      const channel = new MessageChannel();
      channel.port1.onmessage = (event) => {
        if (event.data !== this.version) location.reload();
      };
      controller.postMessage('version', [channel.port2]);
    }
    this.offer.addEventListener('click', () => navigator.serviceWorker.getRegistration()
      .then((registration) => registration?.waiting ? this.takeOver(registration.waiting) :
        location.reload()));
    navigator.serviceWorker.register('service_worker.js').then((registration) => {
      // A copy that waits already came in at an earlier visit: this start takes it.
      if (registration.waiting && controller) return this.takeOver(registration.waiting);
      registration.addEventListener('updatefound', () => {
        const worker = registration.installing;
        worker.addEventListener('statechange', () => {
          if (worker.state === 'installed' && navigator.serviceWorker.controller) {
            this.offer.hidden = false;
          }
        });
      });
    }).catch((error) => console.warn('no offline copy:', error));
  },

  // The waiting copy takes over and the page reloads from it. The browser swaps the copies only
  // while the old one is idle and looks again when asked again, so the page asks until it is done.
  takeOver(worker) {
    this.takingOver = true;
    worker.postMessage('take-over');
    if (worker.state === 'installed') setTimeout(() => this.takeOver(worker), 500);
  },
};

if ('serviceWorker' in navigator && !new URLSearchParams(location.search).has('no-offline')) {
  Offline.start();
}
