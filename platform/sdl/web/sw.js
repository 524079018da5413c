// Keeps one build of the game for offline play. The build names its version and files here.
// Each version has a cache of its own, filled whole before it counts: a page is served all
// its files from one version, never a mix. A new version waits until no page of the old one
// is open (the next start of the game), then takes over and drops the old cache.
const kVersion = 'KG_VERSION';
const kFiles = ['KG_FILES'];
const kPrefix = 'kuis-gambar-';
const kCache = kPrefix + kVersion;

self.addEventListener('install', (event) => {
  // Revalidated against the server (cheap where the browser holds them already): never a
  // stale file from the browser's cache under a new version's name.
  event.waitUntil(caches.open(kCache).then((cache) =>
    cache.addAll(kFiles.map((f) => new Request(f, { cache: 'no-cache' })))));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((keys) => Promise.all(
    keys.filter((k) => k.startsWith(kPrefix) && k !== kCache).map((k) => caches.delete(k)))));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(kCache).then((cache) =>
    cache.match(request, { ignoreSearch: true }).then((hit) => hit || fetch(request))));
});
