// The page in a real browser at a desktop's size, and a phone's taps: the game by keys, clicks
// and taps against the runner's pictures and tones, the colour view, the text screen, the
// offline copy. Usage: node browser_test.mjs PAGE_DIR
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {test} from 'node:test';

import {clientPoint, expectPicture, kPegs, kSource, open, session} from './session.mjs';

// The game's clock: 1193180 units a second, 65536 a tick; the output: 48000 samples a second.
const kSamplesPerTick = 65536 * 48000 / 1193180;
const kBlock = 128;

test('the menu, the rules and the board come by keys; F10 and Escape unwind to the end', async () => {
  const page = await open();
  await expectPicture(page, 'menu/menu.png');
  await page.keyboard.press('F1');
  await expectPicture(page, 'help_page/help.png');
  await page.keyboard.press('Space');
  await expectPicture(page, 'help_page/menu.png');
  // F10 shows its message and unwinds to the menu, through waits that slept.
  await page.keyboard.press('F10');
  await expectPicture(page, 'f10_in_menu/message.png', 3);
  await expectPicture(page, 'f10_in_menu/menu.png', 10);
  await page.keyboard.press('F2');
  await expectPicture(page, 'easy_round/board.png');
  // The digits name the pegs in the order blue, green, yellow, red, magenta.
  for (const digit of '1245') await page.keyboard.press(digit);
  await expectPicture(page, 'clicks_on_pegs/four_fields.png');
  // The fifth field scores the row; Escape at the next row's first field ends the program.
  await page.keyboard.press('3');
  await new Promise((wait) => setTimeout(wait, 5000));
  await page.keyboard.press('Escape');
  await page.waitForSelector('body[data-ended]', {timeout: 10000});
  assert.equal(await page.$eval('#picture', (c) => c.hidden), true);
  assert.equal(await page.$eval('#restart', (b) => b.hidden), false);
  await Promise.all([page.waitForNavigation(), page.click('#restart')]);
  await expectPicture(page, 'menu/menu.png');
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('the picture sits at a whole scale, pixelated, and the browser keeps the game keys alone',
    async () => {
      const page = await open();
      await expectPicture(page, 'menu/menu.png');
      const shown = await page.$eval('#picture', (c) => ({
        width: c.getBoundingClientRect().width, height: c.getBoundingClientRect().height,
        rendering: getComputedStyle(c).imageRendering}));
      assert.deepEqual(shown, {width: 1280, height: 960, rendering: 'pixelated'});
      // F13 is no PC key: the page leaves it to the browser.
      const codes = ['F1', 'F2', 'F3', 'F5', 'F10', 'Space', 'F13'];
      const kept = await page.evaluate((codes) => codes.map((code) => {
        const event = new KeyboardEvent('keydown', {code, key: code === 'Space' ? ' ' : code,
          cancelable: true});
        window.dispatchEvent(event);
        return event.defaultPrevented;
      }), codes);
      assert.deepEqual(kept, [true, true, true, true, true, true, false]);
      await page.close();
    });

test('clicks on the pegs fill the fields, and the tones match the headless runner', async () => {
  const page = await open('record-tones');
  await expectPicture(page, 'menu/menu.png');
  const cursor = () => page.$eval('#picture', (canvas) => getComputedStyle(canvas).cursor);
  assert.equal(await cursor(), 'none');
  // A key that leads nowhere starts the sound, so that the round's tones all find it running.
  await page.keyboard.press('Shift');
  await page.waitForFunction(() => Knobel.sound.node !== null);
  await page.keyboard.press('F2');
  await expectPicture(page, 'easy_round/board.png');
  assert.equal(await cursor(), 'default');
  const {x, y} = await clientPoint(page, 120, 200);
  await page.mouse.click(x, y);
  for (const [px, py] of kPegs) {
    const at = await clientPoint(page, px, py);
    await page.mouse.click(at.x, at.y);
    await new Promise((wait) => setTimeout(wait, 200));
  }
  await expectPicture(page, 'clicks_on_pegs/four_fields.png');
  if (process.env.KNOBEL_UPDATE_GOLDEN) {
    await page.screenshot({path: path.join(kSource, 'docs/browser.png'),
      clip: {x: 0, y: 0, width: 1400, height: 1100, scale: 0.5}});
  }
  const recorded = await page.evaluate(() => Knobel.sound.recorded.map((b) => ({frame: b.frame,
    data: Array.from(b.data)})));
  compareTones(recorded, fs.readFileSync(path.join(kSource, 'tests/scenarios/easy_round/tones.tsv'),
      'utf8'));
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('a sleep that ends far too late, as in a hidden page, neither skips nor bursts', async () => {
  const page = await open('record-tones');
  await expectPicture(page, 'menu/menu.png');
  await page.keyboard.press('Shift');
  await page.waitForFunction(() => Knobel.sound.node !== null);
  await page.keyboard.press('F2');
  // The page stands still for 1.5 s within the opening's pauses, after the first tone.
  await page.evaluate(() => new Promise((done) => setTimeout(() => {
    const end = performance.now() + 1500;
    while (performance.now() < end);
    done();
  }, 250)));
  await expectPicture(page, 'easy_round/board.png');
  await new Promise((wait) => setTimeout(wait, 500));
  const recorded = await page.evaluate(() => Knobel.sound.recorded.map((b) => ({frame: b.frame,
    data: Array.from(b.data)})));
  // The tones after the stop keep their places among themselves.
  compareTones(recorded, fs.readFileSync(path.join(kSource, 'tests/scenarios/easy_round/tones.tsv'),
      'utf8'), 1);
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('Alt+F and the Farben button switch the colour-blind view of the pegs', async () => {
  const page = await open();
  await expectPicture(page, 'menu/menu.png');
  await page.keyboard.press('F2');
  await expectPicture(page, 'easy_round/board.png');
  // The blue peg of the palette, in the view and out of it; the board's green stays.
  const colours = () => page.evaluate(() => {
    const context = Knobel.picture.context;
    const at = (x, y) => Array.from(context.getImageData(x, y, 1, 1).data.slice(0, 3));
    return {peg: at(50, 420), board: at(300, 240)};
  });
  const normal = await colours();
  assert.deepEqual(normal.peg, [0, 0, 170]);
  await page.keyboard.down('Alt');
  await page.keyboard.press('KeyF');
  await page.keyboard.up('Alt');
  await page.waitForFunction(
      () => Knobel.picture.context.getImageData(50, 420, 1, 1).data[0] === 119, {timeout: 2000});
  assert.deepEqual(await colours(), {peg: [119, 119, 255], board: normal.board});
  await page.click('#colours');
  await expectPicture(page, 'easy_round/board.png', 2);
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('without a canvas the page shows the start-up message as text', async () => {
  const page = await open('no-canvas');
  await page.waitForFunction(() => document.getElementById('text').textContent
      .startsWith('Nur für VGA-Grafik-Karte\n'), {timeout: 5000});
  await page.waitForSelector('body[data-ended]', {timeout: 10000});
  await page.close();
});

// The worklet's output against the runner's tones, from the tone `from` on (the first of a run of
// sound): each run's start (from the first compared) and length within one render block, and
// every sample that of the square wave of its tone's divider. Tones that start where the one
// before ends sound as one run; one of the same divider carries the wave on, one of another
// divider starts its own within a few samples of where its length puts it.
function compareTones(blocks, tsv, from = 0) {
  const expected = tsv.trim().split('\n').slice(1).map((line) => {
    const [tick, hz, ticks] = line.split('\t').map(Number);
    return {tick, divider: Math.round(1193182 / hz), ticks};
  });
  const groups = [];
  expected.forEach((want, n) => {
    const run = groups[groups.length - 1];
    const last = run && run.tones[run.tones.length - 1];
    if (last && Math.abs(want.tick - (last.tick + last.ticks)) < 1) run.tones.push(want);
    else groups.push({first: n, tones: [want]});
  });
  const samples = new Map();
  for (const block of blocks) block.data.forEach((v, i) => samples.set(block.frame + i, v));
  const frames = [...samples.keys()].sort((a, b) => a - b);
  const runs = [];
  for (const frame of frames) {
    if (samples.get(frame) === 0) continue;
    const last = runs[runs.length - 1];
    if (last && last.first + last.wave.length === frame) last.wave.push(samples.get(frame));
    else runs.push({first: frame, wave: [samples.get(frame)]});
  }
  const skip = groups.findIndex((group) => group.first === from);
  assert.notEqual(skip, -1, `tone ${from} begins no run of sound`);
  assert.equal(runs.length, groups.length, 'the number of runs of sound');
  const wantStart = groups[skip].tones[0].tick;
  groups.slice(skip).forEach((group, g) => {
    const have = runs[skip + g];
    const start = (have.first - runs[skip].first) / kSamplesPerTick;
    const ticks = group.tones.reduce((sum, tone) => sum + tone.ticks, 0);
    assert.ok(Math.abs(start - (group.tones[0].tick - wantStart)) * kSamplesPerTick <= kBlock,
        `run ${g} starts at tick ${start}, not ${group.tones[0].tick - wantStart}`);
    assert.ok(Math.abs(have.wave.length - ticks * kSamplesPerTick) <= kBlock,
        `run ${g} lasts ${have.wave.length} samples, not ${ticks} ticks`);
    let origin = 0;  // where the wave of the current divider began
    let begin = 0;
    group.tones.forEach((tone, t) => {
      const end = t === group.tones.length - 1 ? have.wave.length :
          Math.round((tone.tick - group.tones[0].tick + tone.ticks) * kSamplesPerTick);
      const halfPeriods = (k) => BigInt(k) * 2n * 1193182n / (48000n * BigInt(tone.divider));
      // A join falls within a few samples of where the tones' lengths put it.
      const lo = t > 0 ? begin + 3 : begin;
      const hi = t < group.tones.length - 1 ? end - 3 : end;
      const fits = (o) => have.wave.slice(lo, hi).every((v, i) =>
        (v > 0) === (halfPeriods(lo + i - o) % 2n === 0n));
      if (t > 0 && tone.divider !== group.tones[t - 1].divider) {
        const found = [0, -1, 1, -2, 2, -3, 3].map((d) => begin + d).find((o) => fits(o));
        assert.notEqual(found, undefined, `tone ${group.first + t} does not begin its own wave`);
        origin = found;
      }
      assert.ok(fits(origin), `tone ${group.first + t} is not the square wave of divider ` +
          `${tone.divider}`);
      begin = end;
    });
  });
}
