// The analysis panel in a real browser: the Auswertung button and Alt+A open it as a dialog of
// real tables, the game's keys are dropped while it is open, and the history that the page
// keeps stays bounded with the sums of what it let go; two tabs keep one history; "Sichern"
// saves it as a file and "Laden" merges one back, files that the desktop program takes and
// writes too; where the browser will not store it, it holds for the visit.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {test} from 'node:test';

import {expectPicture, open as openPage, session} from './session.mjs';

// A page with the history given (or none) in its storage before its scripts run; in a browser
// context of its own, or in `context` beside other tabs.
async function open(history = null, viewport = undefined, context = null) {
  // Run on every new document, the blank one before the page included, which has no storage.
  // The page's requests to keep its storage are counted, and passed on to the browser.
  const setUp = `if (location.protocol === 'http:') {
    for (const [name, text] of Object.entries(${JSON.stringify(history ?? {})})) {
      localStorage.setItem(name, text);
    }
    const persist = StorageManager.prototype.persist;
    window.persistAsked = 0;
    StorageManager.prototype.persist = function() {
      ++window.persistAsked;
      return persist.call(this);
    };
  }`;
  const page = await openPage('no-audio', viewport, setUp, context);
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
  // The focus starts on the way back, so that Enter after opening saves no file.
  assert.equal(await page.evaluate(() => document.activeElement.id), 'analysis-close');
  // Nothing to share or save yet; a saved history can be loaded.
  assert.deepEqual(await page.$$eval('#analysis .panel-button', (buttons) =>
    buttons.map((b) => [b.textContent, b.disabled])),
      [['Teilen', true], ['Sichern', true], ['Laden', false]]);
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
  // The sums, and the round let go by its end and code, so that no file brings it back.
  assert.match(await page.evaluate(() => localStorage.getItem('knobel-history-sums')),
      /^leicht 4 2 1 1 1 1 0 0 0 0 0 0 0 0 0\nschwer( 0){15}\n2026-12-25T21:00:00\+0100 31524\n$/);
  await page.tap('#analysis-button');
  [, statistics] = await panelTables(page);
  assert.deepEqual(statistics.rows[0], ['LEICHT', '504', '501', '1', '2', '1,0', '1']);
  assert.deepEqual(page.errors, []);
  await page.close();
});

// The page's history as it stands in storage, a line a round.
const storedLines = (page) => page.evaluate(
    () => (localStorage.getItem('knobel-history') ?? '').split('\n').filter((line) => line));
// The rounds finished on LEICHT and on SCHWER as the open panel counts them.
const panelFinished = (page) => page.$$eval('#analysis table', (tables) => {
  const statistics = tables.find((t) => t.caption.textContent === 'STATISTIK');
  return statistics ? Array.from(statistics.tBodies[0].rows, (r) => r.cells[1].textContent) : [];
});

// A round on LEICHT revealed by F10 on its board; it is the history's `nth` round.
async function revealRound(page, nth) {
  await page.bringToFront();
  await page.keyboard.press('F2');
  await awaitPixel(page, ...kPalettePeg, [0, 0, 170]);
  await page.keyboard.press('F10');
  await page.waitForFunction((nth) => (localStorage.getItem('knobel-history') ?? '')
      .split('\n').filter((line) => line).length >= nth, {timeout: 8000}, nth);
  await expectPicture(page, 'menu/menu.png', 8);
}

test('two tabs keep one history: each tab\'s rounds in both panels and in storage', async () => {
  const context = await session.browser.createBrowserContext();
  try {
    const first = await open(null, undefined, context);
    const second = await open(null, undefined, context);
    await revealRound(first, 1);
    await revealRound(second, 2);
    // The first tab adds to what the second stored, not to its own older copy.
    await revealRound(first, 3);
    assert.equal((await storedLines(first)).length, 3);
    await second.bringToFront();
    await second.click('#analysis-button');
    assert.deepEqual(await panelFinished(second), ['3', '0']);
    // A round in the other tab shows in the open panel at once.
    await revealRound(first, 4);
    await second.waitForFunction(() => document.querySelector('#analysis table') &&
        [...document.querySelectorAll('#analysis table')].at(1).tBodies[0].rows[0].cells[1]
            .textContent === '4', {timeout: 4000});
    await first.bringToFront();
    await first.click('#analysis-button');
    assert.deepEqual(await panelFinished(first), ['4', '0']);
    const lines = await storedLines(second);
    assert.equal(lines.length, 4);
    assert.ok(lines.every((line) => /\tleicht\taufgedeckt\t0\t\d{5}\t$/.test(line)),
        lines.join('\n'));
    // Each tab asked once to keep the storage.
    assert.deepEqual([await first.evaluate(() => persistAsked),
      await second.evaluate(() => persistAsked)], [1, 1]);
    assert.deepEqual([...first.errors, ...second.errors], []);
  } finally {
    await context.close();
  }
});

// History lines of rounds of a desktop, as its program writes them.
const kDesktopLines = [
  '2026-12-20T18:02:11+0100\tschwer\tgewonnen\t1\t11111\t11111:5:5',
  '2026-12-21T19:30:00+0100\tleicht\taufgedeckt\t0\t31524\t',
];

// A context whose tabs save their downloads into a folder of their own.
async function downloadingContext() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'knobel-saved-'));
  const context = await session.browser.createBrowserContext(
      {downloadBehavior: {policy: 'allow', downloadPath: folder}});
  return {context, folder};
}

// "Sichern": the file it saves in `folder`, once written whole (the browser writes a download
// under another name and may show the file's name before its bytes), and the notice.
async function save(page, folder) {
  for (const name of fs.readdirSync(folder)) fs.rmSync(path.join(folder, name));
  await page.click('#history-save');
  const until = Date.now() + 8000;
  const written = () => {
    const names = fs.readdirSync(folder);
    const saved = names.find((name) => name.endsWith('.txt'));
    return saved && names.length === 1 && fs.statSync(path.join(folder, saved)).size > 0 && saved;
  };
  let saved;
  while (!(saved = written())) {
    if (Date.now() > until) assert.fail(`nothing saved in ${folder}`);
    await new Promise((wait) => setTimeout(wait, 50));
  }
  return {name: saved, text: fs.readFileSync(path.join(folder, saved), 'utf8'),
    notice: await page.$eval('#history-notice', (p) => p.textContent)};
}

// "Laden" with the file at `file`; the notice it gives.
async function load(page, file) {
  await page.$eval('#history-notice', (p) => p.textContent = '');
  const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('#history-load')]);
  await chooser.accept([file]);
  await page.waitForFunction(() => document.getElementById('history-notice').textContent);
  return page.$eval('#history-notice', (p) => p.textContent);
}

test('Sichern saves the history as lines; Laden merges a file, garbled lines refused', async () => {
  const {context, folder} = await downloadingContext();
  try {
    const page = await open({'knobel-history': kDesktopLines.join('\n') + '\n'}, undefined,
        context);
    await page.click('#analysis-button');
    const saved = await save(page, folder);
    assert.match(saved.name, /^bunter-knobel-history-\d{4}-\d\d-\d\d\.txt$/);
    assert.equal(saved.text, kDesktopLines.join('\n') + '\n');
    assert.equal(saved.notice, '2 Runden gesichert.');

    const cases = [
      {what: 'a round it has, a new one, a garbled and a torn line',
        lines: [kDesktopLines[1], 'kein Verlauf',
          '2026-12-22T08:15:00+0100\tleicht\tgewonnen\t1\t12345\t12345:5:5',
          kDesktopLines[0].slice(0, 30)],
        notice: 'Geladen: 1 neue Runde, 1 schon vorhanden, 2 unlesbare Zeilen abgelehnt.',
        finished: ['2', '1']},
      {what: 'the same file again', same: true,
        notice: 'Geladen: 0 neue Runden, 2 schon vorhanden, 2 unlesbare Zeilen abgelehnt.',
        finished: ['2', '1']},
      {what: 'a file of another editor, its lines ended by CR LF',
        lines: ['2026-12-23T08:15:00+0100\tschwer\taufgedeckt\t0\t12345\t',
          '2026-12-24T08:15:00+0100\tschwer\taufgedeckt\t0\t54321\t', ''],
        separator: '\r\n',
        notice: 'Geladen: 2 neue Runden, 0 schon vorhanden.', finished: ['2', '3']},
      {what: 'a desktop\'s years of rounds, 4 MB, more than the page\'s memory at its start',
        lines: Array.from({length: 40000}, (_, n) => {
          const when = new Date(Date.UTC(2000, 0, 1) + n * 60000).toISOString().slice(0, 19);
          return `${when}+0000\tschwer\tverloren\t11\t31524\t` +
              Array(11).fill('12345:5:0').join(' ');
        }),
        notice: 'Geladen: 40000 neue Runden, 0 schon vorhanden.', finished: ['2', '40003']},
      {what: 'a file far larger than a history, chosen by mistake',
        lines: [Buffer.alloc(9 * 1024 * 1024, 'x').toString()],
        notice: 'laden.txt ist zu groß für einen Verlauf.', finished: ['2', '40003']},
    ];
    let file;
    for (const c of cases) {
      if (!c.same) {
        file = path.join(folder, 'laden.txt');
        fs.writeFileSync(file, c.lines.join(c.separator ?? '\n'));
      }
      assert.equal(await load(page, file), c.notice, c.what);
      assert.deepEqual(await panelFinished(page), c.finished, c.what);
    }
    // The newest 500 rounds as lines, the five of before among them; the older in the sums.
    const lines = await storedLines(page);
    assert.equal(lines.length, 500);
    assert.equal(lines.filter((line) => line.startsWith('2026-')).length, 5);
    // Won in its first row on LEICHT, as the file said.
    const [, statistics, wins] = await panelTables(page);
    assert.deepEqual(statistics.rows[0], ['LEICHT', '2', '1', '0', '1', '1,0', '1']);
    assert.deepEqual(wins.rows[0], ['LEICHT', '1', ...Array(10).fill('0')]);
    assert.equal(await page.evaluate(() => persistAsked), 1);
    assert.deepEqual(page.errors, []);
    await page.close();
  } finally {
    await context.close();
    fs.rmSync(folder, {recursive: true, force: true});
  }
});

test('a history the browser will not store holds for the visit, and says so', async () => {
  const {context, folder} = await downloadingContext();
  try {
    const page = await open(null, undefined, context);
    // A full storage: the browser refuses the history's texts, and takes the rest.
    await page.evaluate(() => {
      const setItem = Storage.prototype.setItem;
      Storage.prototype.setItem = function(name, value) {
        if (name.startsWith('knobel-history')) throw new DOMException('full', 'QuotaExceededError');
        return setItem.call(this, name, value);
      };
    });
    const file = path.join(folder, 'laden.txt');
    fs.writeFileSync(file, kDesktopLines.join('\n'));
    await page.click('#analysis-button');
    assert.equal(await load(page, file), 'Geladen: 2 neue Runden, 0 schon vorhanden. Der ' +
        'Browser speichert den Verlauf nicht: er gilt nur, bis die Seite geschlossen wird.');
    assert.deepEqual(await panelFinished(page), ['1', '1']);
    await page.click('#analysis-close');
    // A round played then is added to what the page holds.
    await page.keyboard.press('F2');
    await awaitPixel(page, ...kPalettePeg, [0, 0, 170]);
    await page.keyboard.press('F10');
    await expectPicture(page, 'menu/menu.png', 8);
    await page.click('#analysis-button');
    assert.deepEqual(await panelFinished(page), ['2', '1']);
    assert.deepEqual(await storedLines(page), []);
    assert.deepEqual(page.errors, []);
    await page.close();
  } finally {
    await context.close();
    fs.rmSync(folder, {recursive: true, force: true});
  }
});

// The desktop program, as CMake names it, merging `file` into the history under `state`.
function desktopImport(state, file) {
  const program = process.env.KNOBEL_PROGRAM;
  assert.ok(program, 'KNOBEL_PROGRAM names the desktop program');
  return execFileSync(program, ['--import-history', file],
      {env: {...process.env, XDG_STATE_HOME: state, DISPLAY: ''}, encoding: 'utf8'});
}

test('one record between page and desktop: each takes the file the other saved', async () => {
  const {context, folder} = await downloadingContext();
  const state = fs.mkdtempSync(path.join(os.tmpdir(), 'knobel-state-'));
  try {
    // A round played on the page, saved, and imported by the desktop beside its own rounds.
    const page = await open(null, undefined, context);
    await revealRound(page, 1);
    const [played] = await storedLines(page);
    await page.click('#analysis-button');
    const fromPage = await save(page, folder);
    assert.equal(fromPage.text, played + '\n');
    const history = path.join(state, 'bunter-knobel', 'history');
    fs.mkdirSync(path.dirname(history));
    fs.writeFileSync(history, kDesktopLines.map((line) => line + '\n').join(''));
    const pageFile = path.join(folder, fromPage.name);
    assert.equal(desktopImport(state, pageFile), `bunter-knobel: 1 round added to ${history} ` +
        `from ${pageFile} (0 already there, 0 lines refused: torn or garbled)\n`);
    assert.equal(fs.readFileSync(history, 'utf8'),
        [...kDesktopLines, played].map((line) => line + '\n').join(''));

    // The desktop's history loaded on the page: its own round is there already.
    assert.equal(await load(page, history), 'Geladen: 2 neue Runden, 1 schon vorhanden.');
    assert.deepEqual(await panelFinished(page), ['2', '1']);
    // The older rounds go before it: the last round is still the one played here.
    assert.equal(await page.$eval('#analysis-content p', (p) => p.textContent),
        `Letzte Runde: LEICHT, aufgedeckt, Code ${played.split('\t')[4]}`);
    assert.deepEqual((await storedLines(page)).sort(), [...kDesktopLines, played].sort());

    // And back: the desktop finds nothing new in what the page saves now.
    const again = await save(page, folder);
    assert.equal(again.notice, '3 Runden gesichert.');
    const againFile = path.join(folder, again.name);
    assert.equal(desktopImport(state, againFile), `bunter-knobel: 0 rounds added to ${history} ` +
        `from ${againFile} (3 already there, 0 lines refused: torn or garbled)\n`);
    assert.deepEqual(page.errors, []);
    await page.close();
  } finally {
    await context.close();
    fs.rmSync(folder, {recursive: true, force: true});
    fs.rmSync(state, {recursive: true, force: true});
  }
});
