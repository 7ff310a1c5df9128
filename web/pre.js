// Runs in the program's JavaScript before main(): the data folder /data lives
// in the browser's IndexedDB. It is read in before main() starts and written
// back after every write of the game's files (Module.velumbraSyncData, called
// by WriteFileAtomic), one copy at a time, another one following when writes
// came in while it ran.
//
// A copy the browser refuses (its quota full, storage denied) is told to the
// game (velumbra_storage_report: the game shows its failure notice); the files
// stay in memory and go with the next copy that succeeds, which the game is
// told of too. A folder that could not be read in is never written back, so
// what IndexedDB holds is not replaced by an empty folder.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  // Environment the page asks for (the tests' VELUMBRA_SEED).
  var env = Module.velumbraEnv || {};
  for (var k in env) ENV[k] = String(env[k]);
  velumbraSafeReconcile();
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('velumbra-data');
  FS.syncfs(true, function (err) {
    if (err) {
      Module.velumbraReadFailed = true;
      velumbraStorage.report(false, velumbraStorage.describe(err), true);
    }
    removeRunDependency('velumbra-data');
  });
});

// IDBFS's own copy calls back with no error for a request that failed, and
// never for a transaction the browser aborts (a full quota is found when the
// transaction commits): the copy then reads as done, or never ends. This one
// is IDBFS's, with the browser's errors and aborts passed on, once.
function velumbraSafeReconcile() {
  function request(req, callback, value) {
    req.onsuccess = function () { callback(null, value ? req.result : undefined); };
    req.onerror = function (e) { callback(req.error || new Error('IndexedDB request failed')); e.preventDefault(); };
  }
  IDBFS.reconcile = function (src, dst, callback) {
    var create = [], remove = [];
    Object.keys(src.entries).forEach(function (key) {
      var e = src.entries[key], e2 = dst.entries[key];
      if (!e2 || e['timestamp'].getTime() != e2['timestamp'].getTime()) create.push(key);
    });
    Object.keys(dst.entries).forEach(function (key) { if (!src.entries[key]) remove.push(key); });
    if (!create.length && !remove.length) return callback(null);

    var settled = false;
    function done(err) {
      if (settled) return;
      settled = true;
      callback(err);
    }
    var transaction;
    try {
      var db = src.type === 'remote' ? src.db : dst.db;
      transaction = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
    } catch (e) {
      return done(e);
    }
    var store = transaction.objectStore(IDBFS.DB_STORE_NAME);
    function fail(err) {
      if (!err || settled) return;
      try { transaction.abort(); } catch (e) { /* already finished */ }
      done(err);
    }
    transaction.oncomplete = function () { done(null); };
    transaction.onabort = function () { done(transaction.error || new Error('IndexedDB transaction aborted')); };
    // Directories before the files inside them; files removed before their directories.
    create.sort().forEach(function (path) {
      try {
        if (dst.type === 'local') {
          request(store.get(path), function (err, entry) {
            if (err) return fail(err);
            IDBFS.storeLocalEntry(path, entry, fail);
          }, true);
        } else {
          IDBFS.loadLocalEntry(path, function (err, entry) {
            if (err) return fail(err);
            request(store.put(entry, path), fail);
          });
        }
      } catch (e) {
        fail(e);
      }
    });
    remove.sort().reverse().forEach(function (path) {
      try {
        if (dst.type === 'local') IDBFS.removeLocalEntry(path, fail);
        else request(store.delete(path), fail);
      } catch (e) {
        fail(e);
      }
    });
  };
}

// What the game is told of the copies: reports made before main() has set up
// the game wait for it (postRun).
var velumbraStorage = {
  ready: false,
  waiting: [],
  describe: function (err) {
    if (err && err.name && err.message) return err.name + ': ' + err.message;
    return String((err && (err.name || err.message)) || err);
  },
  report: function (kept, reason, reading) {
    if (!velumbraStorage.ready) return velumbraStorage.waiting.push([kept, reason, reading]);
    Module.ccall('velumbra_storage_report', null, ['number', 'number', 'string'],
                 [kept ? 1 : 0, reading ? 1 : 0, reason || '']);
  },
};

(function () {
  var running = false, again = false, failures = 0, refusing = false;
  Module.velumbraSyncs = 0;  // finished copies, for the page's tests
  Module.velumbraSyncData = function () {
    if (Module.velumbraReadFailed) return;  // kept in memory for this visit only
    if (running) { again = true; return; }
    running = true;
    FS.syncfs(false, function (err) {
      running = false;
      if (err) {
        // A file the game renamed or removed while the copy ran (a finished
        // temporary) fails that copy; the next one sees the folder as it is
        // now. Only copies failing again and again are the browser refusing.
        if (++failures < 3) again = true;
        else {
          failures = 0;
          refusing = true;
          velumbraStorage.report(false, velumbraStorage.describe(err));
        }
      } else {
        failures = 0;
        Module.velumbraSyncs++;
        if (refusing) velumbraStorage.report(true);
        refusing = false;
      }
      if (again) { again = false; Module.velumbraSyncData(); }
    });
  };
  Module.velumbraSyncPending = function () { return running || again; };
})();

// main() does not return in the browser: it unwinds to here with its stack
// handed back, though what it made stays in use (engine/automation/Application.cpp).
// From now on the stack starts below it.
Module.postRun = Module.postRun || [];
Module.postRun.push(function () {
  if (Module.velumbraStackBase) stackRestore(Module.velumbraStackBase);
  velumbraStorage.ready = true;
  velumbraStorage.waiting.splice(0).forEach(function (r) { velumbraStorage.report(r[0], r[1], r[2]); });
});
