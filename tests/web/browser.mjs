// The web build in headless chromium: the page served from 127.0.0.1, a phone-sized touch screen,
// WebGL 2 rendered in software, and the game's probe read as JSON.
import {mkdtempSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import puppeteer from 'puppeteer-core';
import {PNG} from 'pngjs';

import {serve} from '../../web/serve.mjs';

export const chromium = process.env.VENDALOO_CHROMIUM || '/usr/bin/chromium';
export const webFolder = process.env.VENDALOO_WEB_DIR || new URL('../../build-web', import.meta.url).pathname;

// Opens a browser with a profile of its own, so IndexedDB survives a reload but not the test.
export async function openBrowser({width = 405, height = 720} = {}) {
  const profile = mkdtempSync(join(tmpdir(), 'vendaloo-chromium-'));
  const {server, url} = await serve(webFolder);
  const browser = await puppeteer.launch({
    executablePath: chromium,
    headless: true,
    userDataDir: profile,
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
      '--disable-background-timer-throttling', '--disable-renderer-backgrounding'],
  });
  const page = await browser.newPage();
  await page.setViewport({width, height, deviceScaleFactor: 1, isMobile: true, hasTouch: true});
  const log = [];
  page.on('console', (message) => log.push(message.text()));
  page.on('pageerror', (error) => log.push('page error: ' + error.message));
  const cdp = await page.createCDPSession();
  return {
    browser, page, url, log, cdp,
    async close() {
      await browser.close();
      server.close();
      rmSync(profile, {recursive: true, force: true});
    },
  };
}

export async function probe(page) {
  return page.evaluate(() =>
      typeof Module !== 'undefined' && Module.calledRun ? JSON.parse(Module.UTF8ToString(Module._vendaloo_probe())) : null);
}

// Waits until the probe passes `test`, one animation frame at a time.
export async function waitFor(page, test, what, timeoutMs = 60000) {
  const end = Date.now() + timeoutMs;
  let last = null;
  while (Date.now() < end) {
    last = await probe(page);
    if (last && test(last)) return last;
    await nextFrame(page);
  }
  throw new Error(`timed out waiting for ${what}; last probe: ${JSON.stringify(last)?.slice(0, 400)}`);
}

export function nextFrame(page) {
  return page.evaluate(() => new Promise((done) => requestAnimationFrame(() => done())));
}

// Fingers on the touch screen through the browser's own touch events (ids tell them apart).
export class Touch {
  constructor(cdp) {
    this.cdp = cdp;
    this.down = new Map();  // id -> [x, y]
  }
  async #send(type) {
    const touchPoints = [...this.down].map(([id, [x, y]]) => ({x, y, id, radiusX: 1, radiusY: 1, force: 1}));
    await this.cdp.send('Input.dispatchTouchEvent', {type, touchPoints});
  }
  async start(x, y, id = 0) {
    this.down.set(id, [x, y]);
    await this.#send('touchStart');
  }
  async move(x, y, id = 0) {
    this.down.set(id, [x, y]);
    await this.#send('touchMove');
  }
  async end(id = 0) {
    this.down.delete(id);
    await this.#send('touchEnd');
  }
}

export function decodePng(buffer) {
  return PNG.sync.read(Buffer.from(buffer));
}

// How many colours a picture shows, each channel in steps of 32.
export function colourCount(png) {
  const seen = new Set();
  for (let i = 0; i < png.data.length; i += 4)
    seen.add((png.data[i] >> 5) << 6 | (png.data[i + 1] >> 5) << 3 | (png.data[i + 2] >> 5));
  return seen.size;
}

