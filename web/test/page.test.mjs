// The browser page played as a phone plays it: Debian's chromium, headless, driven by
// playwright-core, with touch events on a phone-sized, high-density screen.
//
//   node --test web/test/          (after scripts/web.sh; or scripts/web.sh --test)
//
// VOLTINA_WEB_ROOT: the page's folder (build/web); VOLTINA_NATIVE: the desktop `voltina` whose
// screenshot the first frame is held against (default: the first of build/{ci,debug,release});
// VOLTINA_WEB_SHOTS: where the page's screenshots go (build/web-test).
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { launchBrowser, serve, gameState, waitForGame } from './harness.mjs';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const webRoot = process.env.VOLTINA_WEB_ROOT || path.join(repo, 'build/web');
const shots = process.env.VOLTINA_WEB_SHOTS || path.join(repo, 'build/web-test');
const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true };

// The level's own solution: HINTS,battery,times,battery,times,... as the taps a player makes.
function hintTaps(level) {
  const text = fs.readFileSync(path.join(repo, 'assets/Levels', `${level}.txt`), 'utf8');
  const record = text.split(/\r?\n/).find((line) => line.startsWith('HINTS,'));
  assert.ok(record, `${level} has a HINTS record`);
  const fields = record.split(',').slice(1).filter((f) => f.trim() !== '').map(Number);
  const taps = [];
  for (let i = 0; i + 1 < fields.length; i += 2) for (let n = 0; n < fields[i + 1]; ++n) taps.push(fields[i]);
  return taps;
}

function nativeVoltina() {
  if (process.env.VOLTINA_NATIVE) return process.env.VOLTINA_NATIVE;
  for (const preset of ['ci', 'debug', 'release']) {
    const exe = path.join(repo, 'build', preset, 'app/voltina');
    if (fs.existsSync(exe)) return exe;
  }
  return null;
}

// Counts the pixels of two PNGs of one size that differ by more than `tolerance` in a channel,
// in the page itself (its canvas decodes both).
async function differingPixels(page, pngA, pngB, tolerance) {
  return page.evaluate(async ([a, b, tol]) => {
    const load = async (b64) => createImageBitmap(await (await fetch(`data:image/png;base64,${b64}`)).blob());
    const [ia, ib] = [await load(a), await load(b)];
    if (ia.width !== ib.width || ia.height !== ib.height) return { size: [ia.width, ia.height, ib.width, ib.height] };
    const pixels = (img) => {
      const c = new OffscreenCanvas(img.width, img.height);
      const g = c.getContext('2d');
      g.drawImage(img, 0, 0);
      return g.getImageData(0, 0, img.width, img.height).data;
    };
    const [pa, pb] = [pixels(ia), pixels(ib)];
    let differing = 0;
    for (let i = 0; i < pa.length; i += 4) {
      if (Math.abs(pa[i] - pb[i]) > tol || Math.abs(pa[i + 1] - pb[i + 1]) > tol || Math.abs(pa[i + 2] - pb[i + 2]) > tol)
        ++differing;
    }
    return { differing, total: pa.length / 4 };
  }, [pngA.toString('base64'), pngB.toString('base64'), tolerance]);
}

// Touches a battery where the board shows it, as a finger would, and waits for the board to take
// it; a touch that lands between two animation states is dropped by the board, as a player's would
// be, and made again.
async function touchBattery(page, index) {
  for (let attempt = 0; attempt < 4; ++attempt) {
    await page.waitForFunction(() => JSON.parse(Module.UTF8ToString(Module._voltina_state())).board_ready, null,
                               { timeout: 30000 });
    const before = (await gameState(page)).taps_accepted;
    const point = await page.evaluate((i) => {
      const p = Module.UTF8ToString(Module._voltina_battery(i)).split(',').map(Number);
      const canvas = document.getElementById('canvas');
      const box = canvas.getBoundingClientRect();
      return p.length === 2 ? { x: box.left + p[0] * box.width / canvas.width, y: box.top + p[1] * box.height / canvas.height }
                            : null;
    }, index);
    assert.ok(point, `battery ${index} is on the board`);
    await page.touchscreen.tap(point.x, point.y);
    try {
      await page.waitForFunction((n) => JSON.parse(Module.UTF8ToString(Module._voltina_state())).taps_accepted > n,
                                 before, { timeout: 2000 });
      return;
    } catch {
      // not taken: touch it again
    }
  }
  assert.fail(`the board never took a touch on battery ${index}`);
}

describe('the page in a phone browser', () => {
  let server;
  let browser;
  before(async () => {
    assert.ok(fs.existsSync(path.join(webRoot, 'index.html')), `${webRoot}/index.html: run scripts/web.sh first`);
    server = await serve(webRoot);
    browser = await launchBrowser();
    fs.mkdirSync(shots, { recursive: true });
  });
  after(async () => {
    await browser?.close();
    server?.close();
  });

  test('the first frame of 1_1 is the desktop screenshot of it', async (t) => {
    const native = nativeVoltina();
    if (!native) {
      t.skip('no desktop build to compare with (build/ci, build/debug or build/release)');
      return;
    }
    const context = await browser.newContext(phone);
    const page = await context.newPage();
    // The game stops after its first presented frame, so the picture is that frame.
    await page.goto(`${server.url}index.html?level=1_1&first-frame=1`);
    await page.waitForFunction(() => window.voltinaFirstFrame === true, null, { timeout: 60000 });
    const canvas = await page.$('#canvas');
    const web = await canvas.screenshot();
    fs.writeFileSync(path.join(shots, 'first-frame-web.png'), web);
    const size = await page.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height]);
    // The desktop picture is taken at the moment of the game's clock the page's frame showed.
    const at = (await gameState(page)).time;
    const desktopPng = path.join(shots, 'first-frame-desktop.png');
    execFileSync(native, ['screenshot', '--level', '1_1', '--size', `${size[0]}x${size[1]}`, '--at', String(at), '--out', desktopPng],
                 { env: { ...process.env, SDL_VIDEODRIVER: 'dummy', SDL_AUDIODRIVER: 'dummy' }, stdio: 'pipe' });
    const result = await differingPixels(page, web, fs.readFileSync(desktopPng), 40);
    assert.equal(result.size, undefined, `both pictures are ${size.join('x')}`);
    // The first frame is the curtain opening on the board; the desktop steps its clock by 1/60 s,
    // so the curtain's edge may stand a pixel or two off (about 0.25% of the pixels); anything
    // drawn wrong or missing is far more.
    assert.ok(result.differing < result.total / 200,
              `${result.differing} of ${result.total} pixels differ from the desktop screenshot`);
    await context.close();
  });

  test('1_1 played by touch to a win, kept over a reload', async () => {
    const context = await browser.newContext(phone);
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (e) => errors.push(e.message));
    await page.goto(`${server.url}index.html?level=1_1`);
    await waitForGame(page);
    const fresh = await gameState(page);
    assert.equal(fresh.screen.scene, 'game');
    assert.equal(fresh.won, false);
    const storedBefore = fresh.screen.progress.level_progress_1;

    for (const battery of hintTaps('1_1')) await touchBattery(page, battery);
    await page.waitForFunction(() => JSON.parse(Module.UTF8ToString(Module._voltina_state())).won, null, { timeout: 30000 });
    const won = await gameState(page);
    assert.equal(won.won, true);
    const storedWon = won.screen.progress.level_progress_1;
    assert.notEqual(storedWon, storedBefore, 'the win is in the progress');
    // What the game flushed is on the browser's storage once the page's write is done.
    await page.waitForFunction(() => Module.voltinaSyncs > 0 && Module.voltinaSyncIdle(), null, { timeout: 10000 });

    await page.reload();
    await waitForGame(page);
    const reloaded = await gameState(page);
    assert.equal(reloaded.screen.progress.level_progress_1, storedWon, 'the win is still in the progress after a reload');
    assert.deepEqual(errors, []);
    await context.close();
  });

  test('the back gesture is the back key, and a hidden page keeps its progress', async () => {
    const context = await browser.newContext(phone);
    const page = await context.newPage();
    await page.goto(`${server.url}index.html?level=1_1`);
    await waitForGame(page);
    assert.equal((await gameState(page)).paused, false);
    // In the game, back opens the pause panel, and back again closes it.
    await page.goBack();
    await page.waitForFunction(() => JSON.parse(Module.UTF8ToString(Module._voltina_state())).paused, null,
                               { timeout: 10000 });
    await page.waitForTimeout(700);  // the panel takes no input while it opens
    await page.goBack();
    await page.waitForFunction(() => !JSON.parse(Module.UTF8ToString(Module._voltina_state())).paused, null,
                               { timeout: 10000 });
    assert.equal(new URL(page.url()).pathname.endsWith('index.html'), true, 'the page stays');
    // Out of sight the loop stands still and the store is written out.
    const syncs = await page.evaluate(() => Module.voltinaSyncs);
    const frames = await page.evaluate(() => {
      Object.defineProperty(document, 'hidden', { value: true, configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
      return JSON.parse(Module.UTF8ToString(Module._voltina_state())).frames;
    });
    await page.waitForTimeout(500);
    const still = await gameState(page);
    assert.ok(still.frames <= frames + 1, `no frames while hidden (${frames} then ${still.frames})`);
    await page.waitForFunction((n) => Module.voltinaSyncs > n || Module.voltinaSyncIdle(), syncs, { timeout: 5000 });
    await page.evaluate(() => {
      Object.defineProperty(document, 'hidden', { value: false, configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    });
    await page.waitForFunction((n) => JSON.parse(Module.UTF8ToString(Module._voltina_state())).frames > n + 5, still.frames,
                               { timeout: 10000 });
    // A game sent to the background comes back paused.
    assert.equal((await gameState(page)).paused, true);
    await context.close();
  });

  test('screenshots of a phone and a tablet', async () => {
    for (const [name, width, height, scale] of [['phone-390x844', 390, 844, 3], ['tablet-820x1180', 820, 1180, 2]]) {
      const context = await browser.newContext({ viewport: { width, height }, deviceScaleFactor: scale, hasTouch: true,
                                                 isMobile: true });
      const page = await context.newPage();
      await page.goto(`${server.url}index.html?scene=menu`);
      await waitForGame(page);
      await page.waitForTimeout(1500);
      await page.screenshot({ path: path.join(shots, `${name}-menu.png`) });
      await page.goto(`${server.url}index.html?level=1_1`);
      await waitForGame(page);
      await page.waitForTimeout(2000);  // the curtain opens and the batteries come in
      await page.screenshot({ path: path.join(shots, `${name}-1_1.png`) });
      const box = await page.evaluate(() => {
        const c = document.getElementById('canvas');
        return [c.clientWidth, c.clientHeight, c.width, c.height, devicePixelRatio];
      });
      // Portrait fills the screen, at the screen's own density.
      assert.deepEqual(box, [width, height, width * scale, height * scale, scale]);
      await context.close();
    }
  });

  test('a second visit plays with no network', async () => {
    const context = await browser.newContext(phone);
    const page = await context.newPage();
    await page.goto(`${server.url}index.html?scene=menu`);
    await waitForGame(page);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(async () => (await caches.keys()).some((k) => k.startsWith('voltina-')) &&
                                           (await (await caches.open((await caches.keys()).find((k) => k.startsWith('voltina-')))).keys()).length >= 6,
                               null, { timeout: 30000 });
    await context.setOffline(true);
    await page.reload();
    await waitForGame(page);
    assert.equal((await gameState(page)).screen.scene, 'menu');
    const manifest = await page.evaluate(async () => (await fetch('manifest.webmanifest')).json());
    assert.equal(manifest.orientation, 'portrait');
    await context.close();
  });
});
