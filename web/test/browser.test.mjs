// The browser build played in Debian's headless Chromium: the title appears
// as the desktop game draws it, keys move the title's pointer and start a new
// game in the town, sound starts with the first key, a save in File 1
// survives a reload and Continue loads it, and a desktop save imported into
// the page and the settings file are still there after a browser restart.
//   node browser.test.mjs SITE_DIR DESKTOP_EXE GAME_DIR SAVE_FIXTURE
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { canvasPixels, launch, likeness, newProfile, readBmp, serve, waitForCanvas } from './page.mjs';

const [site, exe, gameDir, fixture] = process.argv.slice(2).map((p) => path.resolve(p));
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'veltrane-web-test-'));

// Pictures of the same moments from the desktop game, run headless in a
// scratch copy of its game directory.
function desktopCaptures() {
  const dir = path.join(work, 'game');
  fs.mkdirSync(dir);
  for (const name of fs.readdirSync(gameDir)) {
    if (/^(SaveData|veltrane\.ini)/.test(name)) continue;
    fs.symlinkSync(path.join(gameDir, name), path.join(dir, name));
  }
  const script = [
    '- 30', 'shot title.bmp',
    'Down 1', '- 3', 'shot title_continue.bmp', 'Up 1', '- 3',
    'Z 1', '- 30', 'shot town.bmp',
    'V 1', '- 1', 'Down 3', '- 1', 'Z 1', '- 30', 'shot save.bmp', 'Z 1', '- 30',
  ].join('\n') + '\n';
  fs.writeFileSync(path.join(work, 'script.txt'), script);
  execFileSync(exe, ['--headless', '--script', path.join(work, 'script.txt')], { cwd: dir, stdio: 'inherit' });
  const shots = {};
  for (const name of ['title', 'title_continue', 'town', 'save']) shots[name] = readBmp(path.join(dir, `${name}.bmp`));
  // What a save right at the start of a new game holds.
  shots.newGameSave = numbers(fs.readFileSync(path.join(dir, 'SaveData00.csv')));
  return shots;
}

function numbers(bytes) {
  return Buffer.from(bytes).toString('latin1').trim().split(/\s+/).map(Number);
}

const pause = (ms) => new Promise((r) => setTimeout(r, ms));
const X = 10, Y = 11, DIR = 12;  // the hero's position and facing among a save's numbers
const MENU = { rect: [240, 360, 400, 464] };  // the title's menu window

async function press(page, key, settle = 400) {
  await page.keyboard.press(key);
  await pause(settle);
}

// The message window of a conversation: its blue at four points.
async function conversationShown(page) {
  const p = await canvasPixels(page);
  const points = [[400, 100], [220, 175], [70, 45], [570, 70]];
  return points.filter(([x, y]) => {
    const i = (y * 640 + x) * 4;
    return Math.abs(p[i] - 22) <= 8 && Math.abs(p[i + 1] - 30) <= 8 && Math.abs(p[i + 2] - 84) <= 8;
  }).length >= 3;
}

async function exported(page, slot) {
  const bytes = await page.evaluate((s) => {
    const b = Module.veltraneExportSave(s);
    return b ? Array.from(b) : null;
  }, slot);
  return bytes && Buffer.from(bytes);
}

async function openAndWaitForTitle(page, url, shots) {
  await page.goto(url);
  await page.waitForFunction(() => window.veltraneReady === true, { timeout: 60000 });
  await waitForCanvas(page, 'the title', (p) => likeness(p, shots.title) > 0.97, 60000);
  await page.focus('#canvas');
}

async function main() {
  const shots = desktopCaptures();
  const server = await serve(site);
  const profile = newProfile();
  let browser = await launch(profile);
  const errors = [];
  let page = null;
  try {
    page = await browser.newPage();
    page.on('pageerror', (e) => errors.push(String(e)));
    await openAndWaitForTitle(page, server.url, shots);
    console.log('title shown, like the desktop game\'s');

    // Sound waits for the first gesture; the page says so until then.
    const before = await page.evaluate(() => ({
      note: !document.getElementById('sound').classList.contains('hidden'),
      audio: Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none',
    }));
    assert.equal(before.note, true, 'the page asks for a key before sound');
    // (Headless Chromium lets a page play at once, so only the note is checked here.)
    assert.notEqual(before.audio, 'none', 'the game opened its audio');

    // The pointer moves to Continue and back; the sound starts with the first key.
    await press(page, 'ArrowDown');
    await waitForCanvas(page, 'the pointer on Continue',
      (p) => likeness(p, shots.title_continue, MENU) > likeness(p, shots.title, MENU) + 0.005);
    const after = await page.evaluate(() => ({
      note: !document.getElementById('sound').classList.contains('hidden'),
      audio: Module.SDL2.audioContext.state,
    }));
    assert.equal(after.note, false, 'the sound note goes once a key was pressed');
    assert.equal(after.audio, 'running', 'sound plays after the first key');
    await press(page, 'ArrowUp');
    await waitForCanvas(page, 'the pointer back on Game Start',
      (p) => likeness(p, shots.title, MENU) > likeness(p, shots.title_continue, MENU) + 0.005);
    console.log('the pointer moves; sound started with the first key');

    // Game Start: the town.
    await press(page, 'z');
    await waitForCanvas(page, 'the town', (p) => likeness(p, shots.town) > 0.9);
    console.log('new game: the town appears');

    // A step to the left (or a turn, when someone stands there: then the
    // conversation is closed), then the field menu's Save into File 1.
    await press(page, 'ArrowLeft', 800);
    for (let i = 0; i < 3 && await conversationShown(page); ++i) await press(page, 'z', 800);
    await press(page, 'v');
    for (let i = 0; i < 3; ++i) await press(page, 'ArrowDown', 250);
    await press(page, 'z');
    await waitForCanvas(page, 'the save screen', (p) => likeness(p, shots.save) > 0.95);
    await pause(300);
    await press(page, 'z');
    await waitForCanvas(page, 'the field after saving', (p) => likeness(p, shots.save) < 0.5);
    const first = await exported(page, 0);
    assert.ok(first, 'File 1 holds the save');
    const n = numbers(first);
    assert.equal(n.length, 273);
    assert.notDeepEqual([n[X], n[Y], n[DIR]], [X, Y, DIR].map((k) => shots.newGameSave[k]),
                        'the hero moved or turned before saving');
    await pause(1500);
    const savedView = await canvasPixels(page);
    console.log(`saved in File 1 at ${n[X]}, ${n[Y]} facing ${n[DIR]}`);

    // Reload: the save is still there, and Continue loads it.
    await openAndWaitForTitle(page, server.url, shots);
    assert.deepEqual(await exported(page, 0), first, 'File 1 survives a reload');
    await press(page, 'ArrowDown');
    await press(page, 'z');
    await pause(2000);
    await press(page, 'z');
    await waitForCanvas(page, 'the saved place after Continue',
      (p) => likeness(p, savedView, { stride: 4 }) > 0.9, 30000);
    // Saving again into File 2 writes the state Continue brought back.
    await pause(1000);
    await press(page, 'v');
    for (let i = 0; i < 3; ++i) await press(page, 'ArrowDown', 250);
    await press(page, 'z');
    await pause(2000);
    await press(page, 'ArrowDown');
    await press(page, 'z');
    await pause(1500);
    const second = await exported(page, 1);
    assert.ok(second, 'File 2 holds the second save');
    assert.deepEqual(numbers(second), n, 'Continue brought back the saved game');
    console.log('after a reload, Continue loads File 1');

    // A desktop save imported into File 5 through the page's file chooser.
    await page.select('#slot', '4');
    const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('#import')]);
    await chooser.accept([fixture]);
    await page.waitForFunction(() => /File 5/.test(document.getElementById('files-note').textContent));
    assert.deepEqual(await exported(page, 4), fs.readFileSync(fixture), 'the imported file keeps its bytes');

    // A browser restart on the same profile keeps every file: the saves, and
    // the settings file the game wrote on its first start (brought back, not
    // written anew: it is older than the restart).
    await browser.close();
    const restarted = Date.now();
    browser = await launch(profile);
    page = await browser.newPage();
    page.on('pageerror', (e) => errors.push(String(e)));
    await openAndWaitForTitle(page, server.url, shots);
    assert.deepEqual(await exported(page, 0), first, 'File 1 survives a browser restart');
    assert.deepEqual(await exported(page, 4), fs.readFileSync(fixture), 'the import survives a browser restart');
    const settings = await page.evaluate(() => {
      const p = FS.analyzePath('/game/veltrane.ini');
      return p.exists ? { when: FS.stat('/game/veltrane.ini').mtime.getTime(), text: FS.readFile('/game/veltrane.ini', { encoding: 'utf8' }) } : null;
    });
    assert.ok(settings, 'the settings file survives a browser restart');
    assert.match(settings.text, /SCREEN_SIZE_MODE=/);
    assert.ok(settings.when < restarted, 'the settings file was brought back from the first start');
    console.log('import and browser restart keep the files');
    assert.deepEqual(errors, [], 'no errors on the page');
  } catch (e) {
    // The page as it was when the test failed, for the report.
    const shot = path.join(os.tmpdir(), 'veltrane-web-test-failure.png');
    if (page) await page.screenshot({ path: shot }).then(() => console.error(`page at the failure: ${shot}`), () => {});
    throw e;
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
    fs.rmSync(work, { recursive: true, force: true });
  }
}

main().then(() => console.log('browser test passed'), (e) => {
  console.error(e);
  process.exit(1);
});
