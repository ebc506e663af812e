// Keeps the whole site for the page to load without the network after its first visit, and
// answers every request from that cache. CACHE and FILES are written by the build. At install
// each file is taken from the browser's HTTP cache where the first visit already fetched it, so
// that the first visit downloads nothing twice.
const CACHE = '__CACHE__';
const FILES = __FILES__;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE)
    .then((cache) => Promise.all(FILES.map((file) => fetch(new Request(file, { cache: 'force-cache' }))
      .then((response) => {
        if (!response.ok) throw new Error(`${file}: ${response.status}`);
        return cache.put(file, response);
      }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name !== CACHE).map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  event.respondWith(caches.match(event.request, { ignoreSearch: true })
    .then((cached) => cached || fetch(event.request)));
});
