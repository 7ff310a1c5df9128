#!/usr/bin/env node
// The Game frame in the browser build: Debian's chromium, headless, the
// browser test's phone screen (412x915 CSS pixels at 2 device pixels, touch)
// and WebGL on SwiftShader, the editor opened directly with N letters typed on
// the physical keyboard (one flower each), then frames counted for a while.
//
//   node bench/web_frame.js [SITE] [N...]      (default build/web/site, 94 1000)
//
// Prints per N: the frames a second, the CPU in the frame callback
// (velumbra.frameMs over velumbra.frames), the wasm memory and the page's
// JavaScript heap. make web first; playwright-core comes from tests/web.
// Measures, asserts nothing.
'use strict';
const path = require('path');
const { fork } = require('child_process');
const { chromium } = require(path.join(__dirname, '../tests/web/node_modules/playwright-core'));

const args = process.argv.slice(2);
const site = path.resolve(args[0] && !/^\d+$/.test(args[0]) ? args.shift() : path.join(__dirname, '../build/web/site'));
const counts = args.length ? args.map(Number) : [94, 1000];
const SAMPLE_MS = Number(process.env.SAMPLE_MS || 15000);

function serve() {
  return new Promise((resolve, reject) => {
    const child = fork(path.join(__dirname, '../web/serve.js'), [site, '0', '127.0.0.1'], { silent: true });
    child.on('message', (m) => resolve({ child, port: m.port }));
    child.on('exit', (code) => reject(new Error(`the server exited (${code})`)));
  });
}

// Nodes of every scene named `name` and active with all their ancestors.
function activeNamed(dump, name) {
  const out = [];
  const walk = (n, on) => {
    const active = on && n.active;
    if (active && n.name === name) out.push(n);
    for (const c of n.children || []) walk(c, active);
  };
  for (const s of dump.scenes || []) for (const r of s.nodes || []) walk(r, true);
  return out;
}

async function measure(browser, port, n) {
  const context = await browser.newContext({ viewport: { width: 412, height: 915 }, deviceScaleFactor: 2,
                                             isMobile: true, hasTouch: true });
  const page = await context.newPage();
  await page.goto(`http://127.0.0.1:${port}/?seed=7&ads=nofill&scene=Game`);
  await page.waitForFunction(() => window.velumbra && window.velumbra.times.logo, null, { timeout: 120000 });
  const dump = () => page.evaluate(() => window.velumbra.dump());
  const end = Date.now() + 120000;
  while (!activeNamed(await dump(), 'KeyShift').length) {
    if (Date.now() > end) throw new Error('no flower keyboard');
    await page.waitForTimeout(200);
  }
  // The walk-through of a first bouquet, when it opens, is skipped.
  for (let i = 0; i < 20; i++) {
    const skip = activeNamed(await dump(), 'skipBtn')[0];
    if (!skip) break;
    const [x, y, w, h] = skip.rect;
    const box = await page.locator('#canvas').boundingBox();
    await page.touchscreen.tap(box.x + (x + w / 2) * box.width / 1080, box.y + (y + h / 2) * box.height / 1920);
    await page.waitForTimeout(1000);
  }
  await page.locator('#canvas').focus();
  const letters = 'abcdefghijklmnopqrstuvwxyz';
  for (let i = 0; i < n; i++) await page.keyboard.press(letters[i % letters.length]);
  // Every key reached the game: the message holds n letters.
  const typed = async () => {
    const box = activeNamed(await dump(), 'textBox')[0];
    return !!(box && box.text && box.text.replace(/\s/g, '').length >= n);
  };
  const typedBy = Date.now() + 600000;
  while (!(await typed()) && Date.now() < typedBy) await page.waitForTimeout(500);
  const ok = await typed();
  await page.waitForTimeout(3000);  // the last flowers' entrance
  const a = await page.evaluate(() => ({ f: window.velumbra.frames(), ms: window.velumbra.frameMs(), t: performance.now() }));
  await page.waitForTimeout(SAMPLE_MS);
  const b = await page.evaluate(() => ({
    f: window.velumbra.frames(), ms: window.velumbra.frameMs(), t: performance.now(),
    wasm: window.Module.HEAPU8.buffer.byteLength,
    heap: performance.memory ? performance.memory.usedJSHeapSize : 0,
  }));
  const frames = b.f - a.f;
  console.log(`${n} flowers${ok ? '' : ' (the message did not show every letter)'}: ` +
              `${(frames * 1000 / (b.t - a.t)).toFixed(1)} frames a second, ` +
              `${((b.ms - a.ms) / frames).toFixed(1)} ms CPU in the frame callback, ` +
              `wasm memory ${(b.wasm / 1048576).toFixed(0)} MiB, JavaScript heap ${(b.heap / 1048576).toFixed(0)} MiB`);
  await context.close();
}

(async () => {
  const { child, port } = await serve();
  const browser = await chromium.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: true,
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--enable-precise-memory-info'],
  });
  try {
    for (const n of counts) await measure(browser, port, n);
  } finally {
    await browser.close();
    child.kill();
  }
})().catch((e) => { console.error(e); process.exit(1); });
