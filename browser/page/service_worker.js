// The page's offline copy: one build's whole set of files, kept under that build's version and
// served as one, so that a page never pairs one build's program with another build's files.
'use strict';

const kVersion = '@KNOBEL_VERSION@';
const kFiles = '@KNOBEL_CACHED_FILES@'.split(' ');
// Copies of the page at another place on the same host are left alone.
const kPrefix = `bunter-knobel ${new URL(self.registration.scope).pathname} `;
const kCache = kPrefix + kVersion;
// How long index.html may take on the network before the copy answers: an installed page on a
// flaky network starts from its copy instead of hanging.
const kNetworkMs = 3000;

self.addEventListener('install', (event) => {
  // Past the browser's HTTP cache, which may still hold files of the build before.
  event.waitUntil(caches.open(kCache).then((cache) =>
    cache.addAll(kFiles.map((file) => new Request(file, {cache: 'reload'})))));
});

self.addEventListener('activate', (event) => {
  // The unversioned copy of the first offline pages goes too.
  const older = (name) => name !== kCache && (name.startsWith(kPrefix) || name === 'bunter-knobel');
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter(older).map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The copy each page started from, so that all its files come from that one.
const copyOfPage = new Map();

self.addEventListener('fetch', (event) => {
  const file = fileOf(event.request);
  if (file === 'index.html') {
    event.respondWith(page(event));
  } else if (file) {
    event.respondWith(Promise.resolve(copyOfPage.get(event.clientId) || newestCopy())
      .then((copy) => caches.match(file, {cacheName: copy}))
      .then((kept) => kept || fetch(event.request)));
  }
});

// The file of the set that a request asks for, or null: anything else goes to the network.
function fileOf(request) {
  if (request.method !== 'GET') return null;
  const url = new URL(request.url);
  const scope = new URL(self.registration.scope);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return null;
  const file = url.pathname.slice(scope.pathname.length) || 'index.html';
  return kFiles.includes(file) ? file : null;
}

// The copy that pages start from: a newer build's, complete and waiting to take over once no
// page runs this one, or else this one's. So a reload brings the newer build at once.
async function newestCopy() {
  if (!self.registration.waiting) return kCache;
  const names = (await caches.keys()).filter((name) => name.startsWith(kPrefix));
  for (const name of names.reverse()) {
    if (await caches.match('index.html', {cacheName: name})) return name;
  }
  return kCache;
}

// index.html from the network when it comes in time and is of the copy's build, else the copy's.
async function page(event) {
  const copy = await newestCopy();
  if (event.resultingClientId) copyOfPage.set(event.resultingClientId, copy);
  const kept = await caches.match('index.html', {cacheName: copy});
  if (!kept) return fetch(event.request);
  const timeout = new Promise((done) => setTimeout(done, kNetworkMs, null));
  const fresh = fetch(event.request).then(async (response) =>
    response.ok ? {response, text: await response.text()} : null).catch(() => null);
  const answer = await Promise.race([fresh, timeout]);
  const version = answer?.text.match(/<meta name="version" content="([^"]*)">/)?.[1];
  if (kPrefix + version !== copy) return kept;
  const {status, statusText, headers} = answer.response;
  return new Response(answer.text, {status, statusText, headers});
}
