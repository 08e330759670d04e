// Shared by the browser test and the web benchmark: the loopback web server
// of the built page (web/serve.mjs), Debian's Chromium driven by
// puppeteer-core, pictures of the canvas compared with pictures of the
// desktop game, and the game's timing marks.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

export { serve } from '../serve.mjs';

export const CHROMIUM = process.env.VELTRANE_CHROMIUM || '/usr/bin/chromium';

// A headless Chromium on its own profile directory (kept between launches
// given the same directory, as a player's browser keeps its storage).
export async function launch(profile, { width = 1400, height = 1100 } = {}) {
  return puppeteer.launch({
    executablePath: CHROMIUM,
    headless: true,
    userDataDir: profile,
    args: [
      '--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
      '--autoplay-policy=no-user-gesture-required', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--disable-background-timer-throttling', '--disable-renderer-backgrounding',
      `--window-size=${width},${height}`,
    ],
    defaultViewport: null,  // the page as large as the window
  });
}

export function newProfile() {
  return fs.mkdtempSync(path.join(os.tmpdir(), 'veltrane-chromium-'));
}

// The canvas as 640 x 480 RGBA bytes.
export async function canvasPixels(page) {
  const b64 = await page.evaluate(() => {
    const c = document.getElementById('canvas');
    const copy = document.createElement('canvas');
    copy.width = 640;
    copy.height = 480;
    const g = copy.getContext('2d');
    g.drawImage(c, 0, 0);
    const bytes = g.getImageData(0, 0, 640, 480).data;
    let s = '';
    for (let i = 0; i < bytes.length; i += 0x8000) s += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return btoa(s);
  });
  return Buffer.from(b64, 'base64');
}

// A 24-bit Windows bitmap (the desktop game's captures) as 640 x 480 RGB rows, top first.
export function readBmp(file) {
  const d = fs.readFileSync(file);
  const offset = d.readUInt32LE(10), w = d.readInt32LE(18), h = d.readInt32LE(22);
  if (d.readUInt16LE(28) !== 24 || w !== 640 || Math.abs(h) !== 480) throw new Error(`${file}: not a 640 x 480 capture`);
  const row = Math.ceil(w * 3 / 4) * 4;
  const out = Buffer.alloc(640 * 480 * 3);
  for (let y = 0; y < 480; ++y) {
    const src = offset + row * (h > 0 ? 479 - y : y);
    for (let x = 0; x < 640; ++x) {
      out[(y * 640 + x) * 3] = d[src + x * 3 + 2];
      out[(y * 640 + x) * 3 + 1] = d[src + x * 3 + 1];
      out[(y * 640 + x) * 3 + 2] = d[src + x * 3];
    }
  }
  return out;
}

// Share of the pixels of an RGBA canvas picture that match an RGB picture
// (each channel within a small tolerance), over the whole picture or a
// rectangle [x0, x1) x [y0, y1). stride 4 compares two canvas pictures.
export function likeness(rgba, other, { stride = 3, rect = [0, 0, 640, 480] } = {}) {
  const [x0, y0, x1, y1] = rect;
  let same = 0;
  for (let y = y0; y < y1; ++y) {
    for (let x = x0; x < x1; ++x) {
      const i = (y * 640 + x) * 4, j = (y * 640 + x) * stride;
      if (Math.abs(rgba[i] - other[j]) <= 8 && Math.abs(rgba[i + 1] - other[j + 1]) <= 8 &&
          Math.abs(rgba[i + 2] - other[j + 2]) <= 8) ++same;
    }
  }
  return same / ((x1 - x0) * (y1 - y0));
}

// Polls the canvas until test(pixels) holds; returns the last pixels, or
// throws after timeout ms naming what was awaited.
export async function waitForCanvas(page, what, test, timeout = 30000) {
  const until = Date.now() + timeout;
  let pixels = null;
  for (;;) {
    pixels = await canvasPixels(page);
    if (test(pixels)) return pixels;
    if (Date.now() > until) throw new Error(`timed out waiting for ${what}`);
    await new Promise((r) => setTimeout(r, 100));
  }
}

// Before the page runs: the game's timing marks on, and optionally arguments
// and files for the game (files: { '/game/name': 'text' }).
export async function prepare(page, { args = [], files = {} } = {}) {
  await page.evaluateOnNewDocument((a, f) => {
    window.veltraneMarks = true;
    window.veltraneArguments = a;
    window.veltraneBeforeStart = (FS) => {
      for (const [name, text] of Object.entries(f)) FS.writeFile(name, text);
    };
  }, args, files);
}

// The game's timing marks so far: pictures shown ('veltrane-present', with
// their brightness) and frames ended ('veltrane-frame'), with the time since
// the page was opened (ms) and the game's clock (ms).
export async function marks(page, name) {
  return page.evaluate((n) => performance.getEntriesByName(n).map((m) => ({
    at: m.startTime, gameMs: m.detail.gameMs, brightness: m.detail.brightness,
  })), name);
}

// The title's fade-in as the page showed it: waits for the title's first
// frame to end and returns the moments (ms since the page was opened) of the
// fade's first picture and of the whole title (the last picture before that
// frame ended: the title's own, menu and all).
export async function waitForTitle(page, timeout = 60000) {
  const until = Date.now() + timeout;
  for (;;) {
    const frames = await marks(page, 'veltrane-frame');
    if (frames.length) {
      const shown = (await marks(page, 'veltrane-present')).filter((m) => m.at <= frames[0].at);
      return { first: shown[0].at, whole: shown[shown.length - 1].at, shown };
    }
    if (Date.now() > until) throw new Error('the title never came');
    await new Promise((r) => setTimeout(r, 100));
  }
}

// CPU time (s) used so far by the browser's processes of each kind.
export async function cpuTimes(browser) {
  const session = await browser.target().createCDPSession();
  try {
    const { processInfo } = await session.send('SystemInfo.getProcessInfo');
    const times = {};
    for (const p of processInfo) times[p.type] = (times[p.type] || 0) + p.cpuTime;
    return times;
  } finally {
    await session.detach();
  }
}
