// The offline copy: every file of the site is kept in a cache named after
// this build; a visit is served from it (the network only for what it lacks),
// and a new build's worker replaces the old cache.
'use strict';
var CACHE = 'velumbra-@BUILD_ID@';
var FILES = ['./', 'index.html', 'page.js', 'velumbra.js', 'velumbra.wasm', 'velumbra.worker.js',
             'velumbra.data', 'manifest.webmanifest', 'icon.png'];

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(CACHE).then(function (cache) { return cache.addAll(FILES); })
                    .then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (n) { return n.indexOf('velumbra-') === 0 && n !== CACHE; })
                            .map(function (n) { return caches.delete(n); }));
  }).then(function () { return self.clients.claim(); }));
});

// The program uses threads, which need a cross-origin isolated page: the
// answers carry the two headers even when a host (or the cache) left them out.
function isolated(response) {
  if (!response || response.status === 0 || response.type === 'opaque') return response;
  var headers = new Headers(response.headers);
  headers.set('Cross-Origin-Opener-Policy', 'same-origin');
  headers.set('Cross-Origin-Embedder-Policy', 'require-corp');
  return new Response(response.body, { status: response.status, statusText: response.statusText, headers: headers });
}

self.addEventListener('fetch', function (event) {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(CACHE).then(function (cache) {
    return cache.match(event.request, { ignoreSearch: true }).then(function (hit) {
      return hit || fetch(event.request);
    });
  }).then(isolated));
});
