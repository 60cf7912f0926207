// The page's offline copy: one build's whole set of files, kept under that build's version and
// served as one, so that a page never pairs one build's program with another build's files.
'use strict';

const kVersion = '@KNOBEL_VERSION@';
const kFiles = '@KNOBEL_CACHED_FILES@'.split(' ');
// Copies of the page at another place on the same host are left alone.
const kPrefix = `bunter-knobel ${new URL(self.registration.scope).pathname} `;
const kCache = kPrefix + kVersion;
// Which copy each page started from, kept beside the copies: the browser stops an idle worker
// (after about 30 s) and starts it afresh for the page's next request, without its memory.
const kPages = `bunter-knobel pages ${new URL(self.registration.scope).pathname}`;
// A page whose client is gone is forgotten once its entry is this old; a page still on its way
// may not have a client yet.
const kPageStartMs = 60000;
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

self.addEventListener('fetch', (event) => {
  const file = fileOf(event.request);
  if (file === 'index.html') {
    const copy = newestCopy();
    if (event.resultingClientId) {
      event.waitUntil(copy.then((name) => keepCopyOf(event.resultingClientId, name)));
    }
    event.respondWith(copy.then((name) => page(event, name)));
  } else if (file) {
    event.respondWith(copyOf(event.clientId)
      .then((copy) => caches.match(file, {cacheName: copy}))
      .then((kept) => kept || fetch(event.request)));
  }
});

// The copy each page started from, so that all its files come from that one: known here while
// the worker runs, and in the cache of kPages across its restarts.
const copyOfPage = new Map();
const pageEntry = (id) => `${self.registration.scope}?page=${encodeURIComponent(id)}`;

async function keepCopyOf(id, copy) {
  copyOfPage.set(id, copy);
  const pages = await caches.open(kPages);
  await pages.put(pageEntry(id), new Response(JSON.stringify({copy, since: Date.now()})));
  for (const entry of await pages.keys()) {
    const other = new URL(entry.url).searchParams.get('page');
    const {since} = await (await pages.match(entry)).json();
    if (Date.now() - since > kPageStartMs && !(await self.clients.get(other))) {
      copyOfPage.delete(other);
      await pages.delete(entry);
    }
  }
}

// A page that this worker took over without starting it (the first visit's, from the network)
// runs this worker's build.
async function copyOf(id) {
  if (!id) return newestCopy();
  if (!copyOfPage.has(id)) {
    const kept = await caches.match(pageEntry(id), {cacheName: kPages});
    copyOfPage.set(id, kept ? (await kept.json()).copy : kCache);
  }
  return copyOfPage.get(id);
}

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
async function page(event, copy) {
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
