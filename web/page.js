// The page around the game: the progress bar until the game's first frame,
// the canvas kept at 9:16 in the window at the screen's pixel density, sound
// unlocked by the first touch, the browser's back as the game's back key,
// saved pictures offered to the player, the service worker for offline play,
// and a few read-only hooks for the browser test (window.velumbra).
'use strict';
(function () {
  var canvas = document.getElementById('canvas');
  // SDL cancels every touch it takes; the browser makes a touch uncancelable
  // while its main thread is busy, and then only complains about the attempt.
  var preventDefault = Event.prototype.preventDefault;
  Event.prototype.preventDefault = function () { if (this.cancelable) preventDefault.call(this); };
  var loading = document.getElementById('loading');
  var bar = document.getElementById('bar');
  var status = document.getElementById('status');
  var times = { page: performance.now() };

  // The largest 9:16 box in the window, in CSS pixels (SDL makes the drawing
  // buffer devicePixelRatio times larger, so it stays sharp).
  function fit() {
    var vw = window.innerWidth, vh = window.innerHeight;
    var w = Math.min(vw, vh * 9 / 16);
    canvas.style.width = Math.floor(w) + 'px';
    canvas.style.height = Math.floor(w * 16 / 9) + 'px';
  }
  window.addEventListener('resize', fit);
  fit();

  function progress(fraction, text) {
    bar.style.width = Math.round(4 + 96 * Math.max(0, Math.min(1, fraction))) + '%';
    if (text) status.textContent = text;
  }

  var toast = document.getElementById('toast');
  var toastText = document.getElementById('toastText');
  var toastButton = document.getElementById('toastButton');
  var toastTimer = 0;
  function showToast(text, button, action) {
    toastText.textContent = text;
    toastButton.style.display = button ? '' : 'none';
    toastButton.textContent = button || '';
    toastButton.onclick = function () { toast.style.display = 'none'; action(); };
    toast.style.display = 'flex';
    clearTimeout(toastTimer);
    toastTimer = setTimeout(function () { toast.style.display = 'none'; }, 10000);
  }

  function offerPicture(path) {
    var name = path.split('/').pop();
    var file = new File([Module.FS.readFile(path)], name, { type: 'image/png' });
    var canShare = navigator.canShare && navigator.share && navigator.canShare({ files: [file] });
    showToast('Picture saved', canShare ? 'Share' : 'Download', function () {
      if (canShare) {
        navigator.share({ files: [file], title: 'Velumbra' }).catch(function () {});
        return;
      }
      var url = URL.createObjectURL(file);
      var a = document.createElement('a');
      a.href = url;
      a.download = name;
      document.body.appendChild(a);
      a.click();
      a.remove();
      setTimeout(function () { URL.revokeObjectURL(url); }, 5000);
    });
  }

  // The game's log (its terminal output): warnings and errors as warnings.
  function log(line) {
    if (/^\[(error|warning)\]/.test(line)) console.warn(line);
    else console.log(line);
  }

  var Module = window.Module = {
    canvas: canvas,
    print: log,
    printErr: log,
    // Emscripten reports the data file's download as "... (loaded/total)".
    // (The game's own log is text like a program's terminal output: its
    // error lines are warnings here; console errors are the page's faults.)
    setStatus: function (text) {
      var m = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || '');
      if (m) progress(0.05 + 0.9 * Number(m[1]) / Number(m[2]), 'Loading…');
    },
    monitorRunDependencies: function (left) {
      if (left === 0) progress(0.97, 'Starting…');
    },
    velumbraStarted: function () {
      times.started = performance.now();
      window.velumbra.started = true;
      progress(1);
      // The Logo scene is drawn by the first frame; the bar goes once it is on screen.
      requestAnimationFrame(function () {
        requestAnimationFrame(function () {
          times.logo = performance.now();
          loading.style.display = 'none';
          canvas.style.visibility = 'visible';
          canvas.focus();
        });
      });
    },
    velumbraPictureSaved: function (path) {
      velumbra.pictures.push(path);
      offerPicture(path);
    },
    velumbraSharePicture: function (path) { offerPicture(path); },
    onAbort: function (what) { console.error('velumbra: stopped (' + what + ')'); },
  };
  progress(0, 'Loading…');
  // ?seed=N repeats the game's random choices (the browser test compares a
  // saved bouquet with `velumbra render` of the same seed).
  var seed = /[?&]seed=(\d+)/.exec(location.search);
  if (seed) Module.velumbraEnv = { VELUMBRA_SEED: seed[1] };
  // ?ads=fill|nofill|fail: how the simulated ad requests end (as --ads).
  var ads = /[?&]ads=(fill|nofill|fail)\b/.exec(location.search);
  Module.arguments = ads ? ['--ads', ads[1]] : [];
  // ?scene=NAME: the first scene (as --scene; the test opens the editor directly).
  var scene = /[?&]scene=([A-Za-z]+)\b/.exec(location.search);
  if (scene) Module.arguments.push('--scene', scene[1]);

  // Sound: browsers start audio only after a gesture.
  function unlockAudio() {
    var sdl = Module.SDL2;
    var ctx = sdl && sdl.audioContext;
    if (ctx && ctx.state !== 'running') ctx.resume();
    if (ctx && ctx.state === 'running') {
      ['pointerdown', 'touchend', 'keydown'].forEach(function (t) { window.removeEventListener(t, unlockAudio, true); });
    }
  }
  ['pointerdown', 'touchend', 'keydown'].forEach(function (t) { window.addEventListener(t, unlockAudio, true); });

  // The back gesture or button: one history entry is always kept ahead, and
  // going back to it presses the game's back key (Escape).
  function key(type) {
    var e = new KeyboardEvent(type, { key: 'Escape', code: 'Escape', bubbles: true, cancelable: true });
    Object.defineProperty(e, 'keyCode', { get: function () { return 27; } });
    Object.defineProperty(e, 'which', { get: function () { return 27; } });
    window.dispatchEvent(e);
  }
  history.replaceState({ velumbra: 'base' }, '');
  history.pushState({ velumbra: 'game' }, '');
  window.addEventListener('popstate', function () {
    history.pushState({ velumbra: 'game' }, '');
    key('keydown');
    setTimeout(function () { key('keyup'); }, 50);
  });

  // Leaving the page (another app, the tab closed, a reload): the game pauses
  // and saves at once, since no frame runs while the page is hidden, and its
  // files go to IndexedDB; coming back resumes it.
  var hidden = false;
  function setHidden(now) {
    if (now === hidden || !Module.calledRun || !window.velumbra.started) return;
    hidden = now;
    Module.ccall('velumbra_page_hidden', null, ['number'], [now ? 1 : 0]);
    if (now && Module.velumbraSyncData) Module.velumbraSyncData();
  }
  document.addEventListener('visibilitychange', function () { setHidden(document.visibilityState === 'hidden'); });
  window.addEventListener('pagehide', function () { setHidden(true); });
  window.addEventListener('beforeunload', function () { setHidden(true); });
  window.addEventListener('pageshow', function () { if (document.visibilityState === 'visible') setHidden(false); });

  if ('serviceWorker' in navigator && (location.protocol === 'https:' || location.hostname === 'localhost' ||
                                       location.hostname === '127.0.0.1')) {
    navigator.serviceWorker.register('sw.js').catch(function (e) { console.warn('velumbra: no offline copy (' + e + ')'); });
  }
  if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(function () {});

  // For tests: timings, the running scene's dump, the saved pictures.
  var velumbra = window.velumbra = {
    build: '@BUILD_ID@',
    times: times,
    pictures: [],
    dump: function () { return JSON.parse(Module.ccall('velumbra_scene_dump', 'string', [], [])); },
    frames: function () { return Module.ccall('velumbra_frames', 'number', [], []); },
    frameMs: function () { return Module.ccall('velumbra_frame_ms', 'number', [], []); },
    syncs: function () { return Module.velumbraSyncs || 0; },
    syncPending: function () { return !!(Module.velumbraSyncPending && Module.velumbraSyncPending()); },
  };
})();
