// What every browser test file shares: Debian's chromium, headless, driven through
// puppeteer-core, the built page served on 127.0.0.1, and the page's picture against goldens.
// A test file is run as: node FILE.mjs PAGE_DIR (the page the fixture built).
import assert from 'node:assert/strict';
import {execFileSync, spawn} from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import {after, before} from 'node:test';
import {fileURLToPath} from 'node:url';

import puppeteer from 'puppeteer-core';

import {servePage} from './page_server.mjs';

export const kSource = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const kPage = path.resolve(process.argv[2] || path.join(kSource, 'build-web'));
export const kFailures = path.join(kPage, 'test-failures');
export const kGolden = path.join(kSource, 'tests/golden/scenarios');
// The middles of the palette's first four pegs, in picture pixels.
export const kPegs = [[50, 420], [90, 420], [130, 420], [170, 420]];

// The browser and the server, started before a file's tests and closed after them. The browser
// is headless, unless the file asked for it `onScreen`: then it is shown on an X server of its own
// (`display`), whose keyboard `pressKeys` types on as a person's would.
export const session = {browser: null, server: null, origin: '', display: null};
let screen = null;  // the X server, for a file that asked for one
let wantScreen = false;

// A file whose keys must reach the browser's own shortcuts asks for this at its top: the keys
// that puppeteer sends go to the page alone.
export function onScreen() {
  wantScreen = true;
}

// An Xvfb of its own, as large as the largest window a test opens; its display, once it takes
// clients.
async function startScreen() {
  screen = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1600x1200x24', '-nolisten', 'tcp'],
      {stdio: ['ignore', 'ignore', 'ignore', 'pipe']});
  const number = await new Promise((ready, failed) => {
    let text = '';
    screen.stdio[3].on('data', (data) => {
      text += data;
      if (text.includes('\n')) ready(text.trim());
    });
    screen.on('error', failed);
    screen.on('exit', (code) => failed(new Error(`Xvfb ended with status ${code}`)));
  });
  return `:${number}`;
}

before(async () => {
  session.server = await servePage(kPage, kGolden);
  session.origin = session.server.origin;
  if (wantScreen) session.display = await startScreen();
  session.browser = await puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    headless: !session.display,
    // A German player's browser, which the page offers no other language; a test of another
    // browser's language says so in its page.
    args: ['--no-sandbox', '--autoplay-policy=no-user-gesture-required', '--accept-lang=de-DE,de',
      ...(session.display ? ['--window-position=0,0', '--window-size=1600,1200'] : [])],
    env: session.display ? {...process.env, DISPLAY: session.display} : process.env,
  });
});

after(async () => {
  await session.browser?.close();
  await session.server?.close();
  screen?.kill();
});

// Types `keys` (xdotool's names, e.g. 'ctrl+r') on the X server's keyboard into the window of
// `page`, which comes to the front with the pointer over it, as a person's keyboard would.
export async function pressKeys(page, ...keys) {
  await page.bringToFront();
  const env = {...process.env, DISPLAY: session.display};
  execFileSync('xdotool', ['mousemove', '20', '600'], {env});
  execFileSync('xdotool', ['key', ...keys], {env});
}

// A new tab on the page, in a browser context of its own (nothing stored by another test) or in
// `shared`, beside other tabs; its errors collected in page.errors; `setUp` runs in the page
// before any of its scripts.
export async function open(query = '', viewport = {width: 1400, height: 1100}, setUp = null,
    shared = null) {
  const context = shared ?? await session.browser.createBrowserContext();
  const page = await context.newPage();
  if (!shared) page.once('close', () => context.close().catch(() => {}));
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
  });
  page.errors = errors;
  if (setUp) await page.evaluateOnNewDocument(setUp);
  await page.setViewport(viewport);
  await page.goto(`${session.origin}/?no-offline&${query}`);
  return page;
}

// Until the board shows: its palette's blue peg, where the menu has none.
export async function awaitBoard(page) {
  const peg = [35 + 16, 410 + 16];
  const until = Date.now() + 8000;
  for (;;) {
    const colour = await page.evaluate(([x, y]) => Array.from(
        Knobel.picture.context.getImageData(x, y, 1, 1).data.slice(0, 3)), peg);
    if (JSON.stringify(colour) === '[0,0,170]') return;
    if (Date.now() > until) assert.fail(`no board: the palette's peg is ${colour}`);
    await new Promise((wait) => setTimeout(wait, 50));
  }
}

// The canvas against a golden picture: the number of differing pixels. The golden comes from
// the disk, so that a page offline is compared too.
export async function pixelsOff(page, golden) {
  return page.evaluate(async (url) => {
    const image = await createImageBitmap(await (await fetch(url)).blob(),
        {colorSpaceConversion: 'none', premultiplyAlpha: 'none'});
    const scratch = new OffscreenCanvas(640, 480).getContext('2d');
    scratch.drawImage(image, 0, 0);
    const want = scratch.getImageData(0, 0, 640, 480).data;
    const have = Knobel.picture.context.getImageData(0, 0, 640, 480).data;
    let off = 0;
    for (let i = 0; i < want.length; i += 4) {
      if (want[i] !== have[i] || want[i + 1] !== have[i + 1] || want[i + 2] !== have[i + 2]) ++off;
    }
    return off;
  }, `data:image/png;base64,${fs.readFileSync(path.join(kGolden, golden)).toString('base64')}`);
}

// The game runs in real time: its picture is awaited, up to `seconds`.
export async function expectPicture(page, golden, seconds = 6) {
  const until = Date.now() + seconds * 1000;
  let off;
  while ((off = await pixelsOff(page, golden)) !== 0 && Date.now() < until) {
    await new Promise((wait) => setTimeout(wait, 100));
  }
  if (off !== 0) {
    fs.mkdirSync(kFailures, {recursive: true});
    const data = await page.evaluate(() => Knobel.picture.frame.toDataURL());
    const file = path.join(kFailures, golden.replace(/\//g, '_'));
    fs.writeFileSync(file, Buffer.from(data.split(',')[1], 'base64'));
    assert.fail(`${off} pixels differ from ${golden}; the canvas is in ${file}`);
  }
}

// Client coordinates of the middle of a picture pixel.
export async function clientPoint(page, x, y) {
  const box = await page.$eval('#picture', (canvas) => {
    const r = canvas.getBoundingClientRect();
    return {left: r.left, top: r.top, width: r.width, height: r.height};
  });
  return {x: box.left + (x + 0.5) * box.width / 640, y: box.top + (y + 0.5) * box.height / 480};
}
