// Measures how long the page takes, in headless Chromium on a loopback server,
// from opening to the game running and to the title picture being shown
// (its background as in the file Title_bg0, after the fade in).
//   node time-to-title.mjs SITE_DIR GAME_DIR
import fs from 'node:fs';
import path from 'node:path';
import { launch, likeness, newProfile, readBmp, serve, waitForCanvas } from './page.mjs';

const [site, gameDir] = process.argv.slice(2).map((p) => path.resolve(p));
const background = readBmp(path.join(gameDir, 'Title_bg0'));
const server = await serve(site);
const profile = newProfile();
const browser = await launch(profile);
try {
  const page = await browser.newPage();
  const opened = Date.now();
  await page.goto(server.url);
  await page.waitForFunction(() => window.veltraneReady === true, { timeout: 60000, polling: 20 });
  const ready = Date.now();
  await waitForCanvas(page, 'the title', (p) => likeness(p, background) > 0.8, 60000);
  const title = Date.now();
  console.log(`web: page opened to game started: ${((ready - opened) / 1000).toFixed(2)} s`);
  console.log(`web: page opened to title shown:  ${((title - opened) / 1000).toFixed(2)} s` +
              ' (the game itself waits 1 s before the title and fades it in)');
} finally {
  await browser.close();
  server.close();
  fs.rmSync(profile, { recursive: true, force: true });
}
