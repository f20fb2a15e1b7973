// The web build against the window build, in one run on this machine:
//  - frames per second of the scripted player's first level (mostly the fight) in headless
//    chromium, and of the window build under Xvfb, both on the fixed 1/50 s step and unpaced,
//    over the same frames of the same seed; their ratio;
//  - the sizes of the page's files (as served and gzipped);
//  - the time from the page's start to the drawing screen, best and median of a few loads.
// Needs scripts/build-web (build-web/) and scripts/build (build/vendaloo):
//   node bench/web_bench.mjs
import {execFileSync} from 'node:child_process';
import {readFileSync, statSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {gzipSync} from 'node:zlib';

import {openBrowser, probe, waitFor, webFolder} from '../tests/web/browser.mjs';

const root = new URL('..', import.meta.url).pathname;
const nativeBinary = process.env.VENDALOO_BINARY || join(root, 'build', 'vendaloo');
const width = 405, height = 720, seed = 7;
const firstFrame = 150, lastFrame = 1150;  // past the start-up, through the fight
const loads = 5;

function sizes() {
  const rows = [];
  for (const name of ['vendaloo.wasm', 'vendaloo.data', 'vendaloo.js', 'index.html']) {
    const file = join(webFolder, name);
    rows.push({file: name, bytes: statSync(file).size, gzipped: gzipSync(readFileSync(file), {level: 9}).length});
  }
  return rows;
}

function nativeSeconds(frames) {
  const start = process.hrtime.bigint();
  execFileSync('xvfb-run', ['-a', '-s', `-screen 0 ${width}x${height}x24`, nativeBinary, '--autoplay', '1',
    '--seed', String(seed), '--width', String(width), '--height', String(height), '--frames', String(frames),
    '--screenshot', join(tmpdir(), 'vendaloo-web-bench.png')], {stdio: 'ignore'});
  return Number(process.hrtime.bigint() - start) / 1e9;
}

async function webFps() {
  const session = await openBrowser({width, height});
  try {
    await session.page.goto(`${session.url}?autoplay=1&seed=${seed}`);
    const at = async (frame) => {
      await waitFor(session.page, (p) => p.frame >= frame, `frame ${frame}`, 300000);
      return session.page.evaluate(() => [JSON.parse(Module.UTF8ToString(Module._vendaloo_probe())).frame, performance.now()]);
    };
    const [frame1, time1] = await at(firstFrame);
    const [frame2, time2] = await at(lastFrame);
    const state = (await probe(session.page)).state;
    return {fps: (frame2 - frame1) / ((time2 - time1) / 1000), state};
  } finally {
    await session.close();
  }
}

async function loadTimes() {
  const times = [];
  for (let i = 0; i < loads; ++i) {
    const session = await openBrowser({width, height});
    try {
      await session.page.goto(session.url);
      await session.page.waitForFunction(() => typeof Module !== 'undefined' && Module.calledRun &&
          JSON.parse(Module.UTF8ToString(Module._vendaloo_probe())).state === 'Drawing', {polling: 'raf', timeout: 60000});
      times.push(await session.page.evaluate(() => performance.now()));
    } finally {
      await session.close();
    }
  }
  times.sort((a, b) => a - b);
  return {best: times[0], median: times[Math.floor(times.length / 2)]};
}

const files = sizes();
const native = (lastFrame - firstFrame) / (nativeSeconds(lastFrame) - nativeSeconds(firstFrame));
const web = await webFps();
const load = await loadTimes();

console.log('file            bytes      gzipped');
for (const row of files) console.log(`${row.file.padEnd(15)} ${String(row.bytes).padStart(9)}  ${String(row.gzipped).padStart(9)}`);
console.log(`fps frames ${firstFrame}-${lastFrame} (seed ${seed}, ${width}x${height}): web ${web.fps.toFixed(1)}, ` +
    `native window ${native.toFixed(1)}, web/native ${(web.fps / native).toFixed(2)} (web state at the end: ${web.state})`);
console.log(`page start to the drawing screen: best ${load.best.toFixed(0)} ms, median ${load.median.toFixed(0)} ms of ${loads}`);
