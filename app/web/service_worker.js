// Keeps the game's files in the browser, one cache per build, so that the game starts with no
// network and a new build is fetched in the background, to start at the next visit. Only the
// caches named below are touched: the saves live in IndexedDB and no update reaches them.
'use strict';
const build = '@BUILD@';
const files = @FILES@;
const prefix = 'steelfront-';
const cacheName = prefix + build;

// A new build is taken in whole or not at all: a file that cannot be had fails the install,
// and the build in use stays.
self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(cacheName);
    // The page and the worker's list are fetched past the browser's own cache; the other files
    // are named by their content, so any copy of them is the right one.
    await cache.addAll(files.map((f) => new Request(f, { cache: f === './' ? 'no-cache' : 'default' })));
    // Taken up at once: the page running now has loaded all it needs, and the next start
    // comes from the new cache.
    await self.skipWaiting();
  })());
});

// Once the new build is complete, the older builds' caches go.
self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith(prefix) && name !== cacheName) await caches.delete(name);
    }
  })());
});

// The page (whatever its address asks of the game) and its files from the cache; anything else
// (an input script, another site) from the network as usual.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  if (url.origin !== location.origin) return;
  const name = url.pathname.slice(new URL(self.registration.scope).pathname.length);
  const page = request.mode === 'navigate' && (name === '' || name === 'index.html');
  const named = name !== '' && files.includes(name);
  if (!page && !named) return;
  event.respondWith((async () => {
    const cache = await caches.open(cacheName);
    const hit = await cache.match(page ? './' : request, { ignoreSearch: page });
    return hit || fetch(request);
  })());
});
