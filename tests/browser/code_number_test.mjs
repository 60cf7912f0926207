// A code number in the page's address: ?code=N makes the first round's code, the one whose
// analysis gave N; a number that is none is told on the page, and the round draws as ever.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {awaitBoard, open} from './session.mjs';

// A round on `level` revealed by F10 at once on a new page; the analysis of it, as the panel
// gets it.
async function revealedRound(query, level) {
  const page = await open(`no-audio&${query}`);
  await page.waitForFunction(() => Knobel.running());
  await page.keyboard.press(level);
  await awaitBoard(page);
  await page.keyboard.press('F10');
  await page.waitForFunction(() => localStorage.getItem('knobel-history'), {timeout: 8000});
  const analysis = await page.evaluate(() =>
    JSON.parse(Module.UTF8ToString(Module._knobel_analysis_json())));
  const notice = await page.$eval('#page-notice', (p) => (p.hidden ? null : p.textContent));
  const errors = page.errors;
  await page.close();
  return {last: analysis.last, notice, errors};
}

test('a round played from its code number has the code whose analysis gave it', async () => {
  for (const level of ['F2', 'F3']) {
    const first = await revealedRound('', level);
    assert.match(String(first.last.number), /^\d{6}$/);
    assert.ok(first.last.share.includes(`Nr. ${first.last.number}\n`), first.last.share);
    assert.ok(!first.last.share.includes(first.last.code), first.last.share);
    const again = await revealedRound(`code=${first.last.number}`, level);
    assert.equal(again.last.code, first.last.code, level);
    assert.equal(again.last.number, first.last.number);
    assert.equal(again.notice, null);
    assert.deepEqual([...first.errors, ...again.errors], []);
  }
});

test('a code number that is none is told on the page, and the round plays', async () => {
  for (const text of ['12x', '99999', '475000', '']) {
    const round = await revealedRound(`code=${encodeURIComponent(text)}`, 'F3');
    assert.equal(round.notice, `Keine Code-Nummer: "${text}". ` +
        'Eine Code-Nummer ist eine Zahl von 100000 bis 474999.');
    assert.equal(round.last.level, 'SCHWER');
    assert.equal(round.last.ending, 'aufgedeckt');
  }
});
