// Keeps a copy of the page so that a second visit plays with no network. The cache's name holds
// the build's fingerprint (written in by scripts/web.sh): a new build installs a new copy and
// drops the old one.
const CACHE = 'voltina-@VERSION@';
const FILES = ['./', 'index.html', 'voltina.js', 'voltina.wasm', 'voltina.data', 'manifest.webmanifest',
               'icon-192.png', 'icon-512.png'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
                      .then((names) => Promise.all(names.filter((n) => n.startsWith('voltina-') && n !== CACHE)
                                                       .map((n) => caches.delete(n))))
                      .then(() => self.clients.claim()));
});

// The copy first (the files of one build never change), the network for anything else.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(CACHE).then((cache) =>
    cache.match(event.request, {ignoreSearch: true}).then((hit) => hit || fetch(event.request))));
});
