// The save folder lives in the browser's IndexedDB: it is loaded before the game starts, and
// written back after every save. The store writes each new file beside the old one and renames
// it into place, so a rename into the folder is a finished save.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  var dir = '/save';
  FS.mkdir(dir);
  var failed = false;
  function fail(what, err) {
    console.warn('Kuis Gambar: ' + what + ':', err);
    if (!failed && Module['onStorageFailed']) Module['onStorageFailed']();
    failed = true;
  }
  var idb = null;
  try { idb = window.indexedDB; } catch (e) { /* blocked outright */ }
  if (!idb) {
    // The game plays on with its saves in memory for as long as the page is open.
    fail('this browser keeps no storage for the page', 'no IndexedDB');
    Module['savesPending'] = function () { return false; };
    return;
  }
  FS.mount(IDBFS, {}, dir);
  addRunDependency('kg-saves');
  // Read only once this tab holds the saves (the page lets one tab at a time play on them).
  var owned = Module['whenSavesOwned'] || function (then) { then(); };
  owned(function () {
    FS.syncfs(true, function (err) {
      if (err) fail('the saved progress could not be read', err);
      removeRunDependency('kg-saves');
    });
  });

  var syncing = false, again = false;
  function flush() {
    if (syncing) { again = true; return; }  // one more pass once this one is done
    syncing = true;
    FS.syncfs(false, function (err) {
      syncing = false;
      if (err) fail('the progress could not be stored', err);
      if (again) { again = false; flush(); }
    });
  }
  // True while a save is still on its way to IndexedDB.
  Module['savesPending'] = function () { return syncing || again; };

  var rename = FS.rename;
  FS.rename = function (from, to) {
    rename.call(FS, from, to);
    if (PATH.normalize(to).indexOf(dir + '/') === 0) flush();
  };
});
