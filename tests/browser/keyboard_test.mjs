// The page by the keyboard alone, in a browser shown on an X server: Tab and Shift+Tab through
// the picture and every button, each button pressed by Enter, the game's keys at the picture,
// and the browser's own combinations left to it. Usage: node keyboard_test.mjs PAGE_DIR
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {expectPicture, onScreen, open, pressKeys} from './session.mjs';

onScreen();

// What the page has the focus on: the picture, a button by its id or its key, or the page itself.
function focused(page) {
  return page.evaluate(() => {
    const element = document.activeElement;
    if (!element || element === document.body) return 'body';
    return element.id || element.dataset.code || element.textContent;
  });
}

// The page's stops for Tab, in order: the picture and every button the page shows.
function stops(page) {
  return page.evaluate(() => [...document.querySelectorAll('canvas, button')]
      .filter((element) => element.checkVisibility())
      .map((element) => element.id || element.dataset.code));
}

// Presses Tab (Shift+Tab backwards) until the focus is back on the picture; the stops on the way.
async function walk(page, backwards = false) {
  const seen = [];
  for (let n = 0; n < 100; ++n) {
    if (backwards) await page.keyboard.down('Shift');
    await page.keyboard.press('Tab');
    if (backwards) await page.keyboard.up('Shift');
    const stop = await focused(page);
    if (stop === 'picture') return seen;
    if (stop !== 'body') seen.push(stop);  // where the browser's own stops would be
  }
  assert.fail(`Tab never came back to the picture: ${seen.join(' ')}`);
}

// Presses Tab until `stop` has the focus.
async function tabTo(page, stop) {
  for (let n = 0; n < 100; ++n) {
    if (await focused(page) === stop) return;
    await page.keyboard.press('Tab');
  }
  assert.fail(`Tab never reached ${stop}`);
}

// The page notes what the keys did: each click's target, and each keydown the page kept from
// the browser (its default prevented), by the key's code. A click the page makes itself (Laden
// opening its file chooser) is no press of a key.
async function noteKeys(page) {
  await page.evaluate(() => {
    window.clicked = [];
    window.kept = [];
    document.addEventListener('click', (event) => {
      if (!event.isTrusted) return;
      const button = event.target.closest('button');
      clicked.push(button ? button.id || button.dataset.code : event.target.nodeName);
    }, {capture: true});
    // After the page's own listener, which is on the window too and came first.
    window.addEventListener('keydown', (event) => {
      if (event.defaultPrevented) kept.push(event.code);
    });
  });
}

test('Tab and Shift+Tab walk from the picture through every button and back to it', async () => {
  const page = await open();
  await expectPicture(page, 'menu/menu.png');
  await noteKeys(page);
  const all = await stops(page);
  assert.equal(all[0], 'picture');
  // The browser's accessibility tree names the role img "image" (a bare canvas is "Canvas").
  assert.ok(await page.$('aria/Spielfeld[role="image"]'), 'a screen reader finds the picture');
  for (const id of ['fullscreen', 'colours', 'sound', 'analysis-button', 'F1', 'Digit5']) {
    assert.ok(all.includes(id), `${id} is shown`);
  }
  // From the page itself the first Tab goes to the picture.
  assert.deepEqual(await walk(page), []);
  assert.deepEqual(await walk(page), all.slice(1));
  assert.deepEqual(await walk(page, true), all.slice(1).reverse());
  assert.deepEqual(await page.evaluate(() => kept), []);
  assert.deepEqual(page.errors, []);
  await page.close();
});

// What pressing a button shows, where the walk can see it: the game's pictures for its on-screen
// keys (pressed in the page's order: help, F10 over it back to the menu, the credits, Space back
// to the menu; the others change nothing there), the page's toggles, the panel.
const kEffects = {
  F1: async (page) => expectPicture(page, 'help_page/help.png'),
  F10: async (page) => {
    await expectPicture(page, 'f10_on_help_page/message.png', 3);
    await expectPicture(page, 'menu/menu.png', 15);
  },
  F5: async (page) => expectPicture(page, 'credits_page/credits.png'),
  Space: async (page) => expectPicture(page, 'menu/menu.png'),
  fullscreen: async (page) => page.waitForFunction(() => document.fullscreenElement !== null),
  colours: async (page) => page.waitForFunction(
      () => Knobel.choices.get('colour-view') === 'colour-blind'),
  sound: async (page) => page.waitForFunction(
      () => document.getElementById('sound').getAttribute('aria-pressed') === 'true'),
  language: async (page) => page.waitForFunction(
      () => document.documentElement.lang === 'en' && Knobel.choices.get('language') === 'en'),
  'analysis-button': async (page) => page.waitForFunction(
      () => document.getElementById('analysis').open),
  'analysis-close': async (page) => {
    await page.waitForFunction(() => !document.getElementById('analysis').open);
    assert.equal(await focused(page), 'analysis-button', 'the focus is back where it was');
  },
};

test('Enter at each button presses that button alone, the game\'s keys among them', async () => {
  const page = await open();
  await expectPicture(page, 'menu/menu.png');
  await noteKeys(page);
  const pressed = [];
  await page.keyboard.press('Tab');
  assert.equal(await focused(page), 'picture');
  for (let n = 0; ; ++n) {
    assert.ok(n < 100, `Tab never came back to the picture after ${pressed.join(' ')}`);
    await page.keyboard.press('Tab');
    const stop = await focused(page);
    if (stop === 'picture') break;
    if (stop === 'body' || pressed.includes(stop)) continue;
    await page.evaluate(() => {
      clicked = [];
      kept = [];
    });
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => clicked.length > 0);
    assert.deepEqual(await page.evaluate(() => clicked), [stop], `Enter at ${stop}`);
    assert.deepEqual(await page.evaluate(() => kept), [], `Enter at ${stop} went to the game`);
    await kEffects[stop]?.(page);
    pressed.push(stop);
  }
  // Every button shown and enabled, and the panel's, which Auswertung showed; whatever their
  // number. Sichern waits for a history, which this fresh page has not.
  const buttons = await page.evaluate(() => [...document.querySelectorAll('button')]
      .filter((b) => !b.disabled && (b.checkVisibility() || b.closest('#analysis')))
      .map((b) => b.id || b.dataset.code));
  assert.deepEqual([...pressed].sort(), [...buttons].sort());  // Debian 12's Node has no toSorted
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('at a focused button Enter and Space are its own, every other key is the game\'s',
    async () => {
      const page = await open();
      await expectPicture(page, 'menu/menu.png');
      await page.keyboard.press('F2');
      await expectPicture(page, 'easy_round/board.png');
      // Space and Enter at Stumm mute and unmute; the digits there fill fields 1 and 2.
      await tabTo(page, 'sound');
      const muted = () => page.$eval('#sound', (b) => b.getAttribute('aria-pressed'));
      await page.keyboard.press('Space');
      assert.equal(await muted(), 'true');
      await page.keyboard.press('Enter');
      assert.equal(await muted(), 'false');
      await page.keyboard.press('1');
      await page.keyboard.press('2');
      // The on-screen 4 by Enter, then 5 at the picture: had Space or Enter reached the game,
      // they would have filled fields of their own and these pegs would stand elsewhere.
      await tabTo(page, 'picture');
      await tabTo(page, 'Digit4');
      await page.keyboard.press('Enter');
      await tabTo(page, 'picture');
      await page.keyboard.press('5');
      await expectPicture(page, 'clicks_on_pegs/four_fields.png');
      assert.deepEqual(page.errors, []);
      await page.close();
    });

test('the page keeps the game\'s keys and leaves Tab and the browser\'s combinations alone',
    async () => {
      const page = await open();
      await expectPicture(page, 'menu/menu.png');
      await noteKeys(page);
      await tabTo(page, 'picture');
      // Keys the menu ignores, so that each press leaves it as it was; Ctrl+F10 last, the trap's.
      const cases = [
        {keys: ['Enter'], kept: true},
        {keys: ['Space'], kept: true},
        {keys: ['Digit1'], kept: true},
        {keys: ['KeyX'], kept: true},
        {keys: ['Shift', 'F5'], kept: true},
        {keys: ['F12'], kept: true},
        {keys: ['Control', 'KeyR'], kept: false},
        {keys: ['Control', 'KeyL'], kept: false},
        {keys: ['Control', 'KeyF'], kept: false},
        {keys: ['Control', 'F5'], kept: false},
        {keys: ['Meta', 'KeyR'], kept: false},
        {keys: ['Alt', 'Digit1'], kept: false},
        {keys: ['Alt', 'ArrowLeft'], kept: false},
        {keys: ['Shift', 'Tab'], kept: false},
        {keys: ['Tab'], kept: false},
        {keys: ['Control', 'F10'], kept: true},
      ];
      for (const {keys, kept} of cases) {
        await page.evaluate(() => {
          window.kept = [];
        });
        const last = keys.at(-1);
        for (const key of keys.slice(0, -1)) await page.keyboard.down(key);
        await page.keyboard.press(last);
        for (const key of keys.slice(0, -1).reverse()) await page.keyboard.up(key);
        assert.equal((await page.evaluate(() => kept)).includes(last), kept, keys.join('+'));
      }
      await expectPicture(page, 'f10_in_menu/message.png', 3);
      assert.deepEqual(page.errors, []);
      await page.close();
    });

test('the keyboard\'s Ctrl+R at the focused picture reloads the page; its F5 is the game\'s',
    async () => {
      const page = await open();
      await expectPicture(page, 'menu/menu.png');
      await pressKeys(page, 'Tab');
      await page.waitForFunction(() => document.activeElement?.id === 'picture');
      // The browser's reload key shows the credits, and reloads nothing: a reload would show the
      // menu again.
      await pressKeys(page, 'F5');
      await expectPicture(page, 'credits_page/credits.png');
      await pressKeys(page, 'space');
      await expectPicture(page, 'menu/menu.png');
      // The page saw the key and left it to the browser, which reloaded it.
      await page.evaluate(() => window.addEventListener('keydown', (event) => {
        if (event.code === 'KeyR') sessionStorage.setItem('ctrl-r-kept', event.defaultPrevented);
      }));
      await Promise.all([page.waitForNavigation(), pressKeys(page, 'ctrl+r')]);
      assert.equal(await page.evaluate(() => sessionStorage.getItem('ctrl-r-kept')), 'false');
      await expectPicture(page, 'menu/menu.png');
      assert.deepEqual(page.errors, []);
      await page.close();
    });

test('at the program\'s end the focus is on Neu starten, and Enter restarts', async () => {
  const page = await open();
  await expectPicture(page, 'menu/menu.png');
  await page.keyboard.press('Escape');
  await page.waitForSelector('body[data-ended]', {timeout: 10000});
  assert.equal(await focused(page), 'restart');
  await Promise.all([page.waitForNavigation(), page.keyboard.press('Enter')]);
  await expectPicture(page, 'menu/menu.png');
  assert.deepEqual(page.errors, []);
  await page.close();
});
