// The analysis panel in a real browser: the Auswertung button and Alt+A open it as a dialog of
// real tables, the game's keys are dropped while it is open, and the history that the page
// keeps stays bounded with the sums of what it let go.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {expectPicture, open as openPage} from './session.mjs';

// A page with the history given (or none) in its storage before its scripts run.
async function open(history = null, viewport = undefined) {
  // Run on every new document, the blank one before the page included, which has no storage.
  const setUp = history ? `if (location.protocol === 'http:') {
    for (const [name, text] of Object.entries(${JSON.stringify(history)})) {
      localStorage.setItem(name, text);
    }
  }` : null;
  const page = await openPage('no-audio', viewport, setUp);
  await page.waitForFunction(() => Knobel.running());
  return page;
}

// The colour of picture pixel (x, y), and of the same pixel in a golden picture.
const canvasAt = (page, x, y) => page.evaluate((x, y) => Array.from(
    Knobel.picture.context.getImageData(x, y, 1, 1).data.slice(0, 3)), x, y);
const goldenAt = (page, golden, x, y) => page.evaluate(async (url, x, y) => {
  const image = await createImageBitmap(await (await fetch(url)).blob(),
      {colorSpaceConversion: 'none', premultiplyAlpha: 'none'});
  const scratch = new OffscreenCanvas(640, 480).getContext('2d');
  scratch.drawImage(image, 0, 0);
  return Array.from(scratch.getImageData(x, y, 1, 1).data.slice(0, 3));
}, `/golden/${golden}`, x, y);

async function awaitPixel(page, x, y, colour, seconds = 8) {
  const until = Date.now() + seconds * 1000;
  let shown;
  while (JSON.stringify(shown = await canvasAt(page, x, y)) !== JSON.stringify(colour)) {
    if (Date.now() > until) assert.fail(`pixel ${x},${y} is ${shown}, not ${colour}`);
    await new Promise((wait) => setTimeout(wait, 50));
  }
}

// The panel's tables as the cells' texts, row by row, head row first.
const panelTables = (page) => page.$$eval('#analysis table', (tables) => tables.map((t) => ({
  caption: t.caption.textContent,
  heads: Array.from(t.tHead.rows[0].cells, (c) => [c.tagName, c.scope]),
  rows: Array.from(t.tBodies[0].rows, (r) => Array.from(r.cells, (c) => c.textContent)),
  rowHeads: Array.from(t.tBodies[0].rows, (r) => [r.cells[0].tagName, r.cells[0].scope]),
})));
const panelOpen = (page) => page.$eval('#analysis', (d) => d.open);

async function altA(page) {
  await page.keyboard.down('Alt');
  await page.keyboard.press('KeyA');
  await page.keyboard.up('Alt');
}

// The orders of the five colours that share `hits` places with 12345.
function ordersWithHits(hits) {
  let count = 0;
  const order = [];
  const place = (used) => {
    if (order.length === 5) {
      count += order.filter((colour, i) => colour === i + 1).length === hits;
      return;
    }
    for (let colour = 1; colour <= 5; ++colour) {
      if (used & (1 << colour)) continue;
      order.push(colour);
      place(used | (1 << colour));
      order.pop();
    }
  };
  place(0);
  return count;
}

const kBoard = 'easy_round/board.png';
const kEntryField = [35 + 16, 300 + 16];  // the middle of the entry row's first field
const kPalettePeg = [35 + 16, 410 + 16];  // the board's blue peg, where the menu has none

test('the panel shows the last round row by row in tables, and holds the game keys', async () => {
  const page = await open();
  await expectPicture(page, 'menu/menu.png');
  // Before any round: the button opens it; Escape closes it and never reaches the game, which
  // it would end at the menu.
  await page.click('#analysis-button');
  assert.equal(await panelOpen(page), true);
  assert.equal(await page.$eval('#analysis-content', (c) => c.textContent),
      'Noch keine Runde beendet.');
  assert.equal(await page.$eval('#analysis', (d) =>
    document.getElementById(d.getAttribute('aria-labelledby')).textContent), 'AUSWERTUNG');
  await page.keyboard.press('Escape');
  assert.equal(await panelOpen(page), false);

  // A round on LEICHT: one row, 12345, then F10 once it is scored.
  await page.keyboard.press('F2');
  await awaitPixel(page, ...kPalettePeg, [0, 0, 170]);
  const empty = await goldenAt(page, kBoard, ...kEntryField);
  await awaitPixel(page, ...kEntryField, empty);
  for (const digit of '12345') await page.keyboard.press(digit);
  await awaitPixel(page, 422 + 16, 18 + 16, [0, 0, 170]);  // row 1 holds the guess
  await awaitPixel(page, ...kEntryField, empty);  // and the next row is open
  await page.keyboard.press('F10');
  await page.waitForFunction(() => localStorage.getItem('knobel-history'), {timeout: 8000});
  assert.equal(await page.evaluate(() => document.body.dataset.ended), undefined);

  await altA(page);
  assert.equal(await panelOpen(page), true);
  const summary = await page.$eval('#analysis-content p', (p) => p.textContent);
  const code = summary.match(/^Letzte Runde: LEICHT, aufgedeckt, Code (\d{5})$/)?.[1];
  assert.ok(code, summary);
  const pos = [...code].filter((colour, i) => Number(colour) === i + 1).length;
  const [rows, statistics, wins] = await panelTables(page);
  assert.deepEqual(rows.rows, [['1', '12345', '5', String(pos), '120', String(ordersWithHits(pos)),
    'ja', '12345', '45']]);
  assert.ok(rows.heads.every(([tag, scope]) => tag === 'TH' && scope === 'col'));
  assert.deepEqual(rows.rowHeads, [['TH', 'row']]);
  assert.deepEqual(statistics.rows, [['LEICHT', '1', '0', '0', '1', '-', '-'],
    ['SCHWER', '0', '0', '0', '0', '-', '-']]);
  assert.equal(statistics.caption, 'STATISTIK');
  assert.deepEqual(wins.rows[0], ['LEICHT', ...Array(11).fill('0')]);
  assert.ok(await page.$eval('#analysis-content', (c) => c.textContent.includes(
      'Auf LEICHT sagt "Farbe" nichts')));
  await altA(page);
  assert.equal(await panelOpen(page), false);

  // On the next round's board, a colour typed while the panel is open never reaches field 1.
  await page.keyboard.press('F2');
  await awaitPixel(page, ...kPalettePeg, [0, 0, 170]);
  await awaitPixel(page, ...kEntryField, empty);
  await page.click('#analysis-button');
  for (const key of ['Digit1', 'Numpad2', 'F10']) await page.keyboard.press(key);
  await page.click('#analysis-close');
  assert.equal(await panelOpen(page), false);
  await page.keyboard.press('4');
  await awaitPixel(page, ...kEntryField, [170, 0, 0]);  // the red peg: field 1 took the 4 alone
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('the history keeps its newest rounds and the sums of those it lets go', async () => {
  const line = (n) => `2026-12-25T21:${String(n % 60).padStart(2, '0')}:00+0100\tleicht\t` +
      'gewonnen\t1\t31524\t31524:5:5';
  const lines = Array.from({length: 500}, (_, n) => line(n) + '\n').join('');
  const page = await open({
    'knobel-history': lines,
    'knobel-history-sums': 'leicht 3 1 1 1 0 1 0 0 0 0 0 0 0 0 0\nschwer 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n',
  }, {width: 360, height: 640, isMobile: true, hasTouch: true, deviceScaleFactor: 2});
  await expectPicture(page, 'menu/menu.png');
  await page.tap('#analysis-button');
  let [, statistics] = await panelTables(page);
  assert.deepEqual(statistics.rows[0], ['LEICHT', '503', '501', '1', '1', '1,0', '1']);
  // On a phone the panel stays within the screen; its close button is large enough to tap.
  const box = await page.$eval('#analysis', (d) => d.getBoundingClientRect().toJSON());
  assert.ok(box.left >= 0 && box.right <= 360, JSON.stringify(box));
  assert.ok(await page.$eval('#analysis-close', (b) => b.getBoundingClientRect().height) >= 44);
  await page.tap('#analysis-close');
  // A tap's click comes after the touch has ended.
  await page.waitForFunction(() => !document.getElementById('analysis').open);

  // A round revealed at its first field: the oldest line goes into the sums.
  await page.keyboard.press('F2');
  await awaitPixel(page, ...kPalettePeg, [0, 0, 170]);
  await page.keyboard.press('F10');
  await page.waitForFunction(() => localStorage.getItem('knobel-history').split('\n').at(-2)
      .includes('aufgedeckt'), {timeout: 8000});
  const kept = await page.evaluate(() => localStorage.getItem('knobel-history').split('\n'));
  assert.equal(kept.length, 501);  // 500 lines and the empty rest after the last end of line
  assert.equal(kept[0], line(1));
  assert.match(await page.evaluate(() => localStorage.getItem('knobel-history-sums')),
      /^leicht 4 2 1 1 1 1 0 0 0 0 0 0 0 0 0\n/);
  await page.tap('#analysis-button');
  [, statistics] = await panelTables(page);
  assert.deepEqual(statistics.rows[0], ['LEICHT', '504', '501', '1', '2', '1,0', '1']);
  assert.deepEqual(page.errors, []);
  await page.close();
});
