// The page's "Code des Tages": the button, and ?daily in the address, make the next round's code
// the code of the browser's local date. At UTC−10, UTC and UTC+14 one date gives one code
// and the next date another; the desktop program takes each round's line as its own code of the
// day for that date; the panel counts the days in a row.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {test} from 'node:test';

import {awaitBoard, open} from './session.mjs';

// A page in time zone `zone` whose clock reads `moment` (ms since 1970 UTC) as it starts, its
// first round on SCHWER the code of the day by `way`: the address's ?daily, or the "Code des
// Tages" button, which tells its date; the round revealed at once. The panel's report and text,
// and the page's history line of the round.
async function dailyRound(zone, moment, date, way) {
  const setUp = `{
    const start = performance.now();
    Date.now = () => ${moment} + (performance.now() - start);
  }`;
  const page = await open('no-audio', undefined, setUp);
  await page.emulateTimezone(zone);
  await page.goto(page.url() + (way === 'address' ? '&daily' : ''));
  await page.waitForFunction(() => Knobel.running());
  if (way === 'button') {
    await page.click('#daily');
    assert.equal(await page.$eval('#page-notice', (p) => (p.hidden ? null : p.textContent)),
        `Code des Tages ${date}: Die nächste Runde (F2 oder F3) spielt ihn.`);
  }
  await page.keyboard.press('F3');
  await awaitBoard(page);
  await page.keyboard.press('F10');
  await page.waitForFunction(() => localStorage.getItem('knobel-history'), {timeout: 8000});
  const report = await page.evaluate(() =>
    JSON.parse(Module.UTF8ToString(Module._knobel_analysis_json())));
  const line = await page.evaluate(() =>
    localStorage.getItem('knobel-history').replace(/\n$/, ''));
  await page.click('#analysis-button');
  const panel = await page.$eval('#analysis-content', (content) => content.textContent);
  assert.deepEqual(page.errors, []);
  await page.close();
  return {report, line, panel};
}

test('one date gives one code in every zone, the desktop\'s, and the next date another', async () => {
  // Local noon of 2026-12-30 in each zone, and the next day's afternoon in the last.
  const rounds = [
    ['Pacific/Honolulu', Date.UTC(2026, 11, 30, 22), '2026-12-30', 'button'],
    ['UTC', Date.UTC(2026, 11, 30, 12), '2026-12-30', 'address'],
    ['Pacific/Kiritimati', Date.UTC(2026, 11, 29, 22), '2026-12-30', 'button'],
    ['Pacific/Kiritimati', Date.UTC(2026, 11, 31, 0), '2026-12-31', 'address'],
  ];
  const played = [];
  for (const [zone, moment, date, way] of rounds) {
    const round = await dailyRound(zone, moment, date, way);
    const last = round.report.last;
    assert.equal(last.daily, date, zone);
    assert.equal(last.level, 'SCHWER');
    assert.ok(last.share.includes(`Code des Tages ${date}\n`), last.share);
    assert.ok(round.line.includes(`\taufgedeckt\t${date}\t`), round.line);
    assert.equal(round.report.daysInARow, 1);
    assert.ok(round.panel.includes('Code des Tages: 1 Tage in Folge'), round.panel);
    played.push({zone, date, code: last.code, number: last.number, line: round.line});
  }
  for (const round of played.slice(1, 3)) {
    assert.equal(round.code, played[0].code, round.zone);
    assert.equal(round.number, played[0].number, round.zone);
  }
  assert.notEqual(played[3].code, played[0].code);
  assert.notEqual(played[3].number, played[0].number);

  // The desktop takes a line only where its own code of the day for the line's date is the
  // line's code: all four, and none whose code is another's.
  const state = fs.mkdtempSync(path.join(os.tmpdir(), 'knobel-state-'));
  try {
    const file = path.join(state, 'saved.txt');
    const other = played[3].line.replace(`\t${played[3].date}\t`, `\t${played[0].date}\t`);
    fs.writeFileSync(file, [...played.map((round) => round.line), other].join('\n') + '\n');
    const program = process.env.KNOBEL_PROGRAM;
    assert.ok(program, 'KNOBEL_PROGRAM names the desktop program');
    const run = (...args) => execFileSync(program, args,
        {env: {...process.env, XDG_STATE_HOME: state, DISPLAY: ''}, encoding: 'utf8'});
    const history = path.join(state, 'bunter-knobel', 'history');
    assert.equal(run('--import-history', file), `bunter-knobel: 4 rounds added to ${history} ` +
        `from ${file} (0 already there, 1 line refused: torn or garbled)\n`);
    assert.equal(fs.readFileSync(history, 'utf8'),
        played.map((round) => round.line + '\n').join(''));
    assert.equal(run('--share'), 'BUNTER KNOBEL · SCHWER · aufgedeckt · Code des Tages 2026-12-31\n');
  } finally {
    fs.rmSync(state, {recursive: true, force: true});
  }
});
