// Keeps the game playable offline: the page and its package are cached on the first visit and
// served from the cache from then on; a new build (a new version below) replaces them whole, so
// the script, the program and the package always come from the same build. The CJK fonts are
// cached the first time the game fetches them.
var VERSION = '@SUDOKU_WEB_VERSION@';
var CACHE = 'sudoku-' + VERSION;
var FONTS = 'sudoku-fonts';
var SHELL = ['./', 'index.html', 'index.js', 'index.wasm', 'index.data', 'manifest.webmanifest',
             'icon-256.png', 'icon.svg'];

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(CACHE).then(function (cache) {
    // Revalidated, not fetched again: the first visit has just downloaded these.
    return cache.addAll(SHELL.map(function (u) { return new Request(u, { cache: 'no-cache' }); }));
  }).then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (n) {
      return n !== CACHE && n !== FONTS && n.indexOf('sudoku-') === 0;
    }).map(function (n) { return caches.delete(n); }));
  }).then(function () { return self.clients.claim(); }));
});

self.addEventListener('fetch', function (event) {
  var request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  var isFont = new URL(request.url).pathname.indexOf('/fonts/') >= 0;
  event.respondWith(caches.match(request, { ignoreSearch: true }).then(function (hit) {
    if (hit) return hit;
    return fetch(request).then(function (response) {
      if (isFont && response.ok) {
        var copy = response.clone();
        caches.open(FONTS).then(function (cache) { cache.put(request, copy); });
      }
      return response;
    });
  }));
});
