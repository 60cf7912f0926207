// Keeps the page's files, so that the game also starts offline: each answer from the network
// refreshes the copy, and the copy answers when the network does not.
const kCache = 'bunter-knobel';
const kFiles = ['./', 'index.html', 'page.css', 'page.js', 'choices.js', 'picture.js', 'status.js',
  'sound.js', 'input.js', 'controls.js', 'offline.js', 'knobel.js', 'knobel.wasm',
  'knobel-tones.wasm', 'tone_worklet.js', 'manifest.webmanifest', 'icon-192.png', 'icon-512.png'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(kFiles))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => event.waitUntil(self.clients.claim()));

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(fetch(event.request).then((response) => {
    if (response.ok) {
      const copy = response.clone();
      caches.open(kCache).then((cache) => cache.put(event.request, copy));
    }
    return response;
  }).catch(() => caches.match(event.request, {ignoreSearch: true})));
});
