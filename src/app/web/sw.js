// The game offline: this version's files are kept in one cache named after
// the version, filled whole before this worker takes over (a file that fails
// to arrive fails the install, and the version before stays in use; each is
// asked of the server afresh, which may answer that the copy the browser
// already has is current), and
// served from there without asking the network. A new build is a new worker
// (its version differs); it takes over once no page of the old one is open,
// so a running game never mixes files of two versions. Saves are not here:
// they live in the page's IndexedDB, which no version touches.
var VERSION = '@VERSION@';
var FILES = [@FILES@];
var CACHE = 'pencatch-' + VERSION;

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(CACHE).then(function (cache) {
    return cache.addAll(FILES.map(function (f) { return new Request(f, { cache: 'no-cache' }); }));
  }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (n) { return n.indexOf('pencatch-') === 0 && n !== CACHE; })
      .map(function (n) { return caches.delete(n); }));
  }).then(function () { return self.clients.claim(); }));
});

self.addEventListener('fetch', function (event) {
  var request = event.request;
  if (request.method !== 'GET') return;
  var url = new URL(request.url);
  if (url.origin !== self.location.origin) return;
  // The page's address may carry options (?seed=4): the page is the same file.
  var key = request.mode === 'navigate' ? new URL('./', self.location).href : url.origin + url.pathname;
  event.respondWith(caches.open(CACHE).then(function (cache) {
    return cache.match(key).then(function (hit) { return hit || fetch(request); });
  }));
});
