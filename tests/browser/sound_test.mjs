// The page's sound in Debian's chromium: the output sleeps soon after a key or tap that asks for
// no tone, and where the output cannot be made or woken the game plays on and says so once.
// Usage: node sound_test.mjs PAGE_DIR
import assert from 'node:assert/strict';
import {beforeEach, test} from 'node:test';

import {clientPoint, expectPicture, kPegs, open, session} from './session.mjs';

// The output renders 48000 samples a second in blocks of 128: 375 blocks a second.
const kBlocksPerSecond = 48000 / 128;

beforeEach(() => session.server.missing.clear());

// The blocks the output has rendered since the page made it: its clock, which stands still
// while it sleeps.
const blocks = (page) => page.evaluate(() =>
  Math.round(Knobel.sound.audio.currentTime * 48000 / 128));

// Waits until the output sleeps; then it renders nothing more.
async function expectAsleep(page, what) {
  await page.waitForFunction(() => Knobel.sound.audio?.state === 'suspended', {timeout: 3000})
      .catch(() => assert.fail(`the output still runs 3 s after ${what}`));
  const asleep = await blocks(page);
  await page.evaluate(() => new Promise((done) => setTimeout(done, 300)));
  assert.equal(await blocks(page), asleep, `the output rendered on after ${what}`);
  return asleep;
}

test('after a key or a tap that plays no tone the output sleeps within a second', async (t) => {
  const onScreen = (code) => (page) => page.click(`#keys button[data-code="${code}"]`);
  const cases = [
    {name: 'F1 and Space', inputs: [(page) => page.keyboard.press('F1'),
      (page) => page.keyboard.press('Space')], pictures: ['help_page/help.png',
      'help_page/menu.png']},
    {name: 'the on-screen F1 and LEER', inputs: [onScreen('F1'), onScreen('Space')],
      pictures: ['help_page/help.png', 'help_page/menu.png']},
    // A click on the menu's picture away from its buttons, and a page button.
    {name: 'a click on the picture and Farben', inputs: [async (page) => {
      const {x, y} = await clientPoint(page, 600, 20);
      await page.mouse.click(x, y);
    }, (page) => page.click('#colours')], pictures: ['menu/menu.png', null]},
  ];
  for (const each of cases) {
    await t.test(each.name, async () => {
      const page = await open();
      await expectPicture(page, 'menu/menu.png');
      let before = 0;
      for (const [n, input] of each.inputs.entries()) {
        await input(page);
        // The output runs again before it can sleep again: until its state says so, the state
        // may still be the sleep before the input, while its clock moves on.
        await page.waitForFunction(() => Knobel.sound.audio?.state === 'running', {timeout: 3000})
            .catch(() => assert.fail(`input ${n + 1} did not start the output`));
        if (each.pictures[n]) await expectPicture(page, each.pictures[n]);
        const asleep = await expectAsleep(page, `input ${n + 1}`);
        // The input woke the output (its tone would have found it running), for less than a
        // second of blocks.
        assert.ok(asleep > before, `input ${n + 1} did not start the output`);
        assert.ok(asleep - before <= kBlocksPerSecond,
            `input ${n + 1} left the output running for ${asleep - before} blocks`);
        before = asleep;
      }
      assert.equal(await page.$('#sound-notice'), null);
      assert.deepEqual(page.errors, []);
      await page.close();
    });
  }
});

// Run on the new document before its scripts: counts the notices the page shows.
function countNotices() {
  window.notices = [];
  new MutationObserver((changes) => {
    for (const change of changes) {
      for (const node of change.addedNodes) {
        if (node.id === 'sound-notice') window.notices.push(node.textContent);
      }
    }
  }).observe(document, {childList: true, subtree: true});
}

test('where the output cannot be had, keys, taps and clicks play on and "Kein Ton" shows once',
    async (t) => {
      const cases = [
        // No audio device, or the browser's limit on contexts reached.
        {name: 'AudioContext throws', setUp: () => {
          window.AudioContext = class {
            constructor() {
              throw new DOMException('no audio device', 'NotSupportedError');
            }
          };
        }},
        // The output made, held back, and never allowed to run.
        {name: 'resume refuses', setUp: () => {
          const Real = window.AudioContext;
          window.AudioContext = class extends Real {
            constructor(options) {
              super(options);
              super.suspend();
            }
            resume() {
              return Promise.reject(new DOMException('not allowed', 'InvalidStateError'));
            }
          };
        }},
        // A deploy without the worklet's file.
        {name: 'the worklet is missing', missing: '/tone_worklet.js'},
      ];
      for (const each of cases) {
        await t.test(each.name, async () => {
          if (each.missing) session.server.missing.add(each.missing);
          const page = await open('', undefined,
              `(${countNotices})(); (${each.setUp ?? (() => {})})();`);
          await expectPicture(page, 'menu/menu.png');
          await page.keyboard.press('F1');
          await expectPicture(page, 'help_page/help.png');
          await page.waitForSelector('#sound-notice', {timeout: 3000});
          assert.equal(await page.$eval('#sound-notice', (notice) => notice.textContent),
              'Kein Ton');
          await page.keyboard.press('Space');
          await expectPicture(page, 'help_page/menu.png');
          await page.click('#keys button[data-code="F2"]');
          await expectPicture(page, 'easy_round/board.png');
          const {x, y} = await clientPoint(page, 120, 200);
          await page.mouse.click(x, y);
          for (const [px, py] of kPegs) {
            const at = await clientPoint(page, px, py);
            await page.mouse.click(at.x, at.y);
          }
          await expectPicture(page, 'clicks_on_pegs/four_fields.png');
          assert.deepEqual(await page.evaluate(() => window.notices), ['Kein Ton']);
          // The browser's own line for a file that did not come is no error of the page.
          assert.deepEqual(page.errors.filter((line) => !line.startsWith('Failed to load')), []);
          await page.close();
        });
      }
    });
