// Measures the browser build as a new player meets it, in headless Chromium
// on a loopback server (each opening on a fresh profile, as a first visit):
// the bytes sent until the title is whole (with the server's compression and
// without), the time from opening the page to the title whole (median), the
// title's fade-in and frame length, and the CPU an idle title costs.
//   node measure.mjs SITE_DIR [--runs N] [--throttled] [--blank] [--idle SECONDS]
// --throttled also opens the page with the network held to 20 Mbit/s;
// --blank also measures a blank page's CPU for comparison.
import fs from 'node:fs';
import path from 'node:path';
import { cpuTimes, launch, marks, newProfile, prepare, serve, waitForTitle } from './page.mjs';

const args = process.argv.slice(2);
const site = path.resolve(args[0]);
const option = (name, fallback) => {
  const i = args.indexOf(name);
  return i < 0 ? fallback : Number(args[i + 1]);
};
const runs = option('--runs', 3);
const idleSeconds = option('--idle', 20);
const pause = (ms) => new Promise((r) => setTimeout(r, ms));
const mb = (n) => (n / 1e6).toFixed(2) + ' MB';
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

// Opens the page once; returns the moment the title was whole (s since the
// page was opened), the bytes sent until then, and the marks.
async function open({ gzip = true, throttle = false, keep = false } = {}) {
  const server = await serve(site, { gzip });
  const profile = newProfile();
  const browser = await launch(profile, { width: 1366, height: 768 });
  const page = (await browser.pages())[0] || await browser.newPage();
  const done = async () => {
    await browser.close();
    await server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  try {
    await prepare(page);
    if (throttle) {
      const cdp = await page.createCDPSession();
      await cdp.send('Network.enable');
      await cdp.send('Network.emulateNetworkConditions', {
        offline: false, latency: 20, downloadThroughput: 20e6 / 8, uploadThroughput: 20e6 / 8,
      });
    }
    await page.goto(server.url);
    const { first, whole } = await waitForTitle(page);
    const origin = await page.evaluate(() => performance.timeOrigin);
    const title = whole;
    const result = {
      title: title / 1000,
      fade: (title - first) / 1000,
      sent: server.sentUntil(origin + title),
      page, browser,
      done,
    };
    if (!keep) await done();
    return result;
  } catch (e) {
    await done();
    throw e;
  }
}

async function idleCpu(browser, seconds) {
  const t0 = await cpuTimes(browser);
  const w0 = Date.now();
  await pause(seconds * 1000);
  const t1 = await cpuTimes(browser);
  const wall = (Date.now() - w0) / 1000;
  const share = (kind) => (100 * ((t1[kind] || 0) - (t0[kind] || 0)) / wall).toFixed(2);
  return { renderer: share('renderer'), gpu: share('GPU'), browser: share('browser'), wall };
}

const plain = await open({ gzip: false });
const times = [];
let first = null;
for (let i = 0; i < runs; ++i) {
  const keep = i === runs - 1;
  const r = await open({ keep });
  times.push(r.title);
  if (!first) first = r;
  if (keep) {
    // The idle title: frames, and what it costs.
    await pause(3000);
    const frames = await marks(r.page, 'veltrane-frame');
    const last = frames.slice(-21);
    const frameMs = last.length > 1 ? (last[last.length - 1].gameMs - last[0].gameMs) / (last.length - 1) : NaN;
    console.log(`web: title fade-in: ${r.fade.toFixed(2)} s (desktop pace: 0.9-1.2 s); a frame at the title: ${frameMs.toFixed(1)} ms of game time`);
    const cpu = await idleCpu(r.browser, idleSeconds);
    console.log(`web: idle title over ${cpu.wall.toFixed(0)} s: renderer ${cpu.renderer} % of a core, ` +
                `GPU process ${cpu.gpu} %, browser process ${cpu.browser} %`);
    await r.done();
  }
}
console.log(`web: sent until the title: ${mb(first.sent.bytes)} compressed, ${mb(plain.sent.bytes)} uncompressed ` +
            `(${first.sent.requests} requests)`);
console.log(`web: page opened to title whole on loopback: ${median(times).toFixed(2)} s ` +
            `(median of ${runs}: ${times.map((t) => t.toFixed(2)).join(', ')})`);
if (args.includes('--throttled')) {
  const slow = [];
  for (let i = 0; i < runs; ++i) slow.push((await open({ throttle: true })).title);
  console.log(`web: page opened to title whole at 20 Mbit/s: ${median(slow).toFixed(2)} s ` +
              `(median of ${runs}: ${slow.map((t) => t.toFixed(2)).join(', ')})`);
}
if (args.includes('--blank')) {
  const profile = newProfile();
  const browser = await launch(profile, { width: 1366, height: 768 });
  await pause(2000);
  const cpu = await idleCpu(browser, idleSeconds);
  console.log(`web: blank page over ${cpu.wall.toFixed(0)} s: renderer ${cpu.renderer} % of a core, ` +
              `GPU process ${cpu.gpu} %`);
  await browser.close();
  fs.rmSync(profile, { recursive: true, force: true });
}
