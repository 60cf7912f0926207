// The page's language: German unless chosen, English by its button, Alt+S or ?lang=en and
// remembered; the game's screens, the page's own texts and what a screen reader hears follow it.
// A browser of another language is offered English once, and never a German one.
// Usage: node language_test.mjs PAGE_DIR
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {expectPicture, open, session} from './session.mjs';

const kPhone = {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true};

// The page again at its address without a query: what it remembers alone.
async function reload(page) {
  await page.goto(`${session.origin}/?no-offline`);
}

// The browser's language as a player's browser of `tag` reports it.
const browserOf = (tag) => `
  Object.defineProperty(Navigator.prototype, 'language', {get: () => '${tag}'});
  Object.defineProperty(Navigator.prototype, 'languages', {get: () => ['${tag}']});`;

// What the page says in its own words: the document's language, its buttons and the keys' labels.
function pageTexts(page) {
  return page.evaluate(() => ({
    lang: document.documentElement.lang,
    buttons: ['fullscreen', 'colours', 'sound', 'analysis-button', 'daily', 'language']
        .map((id) => document.getElementById(id).textContent),
    keys: [...document.querySelectorAll('#game-keys button')].map((b) => b.textContent),
    picture: document.getElementById('picture').getAttribute('aria-label'),
    blue: document.querySelector('[data-code="Digit1"]').getAttribute('aria-label'),
  }));
}

const kGerman = {
  lang: 'de',
  buttons: ['Vollbild', 'Farben', 'Stumm', 'Auswertung', 'Code des Tages', 'Sprache / Language'],
  keys: ['F1HILFE', 'F2LEICHT', 'F3SCHWER', 'F10LÖSUNG', 'F5COPYRIGHT', 'ESCENDE', 'LEER'],
  picture: 'Spielfeld',
  blue: '1 blau',
};
const kEnglish = {
  lang: 'en',
  buttons: ['Fullscreen', 'Colours', 'Mute', 'Analysis', 'Code of the day', 'Language / Sprache'],
  keys: ['F1HELP', 'F2EASY', 'F3HARD', 'F10REVEAL', 'F5COPYRIGHT', 'ESCQUIT', 'SPACE'],
  picture: 'Game board',
  blue: '1 blue',
};

test('the language button switches the menu and the page to English and back, remembered',
    async () => {
      const page = await open();
      await expectPicture(page, 'menu/menu.png');
      assert.deepEqual(await pageTexts(page), kGerman);
      await page.click('#language');
      // The menu redraws where it waits, as the desktop's after Alt+S.
      await expectPicture(page, 'english_menu/menu.png');
      assert.deepEqual(await pageTexts(page), kEnglish);
      await reload(page);
      await expectPicture(page, 'english_menu/menu.png');
      assert.deepEqual(await pageTexts(page), kEnglish);
      // Alt+S, as on the desktop, goes on to the next language: German, the last but one.
      await page.keyboard.down('Alt');
      await page.keyboard.press('KeyS');
      await page.keyboard.up('Alt');
      await expectPicture(page, 'menu/menu.png');
      assert.deepEqual(await pageTexts(page), kGerman);
      await reload(page);
      await expectPicture(page, 'menu/menu.png');
      assert.deepEqual(await pageTexts(page), kGerman);
      assert.deepEqual(page.errors, []);
      await page.close();
    });

test('?lang=en starts in English and is remembered; the rules page redraws, a round keeps its own',
    async () => {
      const page = await open('lang=en');
      await expectPicture(page, 'english_menu/menu.png');
      await reload(page);
      await expectPicture(page, 'english_menu/menu.png');
      await page.keyboard.press('F1');
      await expectPicture(page, 'english_menu/help.png');
      await page.click('#language');
      await expectPicture(page, 'english_menu/help_german.png');
      await page.click('#language');
      await expectPicture(page, 'english_menu/help.png');
      await page.keyboard.press('Space');
      await page.keyboard.press('F5');
      await expectPicture(page, 'english_menu/credits.png');
      await page.keyboard.press('Space');
      await expectPicture(page, 'english_menu/menu.png');
      // A round started in English keeps it, and the screen reader reads it in English, after
      // the page has gone German.
      await page.keyboard.press('F2');
      await page.waitForFunction(() => document.getElementById('status').textContent ===
          'Which colour in field 1 ?', {timeout: 5000});
      await page.click('#language');
      assert.equal(await page.evaluate(() => document.documentElement.lang), 'de');
      for (const digit of '12345') await page.keyboard.press(digit);
      await page.waitForFunction(() => /^Row 1: Colour 5, Pos [0-5]$/.test(
          document.getElementById('status').textContent), {timeout: 5000});
      // ?lang=de chooses German for good.
      await page.goto(`${session.origin}/?no-offline&lang=de`);
      await expectPicture(page, 'menu/menu.png');
      await reload(page);
      await expectPicture(page, 'menu/menu.png');
      assert.equal(await page.evaluate(() => document.documentElement.lang), 'de');
      assert.deepEqual(page.errors, []);
      await page.close();
    });

test('an English browser is offered English once, by keyboard, and the page never switches alone',
    async () => {
      for (const answer of ['language-no', 'language-yes']) {
        const page = await open('', undefined, browserOf('en-US'));
        await expectPicture(page, 'menu/menu.png');
        const offer = () => page.evaluate(() => {
          const shown = document.getElementById('language-offer');
          return shown && {lang: shown.lang, text: shown.textContent,
            said: document.getElementById('notice').textContent,
            saidIn: document.getElementById('notice').lang};
        });
        assert.deepEqual(await offer(), {lang: 'en',
          text: 'BUNTER KNOBEL speaks English too. Play in English?Yes, in EnglishNo, go on in German',
          said: 'BUNTER KNOBEL speaks English too. Play in English?', saidIn: 'en'});
        // The offer takes no focus, and Tab reaches its buttons after the page's.
        assert.equal(await page.evaluate(() => document.activeElement === document.body), true);
        assert.equal(await page.evaluate(() => document.documentElement.lang), 'de');
        await page.keyboard.press('Tab');
        for (let n = 0; n < 30; ++n) {
          if (await page.evaluate(() => document.activeElement.id) === answer) break;
          await page.keyboard.press('Tab');
        }
        assert.equal(await page.evaluate(() => document.activeElement.id), answer);
        await page.keyboard.press('Enter');
        await page.waitForFunction(() => !document.getElementById('language-offer'));
        const english = answer === 'language-yes';
        await expectPicture(page, english ? 'english_menu/menu.png' : 'menu/menu.png');
        await reload(page);
        await expectPicture(page, english ? 'english_menu/menu.png' : 'menu/menu.png');
        assert.equal(await offer(), null, `no offer again after ${answer}`);
        assert.deepEqual(page.errors, []);
        await page.close();
      }
    });

test('no offer where the browser is German, or a language was chosen already', async () => {
  const cases = [
    {name: 'the session\'s de-DE browser', setUp: null, query: ''},
    {name: 'a de-AT browser', setUp: browserOf('de-AT'), query: ''},
    {name: 'an en-US browser after ?lang=de', setUp: browserOf('en-US'), query: 'lang=de'},
  ];
  for (const {name, setUp, query} of cases) {
    const page = await open(query, undefined, setUp);
    await expectPicture(page, 'menu/menu.png');
    assert.equal(await page.$('#language-offer'), null, name);
    assert.equal(await page.$eval('#notice', (n) => n.textContent), '', name);
    await page.close();
  }
});

test('on a phone, by taps: English keys, the screen reader\'s lines and the analysis panel',
    async () => {
      const page = await open('', kPhone);
      await expectPicture(page, 'menu/menu.png');
      const tap = async (selector) => {
        const box = await (await page.$(selector)).boundingBox();
        await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
      };
      const said = () => page.$eval('#status', (s) => s.textContent);
      const status = (text) => page.waitForFunction((text) =>
        document.getElementById('status').textContent.startsWith(text), {timeout: 8000}, text)
          .catch(async (error) => assert.fail(`${error.message}: the status says ${await said()}`));
      await tap('#language');
      await expectPicture(page, 'english_menu/menu.png');
      assert.deepEqual((await pageTexts(page)).keys, kEnglish.keys);
      await tap('[data-code="F2"]');
      await status('Which colour in field 1 ?');
      for (const digit of '12453') await tap(`[data-code="Digit${digit}"]`);
      await status('Row 1: Colour 5, Pos ');
      const scored = await said();
      if (scored !== 'Row 1: Colour 5, Pos 5') {
        await status('Which colour in field 1 ?');
        await tap('[data-code="F10"]');
        await status('THAT WAS THE CODE ! The code: ');
        assert.match(await said(),
            /^THAT WAS THE CODE ! The code: [1-5] [1-5] [1-5] [1-5] [1-5]$/);
      }
      // The round's end is in the history: the panel shows it in English.
      await page.waitForFunction(() => Knobel.history.stored('history') !== '', {timeout: 20000});
      await tap('#analysis-button');
      assert.deepEqual(await page.evaluate(() => ['analysis-title', 'share', 'history-save',
        'history-load', 'analysis-close'].map((id) => document.getElementById(id).textContent)),
      ['ANALYSIS', 'Share', 'Save', 'Load', 'ALT+A or ESC: back']);
      await tap('#analysis-close');
      await expectPicture(page, 'english_menu/menu_after_round.png', 15);
      await tap('[data-code="Escape"]');
      await page.waitForSelector('body[data-ended]', {timeout: 10000});
      await status('The game has ended.');
      assert.equal(await page.$eval('#restart', (b) => b.textContent), 'Restart');
      assert.deepEqual(page.errors, []);
      await page.close();
    });

test('the failure panel speaks the page\'s language', async () => {
  const context = await session.browser.createBrowserContext();
  const page = await context.newPage();
  await page.setRequestInterception(true);
  page.on('request', (request) => {
    if (request.url().endsWith('/knobel.wasm')) request.respond({status: 404, body: ''});
    else request.continue();
  });
  await page.goto(`${session.origin}/?no-offline&lang=en`);
  await page.waitForSelector('#failure', {timeout: 10000});
  assert.deepEqual(await page.$$eval('#failure p, #failure button', (all) =>
    all.filter((e) => !e.classList.contains('detail')).map((e) => e.textContent)),
  ['The program knobel.wasm could not be loaded.', 'Reload']);
  await context.close();
});
