// What the page's test and its frame-rate measurement share: a static server on 127.0.0.1 for
// the built page, Debian's chromium headless, and the game's state as the page reports it.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';

import { chromium } from 'playwright-core';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};

// Serves ROOT on a free port of 127.0.0.1; resolves to { url, close }.
export async function serve(root) {
  const server = http.createServer((req, res) => {
    let name = decodeURIComponent(new URL(req.url, 'http://127.0.0.1').pathname);
    if (name.endsWith('/')) name += 'index.html';
    const file = path.join(root, path.normalize(name));
    if (!file.startsWith(root)) {
      res.writeHead(403).end();
      return;
    }
    fs.readFile(file, (err, body) => {
      if (err) {
        res.writeHead(404).end();
        return;
      }
      res.writeHead(200, { 'content-type': TYPES[path.extname(file)] || 'application/octet-stream', 'cache-control': 'no-cache' });
      res.end(body);
    });
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { url: `http://127.0.0.1:${server.address().port}/`, close: () => server.close() };
}

// Debian's chromium (CHROMIUM overrides), headless; webgl: false turns WebGL off, so SDL draws
// with its software renderer into a 2D canvas.
export async function launchBrowser({ webgl = true } = {}) {
  const args = ['--no-sandbox', '--autoplay-policy=no-user-gesture-required', '--mute-audio'];
  if (!webgl) args.push('--disable-webgl', '--disable-3d-apis');
  return chromium.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: true, args });
}

export async function gameState(page) {
  return JSON.parse(await page.evaluate(() => Module.UTF8ToString(Module._voltina_state())));
}

// Until the game runs and has drawn a few frames.
export async function waitForGame(page, timeout = 60000) {
  await page.waitForFunction(() => window.Module && Module.calledRun && typeof Module._voltina_state === 'function' &&
                                   JSON.parse(Module.UTF8ToString(Module._voltina_state())).frames > 3,
                             null, { timeout });
}
