#!/usr/bin/env node
// The browser build in a real browser: Debian's chromium, headless, with a
// phone's screen (412x915 CSS pixels, 2 device pixels each, touch), driven by
// playwright-core.
//
//   node browser-test.js SITE [VELUMBRA]
//
// SITE is build/web/site; VELUMBRA the desktop program (default
// build/release/app/velumbra beside it) that renders the reference bouquet.
//
// 1. First visit: the progress bar shows, then Logo, the language page
//    (a continent, Select after its hold), the introduction, Home.
// 2. Play, "Hi" typed by tapping the flower keys (Shift, H, i), found in
//    the game's own scene dump, Done, Save: the album's PNG is 1080x1920,
//    offered as a download (the same bytes), and matches `velumbra render
//    --text Hi` of the same seed within the tolerance below.
// 2b. The browser refuses the copy to IndexedDB (a put refused for the quota,
//    a transaction aborted at its commit): Save again shows the game's
//    failure notice ("Failed to save texture", found in the scene dump); once
//    copies are taken again the next one keeps every file of the data folder,
//    the refused pictures included.
// 3. Reload: the visit goes straight to Home (the data folder was kept in
//    IndexedDB), the saved pictures are still in the album.
// 3b. A visit whose IndexedDB refuses reads: the failure notice, the stored
//    copy left as it is; the next visit finds everything.
// 4. Offline (the service worker's copy): the page still starts.
// 5. The editor opened directly (as `velumbra render` starts), with the same
//    seed: "Hi", Done, Save matches the desktop's render of it. The tab is
//    left as soon as the picture is offered.
// 6. The editor opened again starts with an empty stage and message (the
//    saved bouquet's draft was cleared, in IndexedDB too). Two fingers
//    (touch events with two touches) pinch a placed flower: the dump shows
//    it twice as big; one undo takes the pinch back.
// Any error on the page's console, or an uncaught page error, fails the test.
// Waits are on conditions (the dump, the page's hooks), never on frame counts.
'use strict';
const { chromium } = require('playwright-core');
const { fork, spawnSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');

const site = path.resolve(process.argv[2] || path.join(__dirname, '../../build/web/site'));
const velumbra = path.resolve(process.argv[3] || path.join(site, '../../release/app/velumbra'));
const SEED = '7';
// Saved and rendered pictures come from two GL stacks (WebGL on SwiftShader,
// desktop GL on Mesa): they may differ by rounding of blended edges, not by
// content (a different flower, tilt or letter gives about 1.4 and 2.5%).
const TOLERANCE = { meanAbs: 0.25, farShare: 0.001, far: 32 };  // measured: 0.010 and 0%

const started = Date.now();
let failures = 0;
let passes = 0;
function check(ok, what) {
  if (ok) { passes++; console.log(`ok: ${what}`); } else { failures++; console.log(`FAIL: ${what}`); }
  return ok;
}
let currentPage = null;  // for a screenshot when something fails
function fatal(what) {
  console.log(`FAIL: ${what}`);
  failures++;
  throw new Error(what);
}

// --- the scene dump -------------------------------------------------------

// Nodes of every scene, depth first, with their path and whether they and
// every ancestor are active.
function nodes(dump) {
  const out = [];
  const walk = (n, p, active) => {
    const here = `${p}/${n.name}`;
    const on = active && n.active;
    out.push({ path: here, node: n, active: on });
    for (const c of n.children || []) walk(c, here, on);
  };
  for (const s of dump.scenes || []) for (const r of s.nodes || []) walk(r, '', true);
  return out;
}
const find = (dump, name) => nodes(dump).find((e) => e.active && e.node.name === name);

async function dumpOf(page) { return page.evaluate(() => window.velumbra.dump()); }

async function waitFor(page, what, predicate, timeoutMs = 60000) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const d = await dumpOf(page);
    const r = predicate(d);
    if (r) return r;
    if (Date.now() > end) fatal(`timed out waiting for ${what}`);
    await page.waitForTimeout(100);
  }
}
// The dump once `predicate` holds, or null after timeoutMs (not a failure).
async function poll(page, predicate, timeoutMs) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const d = await dumpOf(page);
    if (predicate(d)) return d;
    if (Date.now() > end) return null;
    await page.waitForTimeout(100);
  }
}
const waitNode = (page, name, timeoutMs) => waitFor(page, `${name} to be active`, (d) => find(d, name), timeoutMs);

// Taps the centre of a node: its rectangle (screen pixels of the 1080x1920
// screen) mapped onto the canvas.
async function tapNode(page, name, timeoutMs) {
  const e = await waitNode(page, name, timeoutMs);
  const [x, y, w, h] = e.node.rect;
  const box = await page.locator('#canvas').boundingBox();
  const cx = box.x + (x + w / 2) * (box.width / 1080);
  const cy = box.y + (y + h / 2) * (box.height / 1920);
  await page.touchscreen.tap(cx, cy);
  return e;
}

// Taps `name` until `next` is active: a tap during a screen's entrance is
// not taken, so it is given again (while `name` is still there) every few seconds.
async function tapUntil(page, name, next, timeoutMs = 60000) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    if (find(await dumpOf(page), name)) await tapNode(page, name);
    if (await poll(page, (d) => find(d, next), 4000)) return;
    if (Date.now() > end) fatal(`tapping ${name} did not bring ${next}`);
  }
}

// The walk-through of a first bouquet, when it comes up, skipped.
async function skipWalkThrough(page) {
  if (!(await poll(page, (d) => find(d, 'skipBtn'), 8000))) return;
  const end = Date.now() + 60000;
  while (find(await dumpOf(page), 'skipBtn')) {
    if (Date.now() > end) fatal('Skip did not close the walk-through');
    await tapNode(page, 'skipBtn');
    await poll(page, (d) => !find(d, 'skipBtn'), 4000);
  }
}

// Until the game has run a whole frame after now (what was sent before is seen).
async function nextFrame(page) {
  const n = await page.evaluate(() => window.velumbra.frames());
  await page.waitForFunction((m) => window.velumbra.frames() > m + 1, n, { timeout: 30000 });
}

// The flower the gizmo frames (the one typed last), when there is one: its dump entry.
function stageFlower(d) {
  const all = nodes(d);
  const frame = all.find((e) => e.active && e.node.name === 'objectCanvas' && e.node.rect);
  if (!frame) return null;
  const off = (r) => r.reduce((sum, v, i) => sum + Math.abs(v - frame.node.rect[i]), 0);
  return all.find((e) => e.active && /\/spawnPos\/Flower$/.test(e.path) && e.node.rect && off(e.node.rect) < 2) || null;
}

// Two fingers about the flower's centre, `from` CSS px apart, spread to `to`
// on a level line, sent as the browser's touch events (both in one touch
// list, as a phone sends them). A frame passes after each step.
async function pinchFlower(page, cdp, flower, from, to) {
  const [x, y, w, h] = flower.node.rect;
  const box = await page.locator('#canvas').boundingBox();
  const cx = box.x + (x + w / 2) * (box.width / 1080);
  const cy = box.y + (y + h / 2) * (box.height / 1920);
  const fingers = (d) => [{ x: cx - d / 2, y: cy, id: 0 }, { x: cx + d / 2, y: cy, id: 1 }];
  const send = (type, touchPoints) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints });
  await send('touchStart', fingers(from).slice(0, 1));
  await nextFrame(page);
  await send('touchStart', fingers(from));
  await nextFrame(page);
  for (let i = 1; i <= 4; i++) {
    await send('touchMove', fingers(from + ((to - from) * i) / 4));
    await nextFrame(page);
  }
  await send('touchEnd', []);  // both lift (a touch end names no points)
  await nextFrame(page);
}

// In the editor: "Hi" typed on the flower keys (Shift, H, back to small
// letters, i), Done, Save. The walk-through of a first bouquet is skipped.
// With `leave`, the player leaves the tab as soon as the page offers the
// picture (the page is hidden on the next task, before the game's next frame).
// Returns the album's new picture: {path, bytes, picture}.
async function typeHiAndSave(page, leave = false) {
  const before = await page.evaluate(() => window.velumbra.pictures.length);
  await skipWalkThrough(page);
  await tapUntil(page, 'KeyShift', 'KeyUnshift');
  await tapNode(page, 'KeyButton_H');
  // A shift may last for one letter or stay: back to small letters for the i.
  if (!(await poll(page, (d) => find(d, 'KeyShift'), 3000))) await tapNode(page, 'KeyUnshift');
  await waitNode(page, 'KeyShift');
  await tapNode(page, 'KeyButton_I');
  await tapUntil(page, 'doneBtn', 'saveBtn');
  if (leave) await page.evaluate(leaveWhenSaved);
  await tapNode(page, 'saveBtn');
  const saved = await page.waitForFunction((n) => window.velumbra.pictures[n], before, { timeout: 60000 })
    .then((h) => h.jsonValue());
  console.log(`  saved ${saved}`);
  const bytes = Buffer.from(await page.evaluate((p) => new Promise((resolve) => {
    const reader = new FileReader();
    reader.onload = () => resolve(reader.result.split(',')[1]);
    reader.readAsDataURL(new Blob([window.Module.FS.readFile(p)]));
  }), saved), 'base64');
  return { path: saved, bytes, picture: decodePng(bytes) };
}

// The tab hidden (as a player switching away) on the task after the page is
// next told of a saved picture: from the telling on, as in a hidden tab, no
// animation frame runs (so no further game frame), while tasks and IndexedDB go on.
// `velumbraHiddenAt` holds the finished copies to IndexedDB at that moment.
function leaveWhenSaved() {
  const told = window.Module.velumbraPictureSaved;
  window.Module.velumbraPictureSaved = function (path) {
    window.Module.velumbraPictureSaved = told;
    told(path);
    window.requestAnimationFrame = () => 0;
    setTimeout(() => {
      window.velumbraHiddenAt = window.velumbra.syncs();
      Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    }, 0);
  };
}

// --- pictures --------------------------------------------------------------

// {width, height, channels, data} of an 8-bit RGB/RGBA, non-interlaced PNG.
function decodePng(buf) {
  if (buf.subarray(0, 8).toString('hex') !== '89504e470d0a1a0a') throw new Error('not a PNG');
  let pos = 8, header = null;
  const idat = [];
  while (pos < buf.length) {
    const len = buf.readUInt32BE(pos);
    const type = buf.toString('latin1', pos + 4, pos + 8);
    const body = buf.subarray(pos + 8, pos + 8 + len);
    if (type === 'IHDR') header = body;
    else if (type === 'IDAT') idat.push(body);
    pos += 12 + len;
  }
  const width = header.readUInt32BE(0), height = header.readUInt32BE(4);
  const depth = header[8], colour = header[9], interlace = header[12];
  if (depth !== 8 || (colour !== 2 && colour !== 6) || interlace) throw new Error('unexpected PNG format');
  const ch = colour === 2 ? 3 : 4, stride = width * ch;
  const raw = zlib.inflateSync(Buffer.concat(idat));
  const data = Buffer.alloc(stride * height);
  for (let y = 0; y < height; y++) {
    const f = raw[y * (stride + 1)];
    const src = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    const out = data.subarray(y * stride, (y + 1) * stride);
    const up = y ? data.subarray((y - 1) * stride, y * stride) : Buffer.alloc(stride);
    for (let i = 0; i < stride; i++) {
      const a = i >= ch ? out[i - ch] : 0, b = up[i], c = i >= ch ? up[i - ch] : 0;
      let v = src[i];
      if (f === 1) v += a;
      else if (f === 2) v += b;
      else if (f === 3) v += (a + b) >> 1;
      else if (f === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      out[i] = v & 255;
    }
  }
  return { width, height, channels: ch, data };
}

// Mean absolute difference of the colour channels (0..255) and the share of
// pixels with a channel more than `far` apart.
function compare(a, b, far) {
  let sum = 0, farCount = 0;
  const n = a.width * a.height;
  for (let i = 0; i < n; i++) {
    let worst = 0;
    for (let c = 0; c < 3; c++) {
      const d = Math.abs(a.data[i * a.channels + c] - b.data[i * b.channels + c]);
      sum += d;
      if (d > worst) worst = d;
    }
    if (worst > far) farCount++;
  }
  return { meanAbs: sum / (n * 3), farShare: farCount / n };
}

// --- a refused copy to IndexedDB ---------------------------------------------

// The data folder in memory against its copy in IndexedDB (IDBFS's database
// "/data"): the paths of files missing there or with other bytes.
async function unkeptFiles(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    setTimeout(() => reject(new Error('IndexedDB did not answer the comparison within 30 s')), 30000);
    const FS = window.Module.FS;
    const files = [];
    const walk = (dir) => {
      for (const name of FS.readdir(dir)) {
        if (name === '.' || name === '..') continue;
        const p = `${dir}/${name}`;
        if (FS.isDir(FS.stat(p).mode)) walk(p);
        else files.push(p);
      }
    };
    walk('/data');
    const open = indexedDB.open('/data');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const store = open.result.transaction('FILE_DATA').objectStore('FILE_DATA');
      const missing = [];
      let left = files.length;
      if (!left) resolve(missing);
      for (const p of files) {
        const get = store.get(p);
        get.onsuccess = () => {
          // The game may have renamed or removed the file since the walk (a
          // temporary finished, say): a file no longer in memory is not missed.
          let mine = null;
          try { mine = FS.readFile(p); } catch (e) { /* gone from memory */ }
          const c = get.result && get.result.contents;
          // IDBFS keeps the bytes as an Int8Array: compared as unsigned bytes.
          const kept = c && new Uint8Array(c.buffer, c.byteOffset, c.length);
          if (mine && (!kept || kept.length !== mine.length || kept.some((b, i) => b !== mine[i]))) missing.push(p);
          if (--left === 0) { open.result.close(); resolve(missing); }
        };
        get.onerror = () => reject(get.error);
      }
    };
  }));
}

// The game's notice, as the scene dump shows it: its text while it is up.
const noticeText = (d) => {
  const e = nodes(d).find((n) => n.active && n.node.name === 'txt_Notify');
  return e ? e.node.text : null;
};

// How the browser refuses the copy, made from the page: a put that throws
// QuotaExceededError, or a transaction the browser aborts when it commits
// (where a full quota is found; IDBFS's own copy never called back then).
const REFUSALS = [
  { name: 'aborted at commit', mode: 'commit', reason: /IndexedDB transaction aborted|AbortError/ },
  { name: 'QuotaExceededError on put', mode: 'throw', reason: /QuotaExceededError/ },
];
async function refuseStorage(page, mode) {
  await page.evaluate((m) => {
    const proto = IDBObjectStore.prototype;
    if (!proto.velumbraPut) proto.velumbraPut = proto.put;
    if (!m) { proto.put = proto.velumbraPut; return; }
    proto.put = function (value, key) {
      if (m === 'throw') throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
      const transaction = this.transaction;
      const request = this.velumbraPut(value, key);
      request.addEventListener('success', () => { try { transaction.abort(); } catch (e) { /* done already */ } });
      return request;
    };
  }, mode);
}

// On the result screen, after a save, for each way of refusing: Save again
// while the copy is refused shows the game's failure notice (the scene dump)
// and keeps the picture in memory; once the browser takes copies again the
// page is hidden (the game saves, the copy runs) and every file of the data
// folder is in IndexedDB. `consoleLines` collects the page's console.
// Returns the pictures saved while the copy was refused.
async function storageRefusal(page, consoleLines) {
  const refused = [];
  const setVisibility = (state) => page.evaluate((v) => {
    Object.defineProperty(document, 'visibilityState', { value: v, configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, state);
  for (const refusal of REFUSALS) {
    const logged = consoleLines.length;
    await refuseStorage(page, refusal.mode);
    const before = await page.evaluate(() => window.velumbra.pictures.length);
    await tapNode(page, 'saveBtn');
    const picture = await page.waitForFunction((n) => window.velumbra.pictures[n], before, { timeout: 60000 })
      .then((h) => h.jsonValue());
    refused.push(picture);
    // Polled often: the notice is up for a second of the game's time.
    let shown = false;
    for (const end = Date.now() + 60000; !shown && Date.now() < end;) {
      shown = noticeText(await dumpOf(page)) === 'Failed to save texture';
      if (!shown) await page.waitForTimeout(20);
    }
    const lines = consoleLines.slice(logged);
    check(shown, `${refusal.name}: the game's failure notice "Failed to save texture" shows`);
    check(lines.some((l) => l.includes('[DATA] The browser did not keep the saved data') && refusal.reason.test(l)),
          `${refusal.name}: the game logs the refusal with the browser's reason`);
    check((await unkeptFiles(page)).includes(picture) &&
          await page.evaluate((p) => window.Module.FS.stat(p).size > 0, picture),
          `${refusal.name}: the picture is kept in memory, not in IndexedDB yet`);

    await refuseStorage(page, null);
    const syncs = await page.evaluate(() => window.velumbra.syncs());
    await setVisibility('hidden');
    await page.waitForFunction((n) => window.velumbra.syncs() > n && !window.velumbra.syncPending(), syncs,
                               { timeout: 30000 });
    // The game is paused while hidden; what its last writes start may still be copying.
    let unkept = await unkeptFiles(page);
    for (const end = Date.now() + 30000; unkept.length && Date.now() < end; unkept = await unkeptFiles(page))
      await page.waitForTimeout(200);
    await setVisibility('visible');
    check(unkept.length === 0,
          `${refusal.name}: the next copy keeps every file of the data folder${unkept.length ? ' (not: ' + unkept.join(', ') + ')' : ''}`);
    check(consoleLines.slice(logged).some((l) => l.includes('[DATA] The browser keeps the saved data again')),
          `${refusal.name}: the game is told the copy is kept again`);
  }
  return refused;
}

// IndexedDB's copy as it stands: path -> "timestamp:size" of every entry
// (read with a cursor, which the unreadable visit below leaves working).
async function storedEntries(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const open = indexedDB.open('/data');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const out = {};
      const cursor = open.result.transaction('FILE_DATA').objectStore('FILE_DATA').openCursor();
      cursor.onsuccess = () => {
        const c = cursor.result;
        if (!c) { open.result.close(); resolve(out); return; }
        out[c.key] = `${c.value.timestamp.getTime()}:${c.value.contents ? c.value.contents.length : 'folder'}`;
        c.continue();
      };
      cursor.onerror = () => reject(cursor.error);
    };
  }));
}

// A visit whose data folder cannot be read in (IndexedDB refuses its reads):
// the game shows its failure notice and starts on an empty folder, and what
// IndexedDB holds is not written over, however the game writes; the next
// visit that can read finds it all (Home at once, `pictures` in the album).
async function unreadableStorage(page, context, pictures) {
  await context.addInitScript(() => {
    if (sessionStorage.getItem('velumbraRefuseRead') !== '1') return;
    IDBObjectStore.prototype.get = function () { throw new DOMException('The data could not be read.', 'UnknownError'); };
  });
  await page.evaluate(() => sessionStorage.setItem('velumbraRefuseRead', '1'));
  await page.reload();
  await page.waitForFunction(() => window.velumbra && window.velumbra.times.logo, null, { timeout: 120000 });
  let shown = false;
  for (const end = Date.now() + 60000; !shown && Date.now() < end;) {
    shown = noticeText(await dumpOf(page)) === 'Failed to save texture';
    if (!shown) await page.waitForTimeout(20);
  }
  check(shown, 'an unreadable data folder: the game\'s failure notice shows at the start');
  // What IndexedDB holds is read once this visit has started: the visit before
  // it writes its last files as it is left (the pause of a hidden page), so a
  // copy read before the reload would miss them.
  const before = await storedEntries(page);
  // The game writes its files (the launch count, its settings) and, hidden, saves.
  await page.waitForFunction(() => { try { return window.Module.FS.stat('/data/preferences.json').size > 0; } catch (e) { return false; } },
                             null, { timeout: 60000 });
  await page.evaluate(() => {
    Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  });
  await page.waitForFunction(() => !window.velumbra.syncPending(), null, { timeout: 30000 });
  const after = await storedEntries(page);
  const changed = [...new Set([...Object.keys(before), ...Object.keys(after)])]
    .filter((k) => before[k] !== after[k]).map((k) => `${k}: ${before[k]} -> ${after[k]}`);
  check(changed.length === 0,
        `an unreadable data folder: IndexedDB is not written over (${Object.keys(before).length} entries kept)` +
        (changed.length ? ` (changed: ${changed.join('; ')})` : ''));

  await page.evaluate(() => sessionStorage.removeItem('velumbraRefuseRead'));
  await page.reload();
  await page.waitForFunction(() => window.velumbra && window.velumbra.times.logo, null, { timeout: 120000 });
  const first = await waitFor(page, 'Home or the language page', (d) => find(d, 'HomeFrame') || find(d, 'ContinentsFrame'));
  check(first.node.name === 'HomeFrame', 'the next visit that can read goes straight to Home');
  check(await page.evaluate((ps) => ps.every((p) => { try { return window.Module.FS.stat(p).size > 0; } catch (e) { return false; } }),
                            pictures),
        'the next visit that can read has every saved picture');
}

// --- the run ---------------------------------------------------------------

function serve() {
  return new Promise((resolve, reject) => {
    const child = fork(path.join(__dirname, '../../web/serve.js'), [site, '0', '127.0.0.1'], { silent: true });
    child.on('message', (m) => resolve({ child, port: m.port }));
    child.on('exit', (code) => reject(new Error(`the server exited (${code})`)));
  });
}

async function main() {
  for (const f of ['index.html', 'velumbra.js', 'velumbra.wasm', 'velumbra.data', 'sw.js'])
    if (!fs.existsSync(path.join(site, f))) fatal(`${site}/${f} is missing (make web)`);
  if (!fs.existsSync(velumbra)) fatal(`no desktop program at ${velumbra} (make build)`);
  const { child, port } = await serve();
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'velumbra-web-'));
  const browser = await chromium.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
  });
  try {
    const context = await browser.newContext({
      viewport: { width: 412, height: 915 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true,
      acceptDownloads: true,
    });
    const page = await context.newPage();
    currentPage = page;
    const errors = [];
    const consoleLines = [];
    page.on('console', (m) => {
      consoleLines.push(m.text());
      if (m.type() === 'error') errors.push(m.text());
    });
    page.on('pageerror', (e) => errors.push(`page error: ${e.message}`));
    const url = `http://127.0.0.1:${port}/?seed=${SEED}&ads=nofill`;

    // 1. First visit.
    await page.goto(url);
    check(await page.locator('#loading').isVisible(), 'the progress bar shows before the game');
    await page.waitForFunction(() => window.velumbra && window.velumbra.times.logo, null, { timeout: 120000 });
    const times = await page.evaluate(() => window.velumbra.times);
    console.log(`  first visit: page script at ${times.page.toFixed(0)} ms, first frame (Logo) at ${times.logo.toFixed(0)} ms`);
    const box = await page.locator('#canvas').boundingBox();
    check(Math.abs(box.width / box.height - 9 / 16) < 0.01 && Math.abs(box.width - 412) < 1,
          `the canvas fills the portrait screen at 9:16 (${box.width}x${box.height} CSS px)`);
    const backing = await page.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height]);
    check(backing[0] >= Math.floor(box.width * 2) - 1, `the canvas draws at the screen's density (${backing[0]}x${backing[1]} pixels)`);
    await waitNode(page, 'ContinentsFrame', 60000);
    await tapNode(page, 'Continent_2');
    // The chosen continent leads on by itself, or shows Select after its hold time.
    const chosen = await waitFor(page, 'Select or the introduction',
                                 (d) => find(d, 'TutorialFrame') || find(d, 'btn_Select'), 120000);
    if (chosen.node.name === 'btn_Select') await tapUntil(page, 'btn_Select', 'TutorialFrame');
    await tapUntil(page, 'btn_Next', 'btn_Start');
    await tapUntil(page, 'btn_Start', 'HomeFrame');
    check(true, 'first visit: Logo, language, introduction, Home');

    // 2. Play, type "Hi", Done, Save.
    await waitNode(page, 'btn_Play');
    await tapUntil(page, 'btn_Play', 'KeyShift', 120000);
    const first = await typeHiAndSave(page);
    check(first.picture.width === 1080 && first.picture.height === 1920,
          `Save gives a 1080x1920 PNG (${first.picture.width}x${first.picture.height})`);
    const [download] = await Promise.all([page.waitForEvent('download'), page.locator('#toastButton').tap()]);
    const downloaded = fs.readFileSync(await download.path());
    check(downloaded.equals(first.bytes), `the saved picture is offered as a download (${download.suggestedFilename()})`);
    const saved = first.path;
    // 2b. The copy to IndexedDB refused, then kept again.
    const savedWhileRefused = await storageRefusal(page, consoleLines);
    // The player leaves the tab (the page is hidden: the game pauses and
    // saves, as a phone app sent to the background), then comes back to it
    // later: a reload, once the files have reached IndexedDB.
    const syncsBefore = await page.evaluate(() => window.velumbra.syncs());
    await page.evaluate(() => {
      Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    });
    await page.waitForFunction((n) => window.velumbra.syncs() > n && !window.velumbra.syncPending(), syncsBefore,
                               { timeout: 30000 });

    // 3. Reload: straight to Home, the picture still there.
    const seen = new Set();
    await page.reload();
    await page.waitForFunction(() => window.velumbra && window.velumbra.times.logo, null, { timeout: 120000 });
    await waitFor(page, 'Home after the reload', (d) => {
      for (const n of ['ContinentsFrame', 'TutorialFrame']) if (find(d, n)) seen.add(n);
      return find(d, 'HomeFrame');
    });
    check(seen.size === 0, `the second visit goes straight to Home${seen.size ? ' (it showed ' + [...seen].join(', ') + ')' : ''}`);
    check(await page.evaluate((p) => { try { return window.Module.FS.stat(p).size > 0; } catch (e) { return false; } }, saved),
          'the saved picture is still in the album after the reload');
    check(await page.evaluate((ps) => ps.every((p) => { try { return window.Module.FS.stat(p).size > 0; } catch (e) { return false; } }),
                              savedWhileRefused),
          'the pictures saved while the copy was refused are in the album after the reload');
    // 3b. A visit that cannot read the data folder in, then one that can.
    await unreadableStorage(page, context, [saved, ...savedWhileRefused]);

    // 4. Offline (the service worker's copy): the game starts. 5. Online
    // again, the editor opened directly with the seed `velumbra render` is
    // given saves the same bouquet as the desktop's render.
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(async () => {
      for (const n of await caches.keys()) if (await (await caches.open(n)).match('velumbra.data')) return true;
      return false;
    }, null, { timeout: 60000 });
    await context.setOffline(true);
    await page.goto(`${url}&scene=Game`);
    await page.waitForFunction(() => window.velumbra && window.velumbra.times.logo, null, { timeout: 120000 });
    await waitNode(page, 'KeyShift', 120000);
    check(true, 'offline, the page starts from the service worker (the game then asks for a connection)');
    await context.setOffline(false);
    await page.goto(`${url}&scene=Game`);
    await page.waitForFunction(() => window.velumbra && window.velumbra.times.logo, null, { timeout: 120000 });
    await waitNode(page, 'KeyShift', 120000);
    // The player leaves the tab right after Save: once the files have
    // reached IndexedDB, the next visit's editor starts fresh (step 6).
    const second = await typeHiAndSave(page, true);
    await page.waitForFunction(() => window.velumbraHiddenAt !== undefined &&
                                     window.velumbra.syncs() > window.velumbraHiddenAt && !window.velumbra.syncPending(),
                               null, { timeout: 30000 });
    const reference = path.join(work, 'render.png');
    const r = spawnSync(velumbra, ['render', '--text', 'Hi', '--out', reference, '--data-dir', path.join(work, 'data'),
                                   '--pictures-dir', path.join(work, 'pictures')],
                        { env: { ...process.env, VELUMBRA_SEED: SEED, SDL_VIDEODRIVER: 'offscreen', SDL_AUDIODRIVER: 'dummy' },
                          encoding: 'utf8', timeout: 240000 });
    if (r.status !== 0) fatal(`velumbra render exited with ${r.status}: ${(r.stderr || '').split('\n').slice(-3).join(' ')}`);
    const rendered = decodePng(fs.readFileSync(reference));
    const diff = compare(second.picture, rendered, TOLERANCE.far);
    check(rendered.width === 1080 && rendered.height === 1920 && diff.meanAbs <= TOLERANCE.meanAbs &&
          diff.farShare <= TOLERANCE.farShare,
          `the saved bouquet matches velumbra render (mean difference ${diff.meanAbs.toFixed(3)} of 255, ` +
          `${(diff.farShare * 100).toFixed(3)}% of pixels more than ${TOLERANCE.far} apart; at most ` +
          `${TOLERANCE.meanAbs} and ${TOLERANCE.farShare * 100}%)`);
    if (process.env.VELUMBRA_WEB_KEEP) {
      fs.writeFileSync(path.join(process.env.VELUMBRA_WEB_KEEP, 'saved.png'), second.bytes);
      fs.copyFileSync(reference, path.join(process.env.VELUMBRA_WEB_KEEP, 'render.png'));
    }

    // 6. Two fingers on a placed flower (the browser's touch events reach the
    // game as two pointers): spread to twice their distance, the flower is
    // twice as big on the stage; one undo takes the whole pinch back.
    await page.goto(`${url}&scene=Game`);
    await page.waitForFunction(() => window.velumbra && window.velumbra.times.logo, null, { timeout: 120000 });
    await waitNode(page, 'KeyShift', 120000);
    await nextFrame(page);  // a stored draft is applied at the end of the editor's first frame
    const flowers = (d) => nodes(d).filter((e) => e.active && /\/spawnPos\/Flower$/.test(e.path)).length;
    const fresh = await dumpOf(page);
    const message = find(fresh, 'textBox');
    check(message && message.node.text === '' && flowers(fresh) === 0,
          `after Save and a reload the editor starts with an empty stage and message ` +
          `(${flowers(fresh)} flowers, message ${JSON.stringify(message && message.node.text)})`);
    await skipWalkThrough(page);
    const before = flowers(await dumpOf(page));
    await tapNode(page, 'KeyButton_H');
    const placed = await waitFor(page, 'the typed flower on the stage', (d) => flowers(d) > before && stageFlower(d));
    const cdp = await context.newCDPSession(page);
    await pinchFlower(page, cdp, placed, 50, 100);
    const [, , w0, h0] = placed.node.rect;
    const near = (a, b) => Math.abs(a / b - 1) < 0.03;
    const grown = await poll(page, (d) => {
      const f = stageFlower(d);
      return f && near(f.node.rect[2], 2 * w0) && near(f.node.rect[3], 2 * h0);
    }, 30000);
    const after = stageFlower(grown || (await dumpOf(page)));
    check(grown, `a two-finger pinch to twice the spread makes the flower twice as big ` +
                 `(${w0.toFixed(0)}x${h0.toFixed(0)} -> ${after ? after.node.rect[2].toFixed(0) + 'x' + after.node.rect[3].toFixed(0) : 'none'} px)`);
    await tapNode(page, 'undoBtn');
    check(await poll(page, (d) => {
      const f = stageFlower(d);
      return f && near(f.node.rect[2], w0) && near(f.node.rect[3], h0);
    }, 30000), 'one undo takes the whole pinch back');

    check(errors.length === 0, `no error on the page's console${errors.length ? ':\n    ' + errors.slice(0, 10).join('\n    ') : ''}`);
  } catch (e) {
    // What the screen showed, for the failure's report.
    const shot = path.join(process.env.VELUMBRA_WEB_KEEP || os.tmpdir(), 'velumbra-web-failure.png');
    if (currentPage) await currentPage.screenshot({ path: shot }).then(() => console.log(`  screen at the failure: ${shot}`), () => {});
    throw e;
  } finally {
    await browser.close();
    child.kill();
    fs.rmSync(work, { recursive: true, force: true });
  }
}

main().catch((e) => {
  if (!/^timed out|missing|no desktop|render exited/.test(e.message)) console.log(`FAIL: ${e.stack || e}`);
  failures = Math.max(failures, 1);
}).finally(() => {
  console.log(`browser test: ${((Date.now() - started) / 1000).toFixed(1)} s`);
  console.log(`${passes} passed, ${failures} failed`);
  process.exit(failures ? 1 : 0);
});
