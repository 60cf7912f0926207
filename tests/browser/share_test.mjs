// "Teilen" in the analysis panel on a phone: the last round's text and a link to its code go to
// the device's share sheet where it has one (a cancel there says nothing), else to the
// clipboard with a word that they did, else into a box, marked for copying by hand.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {open, session} from './session.mjs';

const kPhone = {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true};
const kPalettePeg = [35 + 16, 410 + 16];  // the board's blue peg, where the menu has none

// A round on SCHWER revealed by F10 at once, then the panel opened by a tap and "Teilen" tapped;
// the round's analysis as the panel got it.
async function shareARound(page) {
  await page.waitForFunction(() => Knobel.running());
  await page.keyboard.press('F3');
  await page.waitForFunction(([x, y]) => Knobel.picture.context.getImageData(x, y, 1, 1)
      .data.slice(0, 3).join() === '0,0,170', {timeout: 8000}, kPalettePeg);
  await page.keyboard.press('F10');
  await page.waitForFunction(() => localStorage.getItem('knobel-history'), {timeout: 8000});
  await page.tap('#analysis-button');
  await page.waitForFunction(() => document.getElementById('analysis').open);
  const last = await page.evaluate(() =>
    JSON.parse(Module.UTF8ToString(Module._knobel_analysis_json())).last);
  await page.tap('#share');
  return last;
}

// What the panel shows of the share once it has settled.
async function shown(page) {
  return page.evaluate(() => {
    const box = document.getElementById('share-text');
    return {notice: document.getElementById('share-notice').textContent, boxShown: !box.hidden};
  });
}

const link = (last) => `${session.origin}/?code=${last.number}`;

// A share sheet that keeps what it was given and answers as `answer` says.
function shareSheet(answer) {
  return `navigator.share = (data) => {
    window.given = data;
    return ${answer === 'cancel' ? "Promise.reject(new DOMException('abgebrochen', 'AbortError'))"
                                 : 'Promise.resolve()'};
  };`;
}

for (const c of [
  {name: 'shared on the sheet', answer: 'share'},
  {name: 'cancelled on the sheet, without a word', answer: 'cancel'},
]) {
  test(`with the Web Share API: ${c.name}`, async () => {
    const page = await open('no-audio', kPhone, shareSheet(c.answer));
    const last = await shareARound(page);
    await page.waitForFunction(() => window.given);
    // The text of the round, not a word of its code; and a link to the same code on this page,
    // without the other settings of its address.
    assert.deepEqual(await page.evaluate(() => window.given),
        {title: 'BUNTER KNOBEL', text: last.share.trimEnd(), url: link(last)});
    assert.match(last.share, /^BUNTER KNOBEL · SCHWER · aufgedeckt · Nr\. \d{6}\n$/);
    assert.ok(!last.share.includes(last.code));
    await page.evaluate(() => new Promise((settled) => setTimeout(settled, 100)));
    assert.deepEqual(await shown(page), {notice: '', boxShown: false});
    assert.deepEqual(page.errors, []);
    await page.close();
  });
}

test('without the Web Share API: to the clipboard, and the panel says so', async () => {
  const context = await session.browser.createBrowserContext();
  await context.overridePermissions(session.origin,
      ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
  const page = await open('no-audio', kPhone, 'delete Navigator.prototype.share;', context);
  const last = await shareARound(page);
  await page.waitForFunction(() => document.getElementById('share-notice').textContent);
  assert.deepEqual(await shown(page),
      {notice: 'Kopiert: das Ergebnis und der Link zum selben Code.', boxShown: false});
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()),
      `${last.share}${link(last)}\n`);
  assert.deepEqual(page.errors, []);
  await page.close();
  await context.close();
});

test('without the Web Share API and the clipboard: a box with the text, marked', async () => {
  const page = await open('no-audio', kPhone, `delete Navigator.prototype.share;
      Object.defineProperty(Navigator.prototype, 'clipboard', {get: () => undefined});`);
  const last = await shareARound(page);
  await page.waitForFunction(() => !document.getElementById('share-text').hidden);
  assert.deepEqual(await shown(page), {notice: 'Zum Kopieren markiert:', boxShown: true});
  const box = await page.$eval('#share-text', (box) => ({
    value: box.value, focused: document.activeElement === box,
    marked: box.value.substring(box.selectionStart, box.selectionEnd),
  }));
  const whole = `${last.share}${link(last)}\n`;
  assert.deepEqual(box, {value: whole, focused: true, marked: whole});
  // Opened again, the panel starts without the box.
  await page.keyboard.press('Escape');
  await page.tap('#analysis-button');
  assert.deepEqual(await shown(page), {notice: '', boxShown: false});
  assert.deepEqual(page.errors, []);
  await page.close();
});
