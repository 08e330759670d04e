// The browser build played in Debian's headless Chromium.
// - The title appears as the desktop game draws it, after at most 5 MiB and
//   without any file of the data that follows the start; its fade-in is
//   played through from dark, as on the desktop.
// - Music is fetched the first time it plays (the title's piece, then the
//   town's), and after a reload nothing is fetched again but the page.
// - Keys move the title's pointer and start a new game in the town; sound
//   starts with the first key; a save in File 1 survives a reload and
//   Continue loads it; a desktop save imported into the page and the settings
//   file are still there after a browser restart.
// - With the music held back by the server the game plays on, and the piece
//   starts when it arrives; a click beside the picture takes the keyboard
//   away, the page says so, and a click on the picture gives it back; Tab
//   reaches the page's buttons; the Options button opens the game's options
//   screen, and a language chosen there survives a reload; on a laptop-sized window the picture and the
//   controls both fit; Shut down shows the end screen, which starts again.
// - A 100-frame script takes the same game time as on the desktop.
//   node browser.test.mjs SITE_DIR DESKTOP_EXE GAME_DIR SAVE_FIXTURE
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {
  canvasPixels, launch, likeness, marks, newProfile, prepare, readBmp, serve, waitForCanvas, waitForTitle,
} from './page.mjs';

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
    'F3 1', '- 3', 'shot options.bmp', 'F3 1', '- 3',
    'Down 1', '- 3', 'shot title_continue.bmp', 'Up 1', '- 3',
    'Z 1', '- 30', 'shot town.bmp',
    'V 1', '- 1', 'Down 3', '- 1', 'Z 1', '- 30', 'shot save.bmp', 'Z 1', '- 30',
  ].join('\n') + '\n';
  fs.writeFileSync(path.join(work, 'script.txt'), script);
  execFileSync(exe, ['--headless', '--script', path.join(work, 'script.txt')], { cwd: dir, stdio: 'inherit' });
  const shots = {};
  for (const name of ['title', 'options', 'title_continue', 'town', 'save']) shots[name] = readBmp(path.join(dir, `${name}.bmp`));
  // What a save right at the start of a new game holds.
  shots.newGameSave = numbers(fs.readFileSync(path.join(dir, 'SaveData00.csv')));
  // The title of a game set to Japanese (the settings file lives beside the program).
  const ja = path.join(work, 'ja');
  fs.mkdirSync(ja);
  fs.copyFileSync(exe, path.join(ja, 'veltrane'));
  fs.chmodSync(path.join(ja, 'veltrane'), 0o755);
  fs.writeFileSync(path.join(ja, 'veltrane.ini'), '[Sect1]\nLANGUAGE=ja\n');
  fs.writeFileSync(path.join(ja, 'script.txt'), `- 30\nshot ${path.join(ja, 'title.bmp')}\n`);
  execFileSync(path.join(ja, 'veltrane'), ['--headless', '--script', path.join(ja, 'script.txt')], { cwd: dir, stdio: 'inherit' });
  shots.title_ja = readBmp(path.join(ja, 'title.bmp'));
  return shots;
}

function numbers(bytes) {
  return Buffer.from(bytes).toString('latin1').trim().split(/\s+/).map(Number);
}

// The script whose game time the browser and the desktop must agree on:
// twenty frames at the title, then a hundred more (keys untouched).
const FRAMES_SCRIPT = '- 20\nshot a.bmp\n- 100\nshot b.bmp\n';

// The desktop game in a real window (under Xvfb) playing that script: the
// time between the two shots, written at the ends of frames 20 and 120.
function desktopHundredFrames() {
  const dir = path.join(work, 'frames');
  fs.mkdirSync(dir);
  for (const name of fs.readdirSync(gameDir)) {
    if (/^(SaveData|veltrane\.ini)/.test(name)) continue;
    fs.symlinkSync(path.join(gameDir, name), path.join(dir, name));
  }
  fs.writeFileSync(path.join(work, 'frames.txt'), FRAMES_SCRIPT);
  execFileSync('xvfb-run', ['-a', '-s', '-screen 0 1280x1024x24', exe, '--script', path.join(work, 'frames.txt')],
               { cwd: dir, stdio: 'inherit', env: { ...process.env, SDL_AUDIODRIVER: 'dummy' } });
  const when = (name) => fs.statSync(path.join(dir, name)).mtimeMs;
  return when('b.bmp') - when('a.bmp');
}

const pause = (ms) => new Promise((r) => setTimeout(r, ms));
const TITLE_MUSIC = '/game/タイトル.mp3';
const TOWN_MUSIC = '/game/町.mp3';

function musicRequests(server, from = 0) {
  return server.requests.slice(from).filter((r) => r.name.startsWith('music/')).map((r) => r.name);
}

// The url of a music piece, as the page names it.
async function musicUrl(page, piece) {
  return page.evaluate((p) => Module.veltraneSite.fetched[p].url, piece);
}

async function playing(page) {
  return page.evaluate(() => Module.veltraneSound.playing());
}

async function shown(page, id) {
  return page.evaluate((i) => !document.getElementById(i).classList.contains('hidden'), id);
}

// Deprecation notices the browser raises for the page.
async function watchDeprecations(page) {
  const found = [];
  const cdp = await page.createCDPSession();
  cdp.on('Audits.issueAdded', (e) => {
    if (e.issue.code === 'DeprecationIssue') found.push(JSON.stringify(e.issue.details));
  });
  await cdp.send('Audits.enable');
  page.on('console', (m) => {
    if (/deprecat/i.test(m.text())) found.push(m.text());
  });
  return found;
}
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
  // The marks first (when the page makes them): reading the canvas back
  // during the fade would slow it.
  if (await page.evaluate(() => window.veltraneMarks === true)) await waitForTitle(page);
  await waitForCanvas(page, 'the title', (p) => likeness(p, shots.title) > 0.97, 60000);
  await page.focus('#canvas');
}

// The title's fade-in as the page showed it: from its first picture to the
// whole title (s), the moment the title was whole (ms since 1970), and the
// brightness of each picture shown on the way.
async function titleFade(page) {
  const { first, whole, shown } = await waitForTitle(page);
  const origin = await page.evaluate(() => performance.timeOrigin);
  return { seconds: (whole - first) / 1000, whole: origin + whole, brightness: shown.map((m) => m.brightness) };
}

// The fade is played through as on the desktop: it starts dark, each
// picture is at least as bright as the one before, and there are many
// steps between, not a jump to the whole title. (Its pace in wall time,
// which a busy machine stretches, is a figure of the web benchmark.)
function assertFadesIn(fade, what) {
  const b = fade.brightness;
  assert.ok(b.length >= 32, `${what}: ${b.length} pictures in the fade-in`);
  assert.ok(b[0] < b[b.length - 1] / 8, `${what}: the fade starts dark (${b[0]} of ${b[b.length - 1]})`);
  for (let i = 1; i < b.length; ++i) assert.ok(b[i] >= b[i - 1], `${what}: picture ${i} darker than the one before`);
}

async function main() {
  const shots = desktopCaptures();
  const errors = [];
  try {
    await firstVisits(shots, errors);
    await slowMusicAndThePage(shots, errors);
    await sameGameTime();
    assert.deepEqual(errors, [], 'no errors on the page');
  } finally {
    fs.rmSync(work, { recursive: true, force: true });
  }
}

// A first visit, a reload and a browser restart on one profile.
async function firstVisits(shots, errors) {
  const server = await serve(site);
  const profile = newProfile();
  let browser = await launch(profile);
  let page = null;
  try {
    page = await browser.newPage();
    page.on('pageerror', (e) => errors.push(String(e)));
    const deprecations = await watchDeprecations(page);
    await prepare(page);
    await openAndWaitForTitle(page, server.url, shots);
    console.log('title shown, like the desktop game\'s');

    // Until the title is whole: at most 5 MiB, none of the data that follows
    // the start, and of the music only the title's piece.
    const fade = await titleFade(page);
    const sent = server.sentUntil(fade.whole);
    assert.ok(sent.bytes <= 5 * 1048576, `${sent.bytes} bytes sent before the title`);
    assert.deepEqual(await page.evaluate(() => Module.veltraneWaitedFor), [], 'the title needs no later data');
    assert.deepEqual(musicRequests(server), [await musicUrl(page, TITLE_MUSIC)], 'only the title\'s music is fetched');
    await page.waitForFunction((p) => Module.veltraneSound.playing() === p, { timeout: 20000 }, TITLE_MUSIC);
    assertFadesIn(fade, 'the title');
    console.log(`${(sent.bytes / 1048576).toFixed(2)} MiB before the title; it fades in over ${fade.brightness.length}` +
                ` pictures in ${fade.seconds.toFixed(2)} s;` +
                ' the title\'s music is fetched and plays');

    // Sound waits for the first gesture; the page says so until then.
    const before = await page.evaluate(() => ({
      note: !document.getElementById('sound').classList.contains('hidden'),
      audio: Module.veltraneSound.state(),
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
      audio: Module.veltraneSound.state(),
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
    await page.waitForFunction((p) => Module.veltraneSound.playing() === p, { timeout: 20000 }, TOWN_MUSIC);
    assert.deepEqual(musicRequests(server), [await musicUrl(page, TITLE_MUSIC), await musicUrl(page, TOWN_MUSIC)],
                     'the town\'s music is fetched when it first plays');
    console.log('new game: the town appears, its music fetched and playing');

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

    // Reload: nothing is fetched again but the page itself; the music comes
    // from the browser's cache. The save is still there, and Continue loads it.
    const seen = server.requests.length;
    await openAndWaitForTitle(page, server.url, shots);
    await page.waitForFunction((p) => Module.veltraneSound.playing() === p, { timeout: 20000 }, TITLE_MUSIC);
    assert.deepEqual(server.requests.slice(seen).map((r) => r.name), ['index.html'], 'a second visit fetches the page only');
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
    assert.deepEqual(deprecations, [], 'no deprecation notices');
  } catch (e) {
    // The page as it was when the test failed, for the report.
    const shot = path.join(os.tmpdir(), 'veltrane-web-test-failure.png');
    if (page) await page.screenshot({ path: shot }).then(() => console.error(`page at the failure: ${shot}`), () => {});
    throw e;
  } finally {
    await browser.close();
    await server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

// A first visit with the music held back by the server for 4 s: the title
// comes, its pointer moves, silently; the piece starts when it arrives. Then
// the page around the game: the keyboard lost and given back, Tab, a
// laptop-sized window, and Shut down.
async function slowMusicAndThePage(shots, errors) {
  const held = 4000;
  const server = await serve(site, { hold: (name) => (name.startsWith('music/') ? held : 0) });
  const profile = newProfile();
  const browser = await launch(profile);
  let page = null;
  try {
    page = await browser.newPage();
    page.on('pageerror', (e) => errors.push(String(e)));
    await prepare(page);
    const opened = Date.now();
    await openAndWaitForTitle(page, server.url, shots);
    const fade = await titleFade(page);
    assertFadesIn(fade, 'with the music held back, the title');
    const asked = server.requests.find((r) => r.name.startsWith('music/'));
    assert.ok(asked && !asked.done, 'the title\'s music is still on its way');
    assert.equal(await playing(page), null, 'no music before it arrives');
    await press(page, 'ArrowDown');
    await waitForCanvas(page, 'the pointer on Continue while the music is on its way',
      (p) => likeness(p, shots.title_continue, MENU) > likeness(p, shots.title, MENU) + 0.005);
    assert.equal(await playing(page), null, 'still no music');
    await page.waitForFunction((p) => Module.veltraneSound.playing() === p, { timeout: 20000 }, TITLE_MUSIC);
    assert.ok(Date.now() - asked.at >= held, 'the music starts once it has arrived');
    console.log(`music held back ${held} ms: the title came after ${((fade.whole - opened) / 1000).toFixed(1)} s, ` +
                'the game played on, the music started when it arrived');

    // A click beside the picture takes the keyboard away: the page says so,
    // and keys do not reach the game; a click on the picture gives it back.
    assert.equal(await shown(page, 'focus'), false);
    const panel = await page.$('#panel table');
    await panel.click();
    assert.equal(await shown(page, 'focus'), true, 'the page shows that the game lost the keyboard');
    await press(page, 'ArrowUp');
    await waitForCanvas(page, 'the pointer staying on Continue',
      (p) => likeness(p, shots.title_continue, MENU) > likeness(p, shots.title, MENU) + 0.005);
    await page.click('#focus-button');
    assert.equal(await shown(page, 'focus'), false, 'a click on the picture gives the keyboard back');
    await press(page, 'ArrowUp');
    await waitForCanvas(page, 'the pointer back on Game Start after the click',
      (p) => likeness(p, shots.title, MENU) > likeness(p, shots.title_continue, MENU) + 0.005);
    console.log('focus lost beside the picture, shown, and given back by a click');

    // Tab goes from the picture to the page's first button.
    await page.focus('#canvas');
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'fullscreen', 'Tab reaches the buttons');
    await page.focus('#canvas');

    // The page's Options button opens the game's options screen, as F3 does
    // on the desktop; the keyboard stays with the picture, and F3 closes it.
    await page.click('#options');
    await waitForCanvas(page, 'the options screen', (p) => likeness(p, shots.options) > 0.97);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'canvas', 'the picture keeps the keyboard');
    await press(page, 'F3');
    await waitForCanvas(page, 'the title after the options screen', (p) => likeness(p, shots.title) > 0.97);
    console.log('the Options button opens the options screen; F3 closes it');

    // The language chosen there applies at once, and the page keeps it: after
    // a reload the title is still in Japanese. Then back to the original texts.
    const language = async (key) => {
      await page.click('#options');
      await waitForCanvas(page, 'the options screen', (p) => likeness(p, shots.options) > 0.9);
      for (let i = 0; i < 5; ++i) await press(page, 'ArrowDown', 250);
      await press(page, key);
      await press(page, 'F3');
    };
    await language('ArrowRight');
    await waitForCanvas(page, 'the title in Japanese', (p) => likeness(p, shots.title_ja) > 0.97);
    await page.waitForFunction(() => {
      try {
        return /LANGUAGE=ja/.test(FS.readFile(veltraneKeptDir + '/game/veltrane.ini', { encoding: 'utf8' }));
      } catch (e) {
        return false;
      }
    }, { timeout: 10000 });
    await page.evaluate(() => veltraneFlushing);
    await page.reload();
    await page.waitForFunction(() => window.veltraneReady === true, { timeout: 60000 });
    await waitForCanvas(page, 'the title in Japanese after a reload', (p) => likeness(p, shots.title_ja) > 0.97, 60000);
    await page.focus('#canvas');
    await language('ArrowLeft');
    await waitForCanvas(page, 'the title in the original texts', (p) => likeness(p, shots.title) > 0.97);
    console.log('the language changed on the options screen applies at once and survives a reload');

    // A laptop's window: the picture at 1x (2x does not fit), at the top, and
    // the controls beside it, inside the window; a large one: 2x.
    const layout = () => page.evaluate(() => {
      const box = (id) => document.getElementById(id).getBoundingClientRect().toJSON();
      return { canvas: box('canvas'), panel: box('panel') };
    });
    await page.setViewport({ width: 1366, height: 657 });
    await pause(300);
    let l = await layout();
    assert.equal(l.canvas.width, 640, 'a 1366 x 657 window shows the picture at 1x');
    assert.ok(l.canvas.top <= 16, 'nothing above the picture');
    assert.ok(l.panel.left >= l.canvas.right && l.panel.top < 657 && l.panel.right <= 1366,
              `the controls beside the picture: ${JSON.stringify(l)}`);
    await page.setViewport({ width: 1366, height: 1000 });
    await pause(300);
    l = await layout();
    assert.equal(l.canvas.width, 1280, 'a window 1000 high shows the picture at 2x');
    await page.setViewport({ width: 1920, height: 1000 });
    await pause(300);
    l = await layout();
    assert.ok(l.canvas.width === 1280 && l.panel.left >= l.canvas.right && l.panel.top < 1000,
              `2x with the controls beside: ${JSON.stringify(l)}`);
    console.log('the picture takes the largest whole factor, the controls beside it');

    // Shut down: the end screen, and Play again starts the game anew.
    await press(page, 'ArrowDown');
    await press(page, 'ArrowDown');
    await press(page, 'z');
    await page.waitForFunction(() => window.veltraneEnded === true, { timeout: 20000 });
    assert.equal(await shown(page, 'ended'), true, 'the end screen shows');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'again', 'Play again has the focus');
    await Promise.all([page.waitForNavigation(), page.keyboard.press('Enter')]);
    await page.waitForFunction(() => window.veltraneReady === true, { timeout: 60000 });
    await waitForCanvas(page, 'the title after Play again', (p) => likeness(p, shots.title) > 0.97, 60000);
    console.log('Shut down shows the end screen; Play again brings the title back');
  } catch (e) {
    const shot = path.join(os.tmpdir(), 'veltrane-web-test-failure.png');
    if (page) await page.screenshot({ path: shot }).then(() => console.error(`page at the failure: ${shot}`), () => {});
    throw e;
  } finally {
    await browser.close();
    await server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

// The hundred frames of the script take the same game time in the browser
// as in the desktop game's window (each frame about 109 ms); the script's
// end closes the game, and the page shows its end screen.
async function sameGameTime() {
  const desktop = desktopHundredFrames();
  const server = await serve(site);
  const profile = newProfile();
  const browser = await launch(profile);
  try {
    const page = await browser.newPage();
    await prepare(page, { args: ['--script', '/game/frames.txt'], files: { '/game/frames.txt': FRAMES_SCRIPT } });
    await page.goto(server.url);
    await page.waitForFunction(() => window.veltraneEnded === true, { timeout: 60000 });
    const frames = await marks(page, 'veltrane-frame');
    assert.ok(frames.length >= 120, `${frames.length} frames`);
    const browserMs = frames[119].gameMs - frames[19].gameMs;
    const gap = Math.abs(browserMs - desktop) / desktop;
    assert.ok(gap <= 0.03, `100 frames: ${browserMs.toFixed(0)} ms in the browser, ${desktop.toFixed(0)} ms on the desktop`);
    console.log(`100 frames of the script: ${browserMs.toFixed(0)} ms of game time in the browser, ` +
                `${desktop.toFixed(0)} ms on the desktop`);
  } finally {
    await browser.close();
    await server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

main().then(() => console.log('browser test passed'), (e) => {
  console.error(e);
  process.exit(1);
});
