// The page on phones and a tablet, with touch: the picture's size and sharpness, keys a thumb can
// hit, taps that play whole rounds, sound from the first tap under a phone's autoplay rule, a
// cancelled touch, remembered choices and what a screen reader hears.
// Usage: node phone_test.mjs PAGE_DIR
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {test} from 'node:test';

import {clientPoint, expectPicture, kPegs, kSource, open} from './session.mjs';

const phone = (width, height, ratio) => ({width, height, deviceScaleFactor: ratio, isMobile: true,
  hasTouch: true, isLandscape: width > height});
// Each size with the share of its width (upright) or height (lying) the picture must fill; the
// README shows two of them.
const kSizes = [
  {name: 'an upright phone 390×844 at 3', viewport: phone(390, 844, 3), side: 'width', share: 0.9,
    readme: 'phone-upright.png'},
  {name: 'a lying phone 844×390 at 3', viewport: phone(844, 390, 3), side: 'height', share: 0.85,
    readme: 'phone-lying.png'},
  {name: 'a small phone 360×640 at 2', viewport: phone(360, 640, 2), side: 'width', share: 0.9},
  {name: 'an upright tablet 768×1024 at 2', viewport: phone(768, 1024, 2), side: 'width',
    share: 0.9},
];
const kPhone = phone(390, 844, 3);
const kTick = 65536 / 1193180 * 1000;  // ms
// The middles of the entry row's five fields, in picture pixels, and of the palette's pegs by
// the digits they stand for: blue, green, yellow, red, magenta, where the palette lies blue,
// green, red, magenta, yellow.
const kEntryFields = [50, 90, 130, 170, 210].map((x) => [x, 310]);
const kPalette = [kPegs[0], kPegs[1], [210, 420], kPegs[2], kPegs[3]];

async function tapAt(page, x, y) {
  await page.touchscreen.tap(x, y);
}

async function tapKey(page, code) {
  const box = await (await page.$(`#keys button[data-code="${code}"]`)).boundingBox();
  await tapAt(page, box.x + box.width / 2, box.y + box.height / 2);
}

async function tapPixel(page, x, y) {
  const at = await clientPoint(page, x, y);
  await tapAt(page, at.x, at.y);
}

const statusText = (page) => page.$eval('#status', (status) => status.textContent);

// Every game pixel of the screen as the browser shows it, read at its middle in device pixels,
// against the golden picture: the number that differ.
async function screenPixelsOff(page, golden) {
  const shot = (await page.screenshot({encoding: 'base64'}));
  return page.evaluate(async (shot, url) => {
    const decode = async (blob) => {
      const image = await createImageBitmap(blob, {colorSpaceConversion: 'none'});
      const canvas = new OffscreenCanvas(image.width, image.height).getContext('2d');
      canvas.drawImage(image, 0, 0);
      return canvas.getImageData(0, 0, image.width, image.height);
    };
    const bytes = Uint8Array.from(atob(shot), (c) => c.charCodeAt(0));
    const screen = await decode(new Blob([bytes], {type: 'image/png'}));
    const want = await decode(await (await fetch(url)).blob());
    const ratio = devicePixelRatio;
    const box = document.getElementById('picture').getBoundingClientRect();
    let off = 0;
    for (let y = 0; y < 480; ++y) {
      const sy = Math.floor((box.top + (y + 0.5) * box.height / 480) * ratio);
      for (let x = 0; x < 640; ++x) {
        const sx = Math.floor((box.left + (x + 0.5) * box.width / 640) * ratio);
        const s = 4 * (sy * screen.width + sx);
        const w = 4 * (y * 640 + x);
        if (screen.data[s] !== want.data[w] || screen.data[s + 1] !== want.data[w + 1] ||
            screen.data[s + 2] !== want.data[w + 2]) ++off;
      }
    }
    return off;
  }, shot, `/golden/${golden}`);
}

// The layout as measured: the picture's box, the window, the visible buttons' boxes, and how far
// the page could scroll.
const layout = (page) => page.evaluate(() => {
  const box = (element) => {
    const r = element.getBoundingClientRect();
    return {left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width,
      height: r.height};
  };
  return {
    picture: box(document.getElementById('picture')),
    width: innerWidth, height: innerHeight,
    scrollWidth: document.scrollingElement.scrollWidth,
    scrollHeight: document.scrollingElement.scrollHeight,
    buttons: [...document.querySelectorAll('button')].filter((b) => b.offsetParent !== null)
        .map((b) => ({label: b.getAttribute('aria-label') || b.textContent.trim(), ...box(b)})),
  };
});

for (const size of kSizes) {
  test(`on ${size.name}: the picture fills the room, sharp, beside keys a thumb can hit`,
      async (t) => {
        const page = await open('', size.viewport);
        await expectPicture(page, 'menu/menu.png');
        const shown = await layout(page);
        const share = shown.picture[size.side] / shown[size.side];
        t.diagnostic(`picture ${shown.picture.width}×${shown.picture.height} CSS px: ` +
            `${(100 * shown.picture.width / shown.width).toFixed(1)} % of the width, ` +
            `${(100 * shown.picture.height / shown.height).toFixed(1)} % of the height`);
        assert.ok(share >= size.share, `the picture fills ${share} of the ${size.side}`);
        // Nothing scrolls, and everything is in the window.
        assert.ok(shown.scrollWidth <= shown.width && shown.scrollHeight <= shown.height,
            `the page scrolls: ${shown.scrollWidth}×${shown.scrollHeight}`);
        for (const b of [shown.picture, ...shown.buttons]) {
          assert.ok(b.left >= 0 && b.top >= 0 && b.right <= shown.width &&
              b.bottom <= shown.height, `${b.label ?? 'the picture'} lies outside the window`);
        }
        // Every button at least 44×44, none touching another or the picture.
        const smallest = {width: Infinity, height: Infinity};
        for (const b of shown.buttons) {
          smallest.width = Math.min(smallest.width, b.width);
          smallest.height = Math.min(smallest.height, b.height);
          assert.ok(b.width >= 44 && b.height >= 44, `${b.label} is ${b.width}×${b.height}`);
        }
        t.diagnostic(`${shown.buttons.length} buttons, the smallest ${smallest.width.toFixed(1)}` +
            ` wide and ${smallest.height.toFixed(1)} high`);
        const apart = (a, b) => a.right + 4 <= b.left || b.right + 4 <= a.left ||
            a.bottom + 4 <= b.top || b.bottom + 4 <= a.top;
        const boxes = [{label: 'the picture', ...shown.picture}, ...shown.buttons];
        boxes.forEach((a, i) => boxes.slice(i + 1).forEach((b) =>
          assert.ok(apart(a, b), `${a.label} and ${b.label} are closer than 4 px`)));
        // The screen shows every game pixel in its exact colour, in the menu and on the board.
        assert.equal(await screenPixelsOff(page, 'menu/menu.png'), 0);
        await tapKey(page, 'F2');
        await expectPicture(page, 'easy_round/board.png');
        assert.equal(await screenPixelsOff(page, 'easy_round/board.png'), 0);
        if (size.readme && process.env.KNOBEL_UPDATE_GOLDEN) {
          await page.screenshot({path: path.join(kSource, 'docs', size.readme),
            clip: {x: 0, y: 0, width: shown.width, height: shown.height, scale: 1 / 1.5}});
        }
        assert.deepEqual(page.errors, []);
        await page.close();
      });
}

// A turn refits the picture, sharp again; so does a new pixel ratio. (The emulated ratio changes
// nothing that a page could watch unless the size changes too, and its screenshots are then
// resampled, so the second case checks the refit: one canvas pixel to each device pixel.)
test('a fit follows a turn of the phone and a change of its pixel ratio', async () => {
  const page = await open('', kPhone);
  await expectPicture(page, 'menu/menu.png');
  const cases = [
    {viewport: phone(844, 390, 3), side: 'height', share: 0.85, screen: true},
    {viewport: phone(390, 844, 2), side: 'width', share: 0.9, screen: false},
  ];
  for (const c of cases) {
    await page.setViewport(c.viewport);
    await page.waitForFunction((side, share, ratio) => {
      const canvas = document.getElementById('picture');
      const box = canvas.getBoundingClientRect();
      return devicePixelRatio === ratio &&
          box[side] / (side === 'width' ? innerWidth : innerHeight) >= share &&
          box.right <= innerWidth && box.bottom <= innerHeight &&
          canvas.width === Math.round(box.width * devicePixelRatio) &&
          canvas.height === Math.round(box.height * devicePixelRatio);
    }, {timeout: 3000}, c.side, c.share, c.viewport.deviceScaleFactor);
    if (c.screen) assert.equal(await screenPixelsOff(page, 'menu/menu.png'), 0);
  }
  await page.close();
});

// Easy codes hold every colour once: a row of all five finds five colours, and as many places as
// it shares with the code.
function expectedScore(guess, code) {
  const places = [...guess].filter((digit, i) => digit === code[i]).length;
  return `Farbe 5, Pos ${places}`;
}

const kRounds = [
  {name: 'the on-screen keys', enter: async (page) => {
    for (const digit of '12453') await tapKey(page, `Digit${digit}`);
  }},
  {name: 'the picture\'s pegs', enter: async (page) => {
    for (const digit of '12453') await tapPixel(page, ...kPalette[Number(digit) - 1]);
  }},
];

for (const round of kRounds) {
  test(`a row entered by taps on ${round.name} is scored, and a screen reader hears it`,
      async () => {
        const page = await open('', kPhone);
        await expectPicture(page, 'menu/menu.png');
        await tapKey(page, 'F2');
        await expectPicture(page, 'easy_round/board.png');
        await page.waitForFunction(() => document.getElementById('status').textContent ===
            'Welche Farbe für Feld 1 ?', {timeout: 2000});
        await round.enter(page);
        await page.waitForFunction(() => document.getElementById('status').textContent
            .startsWith('Reihe 1: '), {timeout: 5000});
        const scored = await statusText(page);
        assert.match(scored, /^Reihe 1: Farbe 5, Pos [0-5]$/);
        if (scored !== 'Reihe 1: Farbe 5, Pos 5') {
          // The solution key shows the code, which the status reads from the picture's pegs.
          await page.waitForFunction(() => document.getElementById('status').textContent ===
              'Welche Farbe für Feld 1 ?', {timeout: 5000});
          await tapKey(page, 'F10');
          await page.waitForFunction(() => document.getElementById('status').textContent
              .includes('Der Code'), {timeout: 3000});
          const code = (await statusText(page)).match(/Der Code: ([1-5 ]+)$/)[1].replace(/ /g, '');
          assert.equal(code.length, 5);
          assert.equal(scored, `Reihe 1: ${expectedScore('12453', code)}`);
        }
        assert.deepEqual(page.errors, []);
        await page.close();
      });
}

test('the game\'s prompt and the program\'s end are in the status, every button has a name',
    async () => {
      const page = await open('', kPhone);
      await expectPicture(page, 'menu/menu.png');
      const unnamed = await page.$$eval('button', (buttons) => buttons
          .filter((b) => !(b.getAttribute('aria-label') || b.textContent.trim()))
          .map((b) => b.outerHTML));
      assert.deepEqual(unnamed, []);
      assert.deepEqual(await page.$eval('#status', (s) => [s.getAttribute('aria-live'),
        s.getAttribute('role')]), ['polite', 'status']);
      await tapKey(page, 'Escape');
      await page.waitForSelector('body[data-ended]', {timeout: 10000});
      assert.equal(await statusText(page), 'Das Spiel ist beendet.');
      await page.close();
    });

// A phone's browser keeps a page's sound from running until the player's first activation,
// which a touch gives only at its end; headless Chromium does not apply that rule to the input a
// test sends, so the page's AudioContext is wrapped to keep it.
// The page is activated as a phone's browser does it: by a key (not Escape), a mouse's press, or
// the end of a touch.
function phoneAutoplayRule() {
  const Real = window.AudioContext;
  let activated = false;
  window.soundLog = {madeBeforeActivation: false, runningAt: null, tapEndedAt: null};
  const activate = () => {
    activated = true;
  };
  window.addEventListener('touchend', () => {
    window.soundLog.tapEndedAt ??= performance.now();
    activate();
  }, {capture: true});
  window.addEventListener('keydown', (event) => {
    if (event.key !== 'Escape') activate();
  }, {capture: true});
  window.addEventListener('pointerup', (event) => {
    if (event.pointerType !== 'mouse') activate();
  }, {capture: true});
  window.addEventListener('mousedown', activate, {capture: true});
  window.AudioContext = class extends Real {
    constructor(options) {
      super(options);
      if (!activated) {
        window.soundLog.madeBeforeActivation = true;
        super.suspend();
      }
      this.addEventListener('statechange', () => {
        if (this.state === 'running') window.soundLog.runningAt ??= performance.now();
      });
    }
    resume() {
      return activated ? super.resume() : Promise.resolve();
    }
  };
}

test('under a phone\'s autoplay rule the sound runs within a tick of the first tap', async () => {
  const page = await open('record-tones', kPhone, phoneAutoplayRule);
  await expectPicture(page, 'menu/menu.png');
  await tapKey(page, 'F2');
  await page.waitForFunction(() => window.soundLog.runningAt !== null, {timeout: 2000});
  const log = await page.evaluate(() => window.soundLog);
  assert.equal(log.madeBeforeActivation, true, 'the rule was not met: the context began running');
  assert.ok(log.runningAt - log.tapEndedAt <= kTick,
      `the sound ran ${log.runningAt - log.tapEndedAt} ms after the tap`);
  // The level tone of F2, asked for at the tap's start, is heard.
  await page.waitForFunction(() => Knobel.sound.recorded.length > 0, {timeout: 2000});
  await page.close();
});

test('a hidden page falls silent, and sounds again at the next tap', async () => {
  const page = await open('', kPhone);
  await expectPicture(page, 'menu/menu.png');
  await tapKey(page, 'F2');
  await page.waitForFunction(() => Knobel.sound.audio?.state === 'running', {timeout: 2000});
  const other = await page.browserContext().newPage();
  await other.bringToFront();
  await page.waitForFunction(() => document.hidden && Knobel.sound.audio.state === 'suspended',
      {timeout: 2000});
  await page.bringToFront();
  await expectPicture(page, 'easy_round/board.png');
  await tapKey(page, 'Digit1');
  await page.waitForFunction(() => Knobel.sound.audio.state === 'running', {timeout: 2000});
  await page.close();
});

test('muted by its button or Alt+M, remembered, the game still plays its tones', async () => {
  const page = await open('record-tones', {width: 1400, height: 1100});
  await expectPicture(page, 'menu/menu.png');
  await page.keyboard.down('Alt');
  await page.keyboard.press('KeyM');
  await page.keyboard.up('Alt');
  assert.equal(await page.$eval('#sound', (b) => b.getAttribute('aria-pressed')), 'true');
  await page.reload();
  await expectPicture(page, 'menu/menu.png');
  assert.equal(await page.$eval('#sound', (b) => b.getAttribute('aria-pressed')), 'true');
  await page.keyboard.press('F2');
  await expectPicture(page, 'easy_round/board.png');
  const muted = await page.evaluate(() => ({gain: Knobel.sound.volume.gain.value,
    rendered: Knobel.sound.recorded.length}));
  assert.equal(muted.gain, 0);
  assert.ok(muted.rendered > 0, 'no tones rendered while muted');
  await page.click('#sound');
  assert.equal(await page.evaluate(() => Knobel.sound.volume.gain.value), 1);
  await page.close();
});

// A press on the palette's first peg that ends otherwise than by its release.
const kLostPresses = [
  {name: 'a touch the system cancels', end: async (page, client) => {
    await client.send('Input.dispatchTouchEvent', {type: 'touchCancel', touchPoints: []});
  }},
  {name: 'a page hidden while pressed', end: async (page) => {
    const other = await page.browserContext().newPage();
    await other.bringToFront();
    await page.waitForFunction(() => document.hidden, {timeout: 2000});
  }},
];

for (const lost of kLostPresses) {
  test(`${lost.name} is a release: one field, no held-button repeat`, async () => {
    const page = await open('', kPhone);
    await expectPicture(page, 'menu/menu.png');
    await tapKey(page, 'F2');
    await expectPicture(page, 'easy_round/board.png');
    const client = await page.createCDPSession();
    const at = await clientPoint(page, ...kPalette[0]);
    await client.send('Input.dispatchTouchEvent', {type: 'touchStart',
      touchPoints: [{x: at.x, y: at.y}]});
    await page.waitForFunction(() => Knobel.input.pressed !== null, {timeout: 2000});
    await lost.end(page, client);
    assert.equal(await page.evaluate(() => Knobel.input.pressed), null);
    // A held button repeats after eight ticks, then every tick: a second's wait would show it.
    await new Promise((wait) => setTimeout(wait, 1000));
    await page.bringToFront();
    const fields = await page.evaluate((fields) => {
      const context = Knobel.picture.context;
      return fields.map(([x, y]) => Array.from(context.getImageData(x, y, 1, 1).data.slice(0, 3)));
    }, kEntryFields);
    const blue = [0, 0, 170];
    assert.deepEqual(fields[0], blue);
    for (const field of fields.slice(1)) assert.notDeepEqual(field, blue);
    assert.deepEqual(page.errors, []);
    await page.close();
  });
}

// The digit keys' colours against the palette's pegs in the picture.
const keyColoursOff = (page) => page.evaluate((palette) => {
  const context = Knobel.picture.context;
  return palette.filter(([x, y], n) => {
    const [r, g, b] = context.getImageData(x, y, 1, 1).data;
    const key = document.querySelector(`#keys button[data-key="${n + 1}"]`);
    return getComputedStyle(key).borderBottomColor !== `rgb(${r}, ${g}, ${b})`;
  }).length;
}, kPalette);

function noStorage() {
  Object.defineProperty(window, 'localStorage', {get() {
    throw new DOMException('The storage is disabled.', 'SecurityError');
  }});
}

const kStorage = [
  {name: 'kept across a reload', setUp: null, afterReload: [119, 119, 255]},
  {name: 'with storage disabled, a default again after a reload', setUp: noStorage,
    afterReload: [0, 0, 170]},
];

for (const storage of kStorage) {
  test(`the colour view is ${storage.name}; the digit keys wear the pegs' colours`, async () => {
    const page = await open('', kPhone, storage.setUp);
    await expectPicture(page, 'menu/menu.png');
    await tapKey(page, 'F2');
    await expectPicture(page, 'easy_round/board.png');
    assert.equal(await keyColoursOff(page), 0);
    const peg = () => page.evaluate(([x, y]) => Array.from(
        Knobel.picture.context.getImageData(x, y, 1, 1).data.slice(0, 3)), kPalette[0]);
    const colours = await page.$('#colours');
    const box = await colours.boundingBox();
    await tapAt(page, box.x + box.width / 2, box.y + box.height / 2);
    await page.waitForFunction(
        () => Knobel.picture.context.getImageData(50, 420, 1, 1).data[0] === 119, {timeout: 2000});
    assert.equal(await keyColoursOff(page), 0);
    await page.reload();
    await page.waitForFunction(() => Knobel.controls.colours !== null, {timeout: 6000});
    await tapKey(page, 'F2');
    await page.waitForFunction((want) => {
      const data = Knobel.picture.context.getImageData(50, 420, 1, 1).data;
      return data[0] === want[0] && data[1] === want[1] && data[2] === want[2];
    }, {timeout: 6000}, storage.afterReload);
    assert.deepEqual(await peg(), storage.afterReload);
    assert.equal(await keyColoursOff(page), 0);
    assert.deepEqual(page.errors, []);
    await page.close();
  });
}

test('where the browser cannot go fullscreen, the page offers no Vollbild', async () => {
  const page = await open('', kPhone, () => {
    Object.defineProperty(Document.prototype, 'fullscreenEnabled', {get: () => false});
  });
  await expectPicture(page, 'menu/menu.png');
  assert.equal(await page.$eval('#fullscreen', (b) => b.offsetParent === null), true);
  await page.close();
  const desktop = await open('', kPhone);
  assert.equal(await desktop.$eval('#fullscreen', (b) => b.offsetParent === null), false);
  await desktop.close();
});
