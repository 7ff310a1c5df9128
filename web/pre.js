// Runs in the program's JavaScript before main(): the data folder /data lives
// in the browser's IndexedDB. It is read in before main() starts and written
// back after every write of the game's files (Module.velumbraSyncData, called
// by WriteFileAtomic), one copy at a time, another one following when writes
// came in while it ran.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  // Environment the page asks for (the tests' VELUMBRA_SEED).
  var env = Module.velumbraEnv || {};
  for (var k in env) ENV[k] = String(env[k]);
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('velumbra-data');
  FS.syncfs(true, function (err) {
    if (err) Module.velumbraStorageFailed && Module.velumbraStorageFailed('read', err);
    removeRunDependency('velumbra-data');
  });
});

(function () {
  var running = false, again = false, failures = 0;
  Module.velumbraSyncs = 0;  // finished copies, for the page's tests
  Module.velumbraSyncData = function () {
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
          Module.velumbraStorageFailed && Module.velumbraStorageFailed('write', err);
        }
      } else {
        failures = 0;
        Module.velumbraSyncs++;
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
});
