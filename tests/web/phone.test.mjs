// The web build played as a phone user plays it: headless Chromium with touch
// emulation opens the served page, waits for the title, taps Play, taps when
// a falling pen reaches the hand, lets a pen drop to end the game and reads
// the result; after a reload the best count is still there. The same game on
// a tablet's screen. Screenshots and figures go to the output folder.
//
//   node --test tests/web/phone.test.mjs
//   PENCATCH_WEB_DIR    the built page (default build/web)
//   PENCATCH_WEB_OUT    screenshots and figures (default build/web-test)
//   CHROMIUM            the browser (default /usr/bin/chromium)
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { serveFolder } from './serve.mjs';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const webDir = process.env.PENCATCH_WEB_DIR || path.join(repo, 'build/web');
const outDir = process.env.PENCATCH_WEB_OUT || path.join(repo, 'build/web-test');
const chromiumPath = process.env.CHROMIUM || '/usr/bin/chromium';

// The game's portrait design size, which its cameras fit into the screen.
const DESIGN = { width: 750, height: 1334 };
// Places on the design, as fractions of it: the Play button, the box in front
// of the open hand's palm that a falling pen passes, the result's button.
const PLAY = { x: 0.5, y: 0.83 };
const PALM = { x: 0.5, y: 0.625 };
const RESULT_BUTTON = { x: 0.5, y: 0.68 };
// The title's option button, and in its dialog the music switch and OK.
const OPTION = { x: 0.9, y: 0.058 };
const MUSIC_SWITCH = { x: 0.713, y: 0.388 };
const OPTION_OK = { x: 0.5, y: 0.65 };
const LANGUAGE_BUTTON = { x: 0.713, y: 0.5825 };
const CATCHES = 3;

const devices = {
  phone: { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
  tablet: { viewport: { width: 820, height: 1180 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
};

let server, browser;
const figures = {};

before(async () => {
  for (const f of ['index.html', 'index.js', 'index.wasm', 'index.data'])
    assert.ok(fs.existsSync(path.join(webDir, f)), `${webDir}/${f} is missing: build it with scripts/web.sh --no-serve`);
  assert.ok(fs.existsSync(chromiumPath), `no browser at ${chromiumPath} (scripts/setup.sh installs chromium)`);
  fs.mkdirSync(outDir, { recursive: true });
  server = await serveFolder(webDir);
  browser = await chromium.launch({
    executablePath: chromiumPath,
    // WebGL 2 on the CPU, as on a machine with no graphics card.
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-sandbox', '--autoplay-policy=user-gesture-required'],
  });
});

after(async () => {
  await browser?.close();
  await server?.close();
  if (Object.keys(figures).length) fs.writeFileSync(path.join(outDir, 'figures.json'), JSON.stringify(figures, null, 2) + '\n');
});

// A design point (fractions from the top left) in CSS pixels of the page:
// the cameras scale the design to fit and centre it.
function toPage(device, p) {
  const { width, height } = device.viewport;
  const scale = Math.min(width / DESIGN.width, height / DESIGN.height);
  return {
    x: width / 2 + (p.x - 0.5) * DESIGN.width * scale,
    y: height / 2 + (p.y - 0.5) * DESIGN.height * scale,
  };
}

// Watches a small box of the drawn frame, in the page, right after each frame
// (the drawing buffer is read before the browser shows it). After a
// reference is taken, `seen` turns true once the box looks different from it
// (want 'changed') or like it again for a few frames (want 'same'); with want
// 'still' once the box has not changed from one frame to the next for a
// dozen frames (a fade or a dialog's opening is over).
function installWatcher() {
  const raf = window.requestAnimationFrame.bind(window);
  const w = (window.pencatchWatch = { grab: false, grabbed: null, box: null, reference: null, takeReference: false, want: 'changed', seen: false, sameFor: 0, previous: null, frameMs: [] });
  const differingFrom = (px, ref) => {
    let differing = 0;
    for (let i = 0; i < px.length; i += 4) {
      const d = Math.abs(px[i] - ref[i]) + Math.abs(px[i + 1] - ref[i + 1]) + Math.abs(px[i + 2] - ref[i + 2]);
      if (d > 60) differing++;
    }
    return differing;
  };
  window.requestAnimationFrame = (callback) =>
    raf((t) => {
      const start = performance.now();
      callback(t);
      const gl = window.GLctx;
      // A whole frame kept once when asked for (the title's layout check).
      if (w.grab && gl) {
        const { drawingBufferWidth: W, drawingBufferHeight: H } = gl;
        const all = new Uint8Array(W * H * 4);
        gl.readPixels(0, 0, W, H, gl.RGBA, gl.UNSIGNED_BYTE, all);
        w.grabbed = { W, H, px: all };
        w.grab = false;
      }
      if (!w.box || !gl) return;
      const px = new Uint8Array(w.box.w * w.box.h * 4);
      // Reading pixels waits for the GPU (here the CPU's swiftshader) to finish
      // the frame: the time to here is the whole frame, drawing included.
      gl.readPixels(w.box.x, w.box.y, w.box.w, w.box.h, gl.RGBA, gl.UNSIGNED_BYTE, px);
      if (w.frameMs.length < 100000) w.frameMs.push(performance.now() - start);
      const previous = w.previous;
      w.previous = px;
      if (w.takeReference) {
        w.reference = px;
        w.takeReference = false;
        return;
      }
      if (w.seen) return;
      if (w.want === 'still') {
        if (previous && previous.length === px.length) w.seen = (w.sameFor = differingFrom(px, previous) <= 2 ? w.sameFor + 1 : 0) >= 12;
        return;
      }
      if (!w.reference) return;
      const differing = differingFrom(px, w.reference);
      if (w.want === 'changed') w.seen = differing > 8;
      else w.seen = (w.sameFor = differing <= 2 ? w.sameFor + 1 : 0) >= 5;
    });
}

const audioState = (page) =>
  page.evaluate(() => (window.AL && AL.currentCtx ? AL.currentCtx.audioCtx.state : 'no OpenAL context'));

async function waitForPalm(page, want, timeout) {
  await page.evaluate((x) => Object.assign(pencatchWatch, { want: x, seen: false, sameFor: 0 }), want);
  await page.waitForFunction(() => pencatchWatch.seen, null, { polling: 'raf', timeout });
}

// Waits, polling from here, until `done()` (which may be async) holds; the
// failure names `what`.
async function waitUntil(page, done, timeout, what) {
  const until = Date.now() + timeout;
  while (!(await done())) {
    assert.ok(Date.now() < until, `${typeof what === 'function' ? what() : what} within ${timeout} ms`);
    await page.waitForTimeout(20);
  }
}

// Taps a design point until the game shows it took the tap (`done()`): a
// busy machine may still be fading the screen in, or opening a dialog, when
// the first tap comes, and the game rightly ignores it. Each tap is given a
// few seconds to show before the next.
async function tapUntil(page, device, p, done, what, { tries = 6, each = 4000 } = {}) {
  const at = toPage(device, p);
  for (let tap = 1; ; tap++) {
    await page.touchscreen.tap(at.x, at.y);
    const until = Date.now() + each;
    while (!(await done()) && Date.now() < until) await page.waitForTimeout(20);
    if (await done()) {
      // A note of how often the game was not ready for the first tap.
      if (tap > 1) console.log(`web test: the tap at (${p.x}, ${p.y}) of the design was taken at try ${tap}`);
      return;
    }
    assert.ok(tap < tries, `${typeof what === 'function' ? what() : what} after ${tap} taps`);
  }
}

// Play on the title, tapped until the game starts.
async function tapPlay(page, device, log, from = 0) {
  await tapUntil(page, device, PLAY, () => hasLine(log.slice(from), 'スタート:Level_'),
    () => `no "スタート:Level_" line; log:\n${log.slice(-20).join('\n')}`);
}

// The saves flushed to IndexedDB: a flush asked for now has finished. One
// asked for while another runs comes after it, so of two asked for at once
// the second to finish started after this call.
async function savesStored(page) {
  const error = await page.evaluate(() => new Promise((resolve) => {
    const before = Module.onSavesFlushed;
    let flushes = 0;
    Module.onSavesFlushed = (e) => {
      if (before) before(e);
      if (++flushes < 2) return;
      Module.onSavesFlushed = before;
      resolve(e ? String(e) : null);
    };
    Module.flushSaves();
    Module.flushSaves();
  }));
  assert.equal(error, null, 'the saves could not be stored');
}

// Audio as a phone's browser allows it: contexts start suspended and resume
// only from inside an event that counts as a user gesture: a touch that
// ends, a click, a key (not a touch that starts).
function strictAutoplay() {
  const Real = window.AudioContext;
  window.AudioContext = class extends Real {
    constructor(...args) {
      super(...args);
      Real.prototype.suspend.call(this);
    }
    resume() {
      const gesture = ['touchend', 'click', 'keydown', 'mousedown', 'pointerup'].includes(window.event?.type);
      if (!gesture) return new Promise(() => {});  // as Chromium: waits, never runs
      return super.resume();
    }
  };
  window.webkitAudioContext = undefined;
}

async function openGame(device, context, options = {}) {
  const page = await context.newPage();
  await page.addInitScript(installWatcher);
  await page.addInitScript(strictAutoplay);
  const log = [];
  const errors = [];
  page.on('console', (m) => {
    log.push(m.text());
    // A failed request, or a GL call WebGL 2 refuses, is an error of the page.
    if (m.type() === 'error' || /GL_INVALID|WebGL:|WebGL-/.test(m.text())) errors.push(m.text());
  });
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(`${(options.server || server).url}?seed=4&log=1${options.query || ''}`);
  // The first frame, then a moment for the title's fade.
  await page.waitForFunction(() => window.pencatchPage && pencatchPage.frames > 0, null, { timeout: 30000 });
  return { page, log, errors };
}

const hasLine = (log, start) => log.some((l) => l.includes(start));
async function waitForLine(page, log, text, timeout, from = 0) {
  const until = Date.now() + timeout;
  while (!hasLine(log.slice(from), text)) {
    assert.ok(Date.now() < until, `no "${text}" line within ${timeout} ms; log:\n${log.slice(-20).join('\n')}`);
    await page.waitForTimeout(20);
  }
}

// Watches a small box around a design point (half its size in CSS pixels),
// in drawing-buffer pixels (origin bottom left): once the box has held still
// (the screen's fade or a dialog's opening is over), what it shows then is
// the reference.
async function watchBox(page, device, at, half) {
  const p = toPage(device, at);
  const k = await page.evaluate((w) => Module.canvas.width / w, device.viewport.width);
  await page.evaluate(
    ({ x, y, w, h, H }) => {
      Object.assign(pencatchWatch, { box: { x: Math.round(x - w), y: Math.round(H - y - h), w: 2 * w, h: 2 * h }, previous: null, reference: null });
    },
    { x: p.x * k, y: p.y * k, w: half.w * k, h: half.h * k, H: Math.round(device.viewport.height * k) },
  );
  await waitForPalm(page, 'still', 30000);
  await page.evaluate(() => { pencatchWatch.takeReference = true; });
  await page.waitForFunction(() => pencatchWatch.reference !== null && !pencatchWatch.takeReference, null, { timeout: 30000 });
}

// A watched box and its reference kept under a name, and watched again
// later for `want` against that reference.
const keepBox = (page, name) => page.evaluate((n) => {
  pencatchWatch.kept = Object.assign(pencatchWatch.kept || {}, { [n]: { box: pencatchWatch.box, reference: pencatchWatch.reference } });
}, name);
const watchKept = (page, name, want) => page.evaluate(({ n, want }) =>
  Object.assign(pencatchWatch, pencatchWatch.kept[n], { previous: null, want, seen: false, sameFor: 0 }), { n: name, want });

// The box in front of the palm, on the settled title.
const watchPalm = (page, device) => watchBox(page, device, PALM, { w: 5, h: 6 });

// The option dialog opened from the title and settled, watched at `at` (a
// switch of it). `done()` for the tap on its button is the caller's.
async function openOptions(page, device, at) {
  await watchBox(page, device, at, { w: 6, h: 6 });
  await keepBox(page, 'title');
  await page.evaluate(() => Object.assign(pencatchWatch, { want: 'changed', seen: false, sameFor: 0 }));
  await tapUntil(page, device, OPTION, () => page.evaluate(() => pencatchWatch.seen), 'the option dialog did not open');
  // Its opening over; what the switch shows now is the new reference.
  await waitForPalm(page, 'still', 30000);
  await page.evaluate(() => { pencatchWatch.takeReference = true; });
  await page.waitForFunction(() => pencatchWatch.reference !== null && !pencatchWatch.takeReference, null, { timeout: 30000 });
}

// Opens the game and plays as a player does: Play, a tap for each pen that
// falls past the palm, then a pen left to drop. A game with no catch at all
// (a tap that came too late on a busy machine) is followed by another from
// the result's button, as a player would, up to three games.
async function playOneGame(name, device, context, options = {}) {
  // At the screen's full density: the palm's box is watched in buffer pixels
  // (the adapting render scale has a test of its own).
  const { page, log, errors } = await openGame(device, context, { query: '&render=full' });
  // The title, with the open hand under the hanging pen, once it has faded in.
  await watchPalm(page, device);
  await page.screenshot({ path: path.join(outDir, `${name}-title.png`) });

  // Sound waits for the page's first touch, as browsers require.
  const audioBefore = await audioState(page);
  if (options.switchMusicOff) {
    // A setting: music off in the option dialog. The switch, tapped until it
    // shows off; then OK, until the title is back where the switch was.
    await openOptions(page, device, MUSIC_SWITCH);
    await page.evaluate(() => Object.assign(pencatchWatch, { want: 'changed', seen: false, sameFor: 0 }));
    await tapUntil(page, device, MUSIC_SWITCH, () => page.evaluate(() => pencatchWatch.seen), 'the music switch did not turn');
    await waitForPalm(page, 'still', 30000);
    await page.screenshot({ path: path.join(outDir, `${name}-options.png`) });
    await watchKept(page, 'title', 'same');
    await tapUntil(page, device, OPTION_OK, () => page.evaluate(() => pencatchWatch.seen), 'the option dialog did not close');
    // The title back and settled: the palm's reference taken afresh.
    await watchPalm(page, device);
  }
  let audio, game;
  const games = [];
  for (let attempt = 0; attempt < 3; attempt++) {
    if (attempt > 0) {
      // Back to the title from the result's button, until the title's palm is back.
      await page.evaluate(() => Object.assign(pencatchWatch, { want: 'same', seen: false, sameFor: 0 }));
      await tapUntil(page, device, RESULT_BUTTON, () => page.evaluate(() => pencatchWatch.seen), 'the title did not come back from the result');
    }
    game = await playGame(name, device, page, log);
    if (attempt === 0) audio = game.audio;
    games.push(game.count);
    if (game.caught > 0) break;
  }
  // Clips went to the sound device: OpenAL sources with queued buffers of samples.
  const sounding = await page.evaluate(() =>
    Object.values(AL.currentCtx.sources).filter((src) => src.bufQueue.some((b) => b && b.length > 0)).length);
  return { page, log, errors, ...game, best: Math.max(...games), audio, audioBefore, sounding };
}

async function playGame(name, device, page, log) {
  const from = log.length;
  const since = () => log.slice(from);
  // Play (the first time, the page's first touch, which also lets sound start).
  await tapPlay(page, device, log, from);
  const audio = await audioState(page);

  const stepsBefore = await page.evaluate(() => ({ steps: pencatchPage.stepMs.length, frames: pencatchWatch.frameMs.length, at: pencatchPage.frameAt.length }));
  for (let pen = 0; pen < CATCHES; pen++) {
    // A pen falling past the palm.
    await waitForPalm(page, 'changed', 30000);
    const middle = toPage(device, { x: 0.5, y: 0.5 });
    await page.touchscreen.tap(middle.x, middle.y);
    await page.waitForTimeout(150);
    if (pen === 0) await page.screenshot({ path: path.join(outDir, `${name}-game.png`) });
    if (hasLine(since(), '終了:')) break;
    // The caught pen stays in the hand until the open hand is back with the
    // next pen; a missed one ends the game instead.
    await page.evaluate(() => Object.assign(pencatchWatch, { want: 'same', seen: false, sameFor: 0 }));
    await waitUntil(page, async () => hasLine(since(), '終了:') || (await page.evaluate(() => pencatchWatch.seen)), 15000,
      'neither the open hand back nor the game over');
    if (hasLine(since(), '終了:')) break;
  }
  // Let the next pen fall through: the game ends two seconds after its release.
  await waitForLine(page, log, '終了:', 30000, from);
  const frameTimes = await page.evaluate((f) => ({
    step: pencatchPage.stepMs.slice(f.steps),
    whole: pencatchWatch.frameMs.slice(f.frames),
    interval: pencatchPage.frameAt.slice(f.at).map((t, i, a) => (i ? t - a[i - 1] : 0)).slice(1),
  }), stepsBefore);
  await page.waitForTimeout(4000);  // the result panel comes in and counts up
  await page.screenshot({ path: path.join(outDir, `${name}-result.png`) });
  const ended = since().find((l) => l.includes('終了:'));
  // The count is of pens reached: the caught ones and the one that fell.
  const count = Number(/終了:本数_(\d+)/.exec(ended)?.[1]);
  const caught = since().filter((l) => l.includes('キャッチ')).length;
  return { caught, count, frameTimes, audio };
}

const quantile = (xs, q) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length ? Number(s[Math.floor(s.length * q)].toFixed(2)) : NaN;
};
// During play: the game's own step (engine and GL calls), the whole frame up
// to the GPU's finish, and the time between frames.
const frameFigures = (t) => ({
  framesMeasured: t.whole.length,
  stepMedianMs: quantile(t.step, 0.5),
  wholeFrameMedianMs: quantile(t.whole, 0.5),
  wholeFrameP95Ms: quantile(t.whole, 0.95),
  frameIntervalMedianMs: quantile(t.interval, 0.5),
});

test('a phone (390×844 at 3×): title, Play, catches, the result; the best count survives a reload', async () => {
  const device = devices.phone;
  const context = await browser.newContext(device);
  const { page, log, errors, caught, count, best, frameTimes, audio, audioBefore, sounding } = await playOneGame('phone', device, context, { switchMusicOff: true });
  assert.deepEqual(errors, [], 'the page threw');
  // Every sprite, sound and the font loaded: no warning or error line.
  assert.deepEqual(log.filter((l) => /^\[(warning|error)\]/.test(l)), []);
  // The canvas is the whole screen, at the screen's density times the render
  // scale (lowered only while frames run over their budget).
  const canvas = await page.evaluate(() => ({ w: Module.canvas.width, h: Module.canvas.height, ratio: Module.renderPixelRatio(), scroll: document.scrollingElement.scrollHeight }));
  assert.ok(canvas.ratio >= 1 && canvas.ratio <= 3, `render ratio ${canvas.ratio}`);
  assert.ok(Math.abs(canvas.w - 390 * canvas.ratio) <= 1 && Math.abs(canvas.h - 844 * canvas.ratio) <= 1,
    `canvas ${canvas.w}×${canvas.h} at ratio ${canvas.ratio}`);
  assert.ok(canvas.scroll <= 844, 'the page scrolls');
  assert.equal(audioBefore, 'suspended', 'sound ran before any touch');
  assert.equal(audio, 'running', 'sound did not start with the first tap');
  assert.ok(sounding > 0, 'no clip reached an OpenAL source');
  // The loading bar went away with the first frame.
  assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById('loading')).display), 'none');
  // A pinch does not zoom the page, and a drag does not scroll it.
  const cdp = await context.newCDPSession(page);
  await cdp.send('Input.synthesizePinchGesture', { x: 195, y: 300, scaleFactor: 2.5, gestureSourceType: 'touch' });
  await cdp.send('Input.synthesizeScrollGesture', { x: 195, y: 600, yDistance: -400, gestureSourceType: 'touch' });
  assert.deepEqual(await page.evaluate(() => ({ zoom: visualViewport.scale, x: scrollX, y: scrollY })), { zoom: 1, x: 0, y: 0 });
  assert.ok(caught >= 1, `no pen was caught (${caught})`);
  assert.equal(count, caught + 1, `the game ended at ${count} with ${caught} catches seen`);

  // The save reached the browser's storage: a reload reads it back.
  await page.waitForFunction(() => {
    try { return FS.readFile('/save/prefs.json', { encoding: 'utf8' }).includes('PREF_HIGH_LEVEL'); } catch (e) { return false; }
  });
  await savesStored(page);
  const timing = await page.evaluate(() => pencatchPage.firstFrameAt);
  const before = await page.evaluate(() => JSON.parse(FS.readFile('/save/prefs.json', { encoding: 'utf8' })).values);
  assert.equal(before.PREF_BGM_FLG?.int, 0, `the music switch did not reach the save: ${JSON.stringify(before)}`);
  await page.reload();
  await page.waitForFunction(() => window.pencatchPage && pencatchPage.frames > 0, null, { timeout: 30000 });
  const saved = await page.evaluate(() => JSON.parse(FS.readFile('/save/prefs.json', { encoding: 'utf8' })).values);
  assert.equal(saved.PREF_HIGH_LEVEL?.int, best, `best after the reload: ${JSON.stringify(saved)}`);
  assert.ok(saved.PREF_ALL_LEVEL?.int >= best);
  // Best, total and settings: everything saved came back.
  assert.deepEqual(saved, before);
  await watchPalm(page, device);
  await page.screenshot({ path: path.join(outDir, 'phone-title-after-reload.png') });

  figures.phone = { firstFrameMs: Math.round(timing), caught, ...frameFigures(frameTimes) };
  await context.close();
});

// The design's own size in pixels (375×667 at 2× is 750×1334), the size the
// desktop build's windowed frame figure draws at: frame figures only.
test('the design size (375×667 at 2×): frame figures during play', async () => {
  const device = { viewport: { width: 375, height: 667 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
  const context = await browser.newContext(device);
  const { page, log, errors } = await openGame(device, context, { query: '&render=full' });
  await watchPalm(page, device);
  await tapPlay(page, device, log);
  const from = await page.evaluate(() => ({ steps: pencatchPage.stepMs.length, frames: pencatchWatch.frameMs.length, at: pencatchPage.frameAt.length }));
  await page.waitForTimeout(3000);
  const t = await page.evaluate((f) => ({
    step: pencatchPage.stepMs.slice(f.steps),
    whole: pencatchWatch.frameMs.slice(f.frames),
    interval: pencatchPage.frameAt.slice(f.at).map((x, i, a) => (i ? x - a[i - 1] : 0)).slice(1),
  }), from);
  assert.deepEqual(errors, []);
  assert.ok(t.whole.length > 30, `only ${t.whole.length} frames in 3 s`);
  figures.designSize = frameFigures(t);
  await context.close();
});

test('a tablet (820×1180 at 2×): the same game, letterboxed', async () => {
  const device = devices.tablet;
  const context = await browser.newContext(device);
  const { page, errors, caught, count, frameTimes } = await playOneGame('tablet', device, context);
  assert.deepEqual(errors, []);
  // Turned on its side, the page follows: the canvas takes the new size at
  // full density and the game fits its portrait layout into it.
  await page.setViewportSize({ width: 1180, height: 820 });
  await page.waitForFunction(() => Module.canvas.width === 2360 && Module.canvas.height === 1640, null, { timeout: 30000 });
  await page.waitForTimeout(500);
  await page.screenshot({ path: path.join(outDir, 'tablet-landscape.png') });
  assert.ok(caught >= 1, `no pen was caught (${caught})`);
  assert.equal(count, caught + 1);
  figures.tablet = { caught, ...frameFigures(frameTimes) };
  await context.close();
});

// A phone's network (10 Mbit/s, 40 ms) from a plain static server: the
// loading bar counts the wasm's bytes and the assets', is full only once the
// wasm has arrived, and the first frame's time is a figure (with the build
// before this one beside it when PENCATCH_WEB_BASELINE names its folder).
async function coldLoad(folderServer, query = '') {
  const device = devices.phone;
  const context = await browser.newContext(device);
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 40, downloadThroughput: 10e6 / 8, uploadThroughput: 10e6 / 8 });
  const from = folderServer.requests.length;
  await page.goto(`${folderServer.url}?seed=4${query}`);
  await page.waitForFunction(() => window.pencatchPage && pencatchPage.frames > 0, null, { timeout: 60000 });
  const result = await page.evaluate(() => ({ firstFrameMs: pencatchPage.firstFrameAt, progress: pencatchPage.progress || null, wasmArrivedAt: pencatchPage.wasmArrivedAt }));
  // The sounds and the later atlases, fetched after the title (builds before
  // them had none apart).
  for (const name of ['sounds', 'atlases']) {
    if (!(await page.evaluate((n) => `${n}ArrivedAt` in pencatchPage, name))) continue;
    await page.waitForFunction((n) => pencatchPage[`${n}ArrivedAt`] > 0, name, { timeout: 60000 });
    Object.assign(result, await page.evaluate((n) => ({ [`${n}RequestedAt`]: pencatchPage[`${n}RequestedAt`], [`${n}ArrivedAt`]: pencatchPage[`${n}ArrivedAt`] }), name));
  }
  result.requests = folderServer.requests.slice(from);
  await context.close();
  return result;
}

// The bytes the title waits for, and the first visit's in all (with the sounds).
const bytesOf = (dir, files) => files.filter((f) => fs.existsSync(path.join(dir, f))).reduce((n, f) => n + fs.statSync(path.join(dir, f)).size, 0);
const firstDownloadBytes = (dir) => bytesOf(dir, ['index.html', 'index.js', 'index.wasm', 'index.data']);
const firstVisitBytes = (dir) => bytesOf(dir, ['index.html', 'index.js', 'index.wasm', 'index.data', 'sounds.js', 'sounds.data', 'atlases.js', 'atlases.data']);

test('a phone\'s network: the loading bar counts every byte and is full only with the wasm; first-frame figures', async () => {
  const cold = await coldLoad(server);
  const steps = cold.progress;
  assert.ok(steps.length > 10, `only ${steps.length} steps of the loading bar`);
  for (const step of steps)
    if (!step.wasmArrived) assert.ok(step.percent < 100, `the bar was full (${step.percent} %) before the wasm arrived`);
  const last = steps[steps.length - 1];
  assert.equal(last.percent, 100, 'the bar never reached 100 %');
  assert.ok(last.wasmArrived);
  // The wasm's bytes moved the bar: a good part of it went by before the wasm was whole.
  const beforeWasm = steps.filter((x) => !x.wasmArrived).map((x) => x.percent);
  assert.ok(Math.max(...beforeWasm) > 30, `the bar stood at ${Math.max(...beforeWasm)} % while the wasm came`);
  // The sounds and the later atlases come after the title, and come.
  for (const name of ['sounds', 'atlases']) {
    assert.ok(cold[`${name}RequestedAt`] >= cold.firstFrameMs, `the ${name} were asked for before the title was up`);
    assert.ok(cold[`${name}ArrivedAt`] > cold[`${name}RequestedAt`], `the ${name} never came`);
  }
  const title = cold.requests.slice(0, cold.requests.findIndex((r) => /(sounds|atlases)\.js/.test(r)));
  assert.ok(!title.some((r) => /(sounds|atlases)\.data/.test(r)), `a later package was fetched before the title: ${cold.requests.join(' ')}`);
  figures.phoneNetwork = {
    firstFrameMs: Math.round(cold.firstFrameMs), soundsInMs: Math.round(cold.soundsArrivedAt), atlasesInMs: Math.round(cold.atlasesArrivedAt),
    firstDownloadBytes: firstDownloadBytes(webDir), firstVisitBytes: firstVisitBytes(webDir),
  };
  if (process.env.PENCATCH_WEB_BASELINE) {
    const baseDir = path.resolve(process.env.PENCATCH_WEB_BASELINE);
    const baseServer = await serveFolder(baseDir);
    try {
      const base = await coldLoad(baseServer);
      figures.phoneNetworkBaseline = { firstFrameMs: Math.round(base.firstFrameMs), firstDownloadBytes: firstDownloadBytes(baseDir), firstVisitBytes: firstVisitBytes(baseDir) };
    } finally {
      await baseServer.close();
    }
  }
});

test('the app: the manifest parses and names icons that exist at their sizes', async () => {
  const context = await browser.newContext(devices.phone);
  const page = await context.newPage();
  await page.goto(server.url);
  const found = await page.evaluate(async () => {
    const link = document.querySelector('link[rel="manifest"]');
    const response = await fetch(link.href);
    const manifest = await response.json();
    const icons = [];
    for (const icon of manifest.icons) {
      const image = new Image();
      image.src = new URL(icon.src, link.href).href;
      const ok = await image.decode().then(() => true, () => false);
      icons.push({ sizes: icon.sizes, ok, size: `${image.naturalWidth}x${image.naturalHeight}` });
    }
    return { manifest, icons };
  });
  const m = found.manifest;
  assert.equal(m.name, 'Pen Catch');
  assert.equal(m.display, 'standalone');
  assert.equal(m.orientation, 'portrait');
  assert.match(m.theme_color, /^#[0-9a-f]{6}$/i);
  assert.ok(m.start_url);
  for (const want of ['192x192', '512x512']) assert.ok(found.icons.some((i) => i.sizes === want), `no ${want} icon`);
  for (const icon of found.icons) {
    assert.ok(icon.ok, `icon ${icon.sizes} does not load`);
    assert.equal(icon.size, icon.sizes);
  }
  await context.close();
});

test('offline after the first visit: a reload plays with no request reaching the server', async () => {
  const device = devices.phone;
  const context = await browser.newContext(device);
  const { page, log, errors } = await openGame(device, context, { query: '&render=full' });
  // The service worker starts after the title is up and copies the game.
  await page.waitForFunction(() => navigator.serviceWorker && navigator.serviceWorker.controller !== null, null, { timeout: 30000 });
  const from = server.requests.length;
  await context.setOffline(true);
  await page.reload();
  await page.waitForFunction(() => window.pencatchPage && pencatchPage.frames > 0, null, { timeout: 30000 });
  const logFrom = log.length;
  // The title faded in (offline its atlases and sounds come from the worker's copy too).
  await watchPalm(page, device);
  await tapPlay(page, device, log, logFrom);
  assert.deepEqual(server.requests.slice(from), [], 'requests reached the server while offline');
  assert.deepEqual(errors, []);
  await context.close();
});

// The page hidden (another tab, the phone locked): the game holds; a pen in
// the air does not fall and no game ends; back on the page a tap goes on.
test('a hidden page pauses the game until a tap', async () => {
  const device = devices.phone;
  const context = await browser.newContext(device);
  const { page, log, errors } = await openGame(device, context, { query: '&render=full' });
  await watchPalm(page, device);
  await tapPlay(page, device, log);
  const setHidden = (hidden) => page.evaluate((h) => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (h ? 'hidden' : 'visible') });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  await setHidden(true);
  const from = log.length;
  // Left alone for longer than a pen takes to be released and fall past the hand.
  await page.waitForTimeout(4000);
  assert.ok(!hasLine(log.slice(from), '終了:'), 'the game ended while the page was hidden');
  await setHidden(false);
  await page.waitForTimeout(300);
  assert.ok(!hasLine(log.slice(from), '終了:'), 'the game ended as the page came back');
  // A tap lets it go on; untouched, the pen then falls and the game ends.
  const middle = toPage(device, { x: 0.5, y: 0.5 });
  await page.touchscreen.tap(middle.x, middle.y);
  await waitForLine(page, log, '終了:', 30000, from);
  assert.deepEqual(errors, []);
  await context.close();
});

// The CPU four times slower: frames at the screen's full density and at the
// render scale the page adapts to (figures only).
test('a slow phone (CPU throttled 4×): frame figures at full and adapted resolution', async () => {
  const device = devices.phone;
  const out = {};
  for (const [name, query] of [['full', '&render=full'], ['adapted', '']]) {
    const context = await browser.newContext(device);
    const { page, log, errors } = await openGame(device, context, { query });
    await watchPalm(page, device);
    const cdp = await context.newCDPSession(page);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
    const play = toPage(device, PLAY);
    // A four-times slower CPU can let a quick tap's press and lift fall into
    // one frame: tap again until the game starts.
    for (let tries = 1; !hasLine(log, 'スタート:Level_'); ++tries) {
      await page.touchscreen.tap(play.x, play.y);
      const until = Date.now() + 5000;
      while (!hasLine(log, 'スタート:Level_') && Date.now() < until) await page.waitForTimeout(50);
      assert.ok(tries < 4 || hasLine(log, 'スタート:Level_'), `no "スタート:Level_" line after ${tries} taps; log:\n${log.slice(-20).join('\n')}`);
    }
    // Time for the render scale to settle, then the frames measured.
    await page.waitForTimeout(name === 'adapted' ? 5000 : 1000);
    const mark = await page.evaluate(() => ({ frames: pencatchWatch.frameMs.length, at: pencatchPage.frameAt.length }));
    await page.waitForTimeout(3000);
    const t = await page.evaluate((f) => ({
      whole: pencatchWatch.frameMs.slice(f.frames),
      interval: pencatchPage.frameAt.slice(f.at).map((x, i, a) => (i ? x - a[i - 1] : 0)).slice(1),
      scale: pencatchPage.renderScale, canvas: [Module.canvas.width, Module.canvas.height],
    }), mark);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
    assert.deepEqual(errors, []);
    out[name] = {
      renderScale: t.scale, canvas: t.canvas.join('x'), framesMeasured: t.whole.length,
      wholeFrameMedianMs: quantile(t.whole, 0.5), wholeFrameP95Ms: quantile(t.whole, 0.95),
      frameIntervalMedianMs: quantile(t.interval, 0.5), frameIntervalP95Ms: quantile(t.interval, 0.95),
    };
    if (name === 'full') assert.equal(t.scale, 1, '?render=full changed the scale');
    await context.close();
  }
  figures.cpuThrottled4x = out;
});

// The title on tall phones: the hand keeps clear of the BEST pill, as on the
// design's own screen. Read from the drawn frame: the pill is the yellow
// below the hand on the left of the middle; the hand is the skin-coloured
// part above it. Between the pill's top and the hand's lowest skin pixel in
// the pill's columns there must be cream.
function titleLayout() {
  const { W, H, px } = pencatchWatch.grabbed;
  const at = (x, y) => { const i = ((H - 1 - y) * W + x) * 4; return [px[i], px[i + 1], px[i + 2]]; };  // y from the top
  const yellow = ([r, g, b]) => r > 230 && g > 180 && g < 225 && b < 110;
  const skin = ([r, g, b]) => r > 190 && g > 140 && g < 215 && b > 110 && b < 195 && r - b > 45 && r - g > 20;
  // The pill: yellow pixels in the lower half, left of the middle.
  let pill = null;
  for (let y = Math.floor(H * 0.5); y < H * 0.85; y += 1)
    for (let x = Math.floor(W * 0.15); x < W * 0.5; x += 2)
      if (yellow(at(x, y))) {
        pill = pill || { x0: x, x1: x, y0: y, y1: y };
        pill.x0 = Math.min(pill.x0, x); pill.x1 = Math.max(pill.x1, x); pill.y1 = Math.max(pill.y1, y);
      }
  if (!pill) return { pill: null };
  // The hand's lowest skin pixel over the pill's columns, above the pill's bottom.
  let handBottom = -1, skinInPill = 0;
  for (let y = Math.floor(H * 0.3); y <= pill.y1; y++)
    for (let x = pill.x0; x <= pill.x1; x += 2)
      if (skin(at(x, y))) {
        if (y < pill.y0) handBottom = Math.max(handBottom, y);
        else skinInPill++;
      }
  return { W, H, pill, handBottom, gap: pill.y0 - handBottom, skinInPill };
}

test('the title on tall phones (390×844, 412×915): the hand clears the BEST pill', async () => {
  const phones = {
    '390x844': { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
    '412x915': { viewport: { width: 412, height: 915 }, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true },
  };
  figures.titleLayout = {};
  for (const [name, device] of Object.entries(phones)) {
    const context = await browser.newContext(device);
    const { page, errors } = await openGame(device, context, { query: '&render=full' });
    // The title faded in: the palm's box holds still.
    await watchPalm(page, device);
    await page.screenshot({ path: path.join(outDir, `title-${name}.png`) });
    await page.evaluate(() => { pencatchWatch.grab = true; });
    await page.waitForFunction(() => pencatchWatch.grabbed !== null);
    const layout = await page.evaluate(titleLayout);
    assert.deepEqual(errors, []);
    assert.ok(layout.pill, `${name}: no BEST pill found on the title`);
    assert.ok(layout.handBottom > 0, `${name}: no hand found above the pill`);
    assert.equal(layout.skinInPill, 0, `${name}: the hand reaches into the BEST pill`);
    // Some cream between them: at least 1 % of the screen's height.
    assert.ok(layout.gap > layout.H * 0.01, `${name}: the hand ends ${layout.gap} px above the pill`);
    figures.titleLayout[name] = { gapPx: layout.gap, bufferHeight: layout.H };
    await context.close();
  }
});

// Debug mode records the game from its first frame; "save replay" downloads
// the recording so far, which the desktop game replays headless to the same
// save. At the design size the screens match, so the replay is played; the
// desktop game is PENCATCH_DESKTOP (default: the ci-release, then the release build's).
test('debug mode: "save replay" downloads a script the desktop game replays to the same save', async () => {
  const device = { viewport: { width: 375, height: 667 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
  const context = await browser.newContext({ ...device, acceptDownloads: true });
  const { page, log, errors } = await openGame(device, context, { query: '&render=full&debug=1' });
  await watchPalm(page, device);
  await playGame('replay', device, page, log);
  await page.waitForFunction(() => {
    try { return FS.readFile('/save/prefs.json', { encoding: 'utf8' }).includes('PREF_HIGH_LEVEL'); } catch (e) { return false; }
  });
  const shown = await page.evaluate(() => JSON.parse(FS.readFile('/save/prefs.json', { encoding: 'utf8' })).values);
  await page.screenshot({ path: path.join(outDir, 'replay-debug-result.png') });
  const drawn = await page.evaluate(() => `${Module.canvas.width} ${Module.canvas.height}`);
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#save-replay')]);
  const file = path.join(outDir, 'replay.txt');
  await download.saveAs(file);
  assert.deepEqual(errors, []);
  await context.close();

  const text = fs.readFileSync(file, 'utf8');
  const lines = text.trimEnd().split('\n');
  const header = Object.fromEntries(lines.filter((l) => /^[a-z]+ /.test(l)).map((l) => [l.split(' ')[0], l.slice(l.indexOf(' ') + 1)]));
  assert.equal(lines[0], '# pencatch replay');
  assert.equal(header.seed, '4');
  assert.equal(header.language, 'en');
  assert.equal(header.step, '60');
  assert.match(header.version ?? '', /^\d+\.\d+/);
  assert.equal(header.screen, drawn, 'the screen the page drew on');
  // The closing line: the frames played when the button was pressed.
  assert.match(lines[lines.length - 1], /^frames [1-9]\d*$/, `the file ends ${lines[lines.length - 1]}`);
  assert.ok(lines.filter((l) => / down /.test(l)).length >= 1, `no touch in the replay:\n${text}`);

  const desktop = process.env.PENCATCH_DESKTOP ||
    ['build/ci-release/src/app/pencatch', 'build/release/src/app/pencatch'].map((p) => path.join(repo, p)).find((p) => fs.existsSync(p));
  assert.ok(desktop && fs.existsSync(desktop), 'no desktop game to replay with: build it (cmake --build --preset ci-release) or set PENCATCH_DESKTOP');
  const dataDir = fs.mkdtempSync(path.join(outDir, 'replay-save-'));
  const { spawnSync } = await import('node:child_process');
  const run = spawnSync(desktop, ['--headless', '--debug', '--script', file, '--data-dir', dataDir], { encoding: 'utf8' });
  if (header.screen !== `${DESIGN.width} ${DESIGN.height}`) {
    // Another screen: the desktop refuses it, as it must, but it parsed.
    assert.equal(run.status, 2, run.stderr);
    assert.match(run.stderr, /screen/);
    return;
  }
  assert.equal(run.status, 0, `the desktop replay failed:\n${run.stdout}\n${run.stderr}`);
  const replayed = JSON.parse(fs.readFileSync(path.join(dataDir, 'prefs.json'), 'utf8')).values;
  assert.equal(replayed.PREF_HIGH_LEVEL?.int, shown.PREF_HIGH_LEVEL?.int, `best: page ${JSON.stringify(shown)}, replay ${JSON.stringify(replayed)}`);
  assert.equal(replayed.PREF_ALL_LEVEL?.int, shown.PREF_ALL_LEVEL?.int, 'total');
  figures.replay = { frames: Number(header.frames ?? lines[lines.length - 1].split(' ')[1]), best: shown.PREF_HIGH_LEVEL?.int };
});

// Japanese has a font file of its own, fetched only for a player in
// Japanese: an English visit never asks for it; choosing Japanese fetches
// it, the texts take it on, and a reload in Japanese fetches it at start.
test('Japanese: its font comes only once it is chosen, and the screen draws it', async () => {
  const device = devices.phone;
  const context = await browser.newContext(device);
  const { page, log, errors } = await openGame(device, context, { query: '&render=full' });
  const requests = [];
  page.on('request', (r) => requests.push(new URL(r.url()).pathname));
  await page.waitForFunction(() => pencatchPage.soundsArrivedAt > 0, null, { timeout: 30000 });
  await page.waitForTimeout(1500);
  assert.ok(!requests.some((r) => /japanese\./.test(r)), `an English visit fetched the Japanese font: ${requests.join(' ')}`);
  assert.equal(await page.evaluate(() => pencatchPage.japaneseRequestedAt), undefined);

  // Options, then the language row's button, tapped until the game says so.
  await watchPalm(page, device);
  await keepBox(page, 'palm');
  await openOptions(page, device, LANGUAGE_BUTTON);
  const logFrom = log.length;
  await tapUntil(page, device, LANGUAGE_BUTTON, () => hasLine(log.slice(logFrom), 'Language: ja'),
    () => `no "Language: ja" line; log:\n${log.slice(-20).join('\n')}`);
  await waitForLine(page, log, 'Font: the fallback font', 30000, logFrom);
  assert.ok(requests.some((r) => /japanese\.data$/.test(r)), `no japanese.data request: ${requests.join(' ')}`);
  // The title comes back built in Japanese: its palm as in English.
  await watchKept(page, 'palm', 'same');
  await page.waitForFunction(() => pencatchWatch.seen, null, { polling: 'raf', timeout: 30000 });
  await watchPalm(page, device);
  await page.screenshot({ path: path.join(outDir, 'japanese-title.png') });
  await openOptions(page, device, LANGUAGE_BUTTON);
  await page.screenshot({ path: path.join(outDir, 'japanese-options.png') });
  // The language was saved: a reload asks for the font at start.
  await savesStored(page);
  const from = log.length;
  await page.reload();
  await page.waitForFunction(() => window.pencatchPage && pencatchPage.frames > 0, null, { timeout: 30000 });
  await waitForLine(page, log, 'Font: the fallback font', 30000, from);
  assert.deepEqual(errors, [], 'the page threw');
  assert.deepEqual(log.filter((l) => /^\[(warning|error)\]/.test(l)), []);
  figures.japaneseFontBytes = bytesOf(webDir, ['japanese.js', 'japanese.data']);
  await context.close();
});
