// `voltina simulate` built for the browser's WebAssembly and run under node plays a level as the
// desktop build does: the same JSON line, field for field (level reader, rules, timed board).
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const wasmVoltina = path.join(repo, 'build/web-cmake/app/voltina-node.js');
const native = process.env.VOLTINA_NATIVE ||
               ['ci', 'debug', 'release'].map((p) => path.join(repo, 'build', p, 'app/voltina')).find((f) => fs.existsSync(f));

// Levels with the elements that play differently: a first level, conductors and insulators further
// on, a loss, and taps of a player's own.
const cases = [
  ['1_1', ['--hints']],
  ['10_2', ['--hints']],
  ['57_1', ['--hints']],
  ['80_2', ['--hints']],
  ['105_2', ['--hints']],
  ['3_1', ['--taps', '0,1,2,3', '--on-loss', 'leave']],
];

for (const [level, extra] of cases) {
  test(`simulate ${level} ${extra.join(' ')}: the WebAssembly build prints what the desktop build prints`, (t) => {
    if (!native) {
      t.skip('no desktop build (build/ci, build/debug or build/release)');
      return;
    }
    const file = path.join(repo, 'assets/Levels', `${level}.txt`);
    const env = { ...process.env, SDL_VIDEODRIVER: 'dummy', SDL_AUDIODRIVER: 'dummy' };
    const run = (cmd, args) => {
      try {
        return execFileSync(cmd, args, { env, stdio: ['ignore', 'pipe', 'pipe'] }).toString().trim();
      } catch (e) {
        return `exit ${e.status}: ${e.stdout}${e.stderr}`.trim();
      }
    };
    const web = run(process.execPath, [wasmVoltina, 'simulate', file, ...extra, '--assets', path.join(repo, 'assets')]);
    const desktop = run(native, ['simulate', file, ...extra]);
    assert.match(desktop, /^\{"level":/);
    assert.equal(web, desktop);
  });
}
