// Frame rate of the page in headless chromium, with WebGL and without it (SDL's software
// renderer into a 2D canvas): frames the game ran over some seconds of level 1_1 after it settled.
//
//   node web/test/fps.mjs [SECONDS] [WIDTHxHEIGHT@SCALE]      (after scripts/web.sh)
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { gameState, launchBrowser, serve, waitForGame } from './harness.mjs';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const seconds = Number(process.argv[2] || 5);
const [, w, h, s] = /^(\d+)x(\d+)@(\d+(?:\.\d+)?)$/.exec(process.argv[3] || '390x844@3');
const server = await serve(process.env.VOLTINA_WEB_ROOT || path.join(repo, 'build/web'));
for (const webgl of [true, false]) {
  const browser = await launchBrowser({ webgl });
  const context = await browser.newContext({ viewport: { width: +w, height: +h }, deviceScaleFactor: +s, hasTouch: true,
                                             isMobile: true });
  const page = await context.newPage();
  await page.goto(`${server.url}index.html?level=1_1`);
  await waitForGame(page);
  await page.waitForTimeout(2000);
  const renderer = await page.evaluate(() => {
    const c = document.createElement('canvas');
    return c.getContext('webgl') ? 'webgl' : '2d canvas';
  });
  const f0 = (await gameState(page)).frames;
  const t0 = Date.now();
  await page.waitForTimeout(seconds * 1000);
  const f1 = (await gameState(page)).frames;
  const fps = (f1 - f0) / ((Date.now() - t0) / 1000);
  console.log(`${webgl ? 'with WebGL   ' : 'without WebGL'} (${renderer}), ${w}x${h} at ${s}x: ${fps.toFixed(1)} frames a second`);
  await browser.close();
}
server.close();
