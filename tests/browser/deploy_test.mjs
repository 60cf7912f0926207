// The page when its host fails it, in Debian's chromium: a broken deploy, the program's abort, a
// bad address, a new build deployed over an installed page, a network that drops or hangs.
// Usage: node deploy_test.mjs PAGE_DIR
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {after, beforeEach, test} from 'node:test';

import {expectPicture, kPage, kSource, session} from './session.mjs';

const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'knobel-deploy-'));
after(() => fs.rmSync(scratch, {recursive: true, force: true}));

// Each test starts from the build itself on a host that answers.
beforeEach(() => {
  Object.assign(session.server, {page: kPage, offline: false});
  session.server.missing.clear();
  session.server.hanging.clear();
});

// A tab in `context` (a browser context of the test's own keeps its offline copy apart), its
// errors and warnings collected.
async function tab(context, query = '') {
  const page = await context.newPage();
  page.errors = [];
  page.warnings = [];
  page.on('pageerror', (error) => page.errors.push(error.message));
  page.on('console', (message) => {
    if (message.type() === 'error') page.errors.push(message.text());
    if (message.type() === 'warn') page.warnings.push(message.text());
  });
  await page.setViewport({width: 1400, height: 1100});
  await page.goto(`${session.origin}/?${query}`);
  return page;
}

const versionOf = (page) => page.$eval('meta[name="version"]', (meta) => meta.content);
// The page's offline copies, one a build; the list of which copy each page started from left out.
const cacheNames = (page) => page.evaluate(async () =>
  (await caches.keys()).filter((name) => !name.startsWith('bunter-knobel pages ')));

// Waits, through a navigation under way, until the page runs the build of `version`.
async function expectVersion(page, version, seconds = 10) {
  const until = Date.now() + seconds * 1000;
  let have;
  while (Date.now() < until) {
    have = await versionOf(page).catch(() => undefined);
    if (have === version && await page.evaluate(() => document.readyState === 'complete')
        .catch(() => false)) {
      return;
    }
    await new Promise((wait) => setTimeout(wait, 100));
  }
  assert.equal(have, version, 'the build the page runs');
}

const failure = (page) => page.$eval('#failure', (box) => ({
  text: box.querySelector('p').textContent,
  detail: box.querySelector('.detail')?.textContent ?? '',
  button: box.querySelector('button').textContent,
  visible: box.getBoundingClientRect().width > 0,
}));

test('a broken deploy or the program\'s abort shows why, and "Neu laden" starts it again',
    async (t) => {
      const cases = [
        {name: 'knobel.wasm missing', missing: '/knobel.wasm',
          text: 'Das Programm knobel.wasm konnte nicht geladen werden.'},
        {name: 'knobel.js missing', missing: '/knobel.js',
          text: 'Die Datei knobel.js konnte nicht geladen werden.'},
        // The runtime's abort, which std::abort reaches whatever the runtime names its import.
        {name: 'abort', fault: () => setTimeout(() => abort('')),
          text: 'Das Programm ist mit einem Fehler abgebrochen.', detail: /^Aborted\(\)$/},
        // A trap of the program: a read far outside its memory.
        {name: 'trap', fault: () => setTimeout(() => _knobel_key_down(0x7ffffff0, 0, 0)),
          text: 'Das Programm ist mit einem Fehler abgebrochen.', detail: /out of bounds/},
      ];
      for (const each of cases) {
        await t.test(each.name, async () => {
          const {server} = session;
          if (each.missing) server.missing.add(each.missing);
          const page = await tab(await session.browser.createBrowserContext(), 'no-offline');
          if (each.fault) {
            await expectPicture(page, 'menu/menu.png');
            await page.evaluate(each.fault);
          }
          await page.waitForSelector('#failure', {timeout: 10000});
          const shown = await failure(page);
          assert.equal(shown.text, each.text);
          assert.equal(shown.button, 'Neu laden');
          assert.ok(shown.visible);
          if (each.detail) assert.match(shown.detail, each.detail);
          // Once the host is mended, the button brings the game back.
          server.missing.clear();
          await Promise.all([page.waitForNavigation(), page.click('#failure button')]);
          await expectPicture(page, 'menu/menu.png');
          assert.equal(await page.$('#failure'), null);
          await page.browserContext().close();
        });
      }
    });

test('a bad ?clock gives the clock\'s own time of day and a warning; a good one is kept',
    async () => {
      const context = await session.browser.createBrowserContext();
      // The time of day in seconds, as the page's clock reads it, at a moment of this process.
      const secondsOfDay = (date) => date.getHours() * 3600 + date.getMinutes() * 60 +
          date.getSeconds() + date.getMilliseconds() / 1000;
      const cases = [
        {clock: 'abc'}, {clock: ''}, {clock: '-5'}, {clock: '86400'}, {clock: '1e3'},
        {clock: 'Infinity'}, {clock: '0', want: 0}, {clock: '43200', want: 43200},
        {clock: '86399.5', want: 86399.5},
      ];
      for (const {clock, want} of cases) {
        const before = secondsOfDay(new Date());
        const page = await tab(context, `no-offline&clock=${encodeURIComponent(clock)}`);
        const after = secondsOfDay(new Date());
        await expectPicture(page, 'menu/menu.png');
        // The time of day the program started from, as the page's clock keeps it.
        const seconds = await page.evaluate(() => Knobel.origin / 1193180);
        const warned = page.warnings.filter((text) => text.includes('?clock='));
        if (want !== undefined) {
          assert.ok(Math.abs(seconds - want) < 1e-6, `?clock=${clock} gave ${seconds}`);
          assert.deepEqual(warned, [], `?clock=${clock}`);
        } else {
          // The page's start lies between the moments before and after its navigation.
          assert.ok(before - 0.01 <= seconds && seconds <= after + 0.01 || before > after,
              `?clock=${clock} gave ${seconds}, not a time between ${before} and ${after}`);
          assert.equal(warned.length, 1, `?clock=${clock} warns once`);
        }
        assert.deepEqual(page.errors, []);
        await page.close();
      }
      await context.close();
    });

// A second build deployed: build A's set with its style sheet changed, stamped by the build's own
// step. Restamping the unchanged set first gives A's version back: the stamp is the files'.
function secondBuild(versionA) {
  const files = fs.readFileSync(path.join(kPage, 'service_worker.js'), 'utf8')
      .match(/\bkFiles\s*=\s*(["'])(.*?)\1/)[2].split(' ');
  const dir = fs.mkdtempSync(path.join(scratch, 'build-'));
  for (const file of [...files, 'service_worker.js']) {
    fs.copyFileSync(path.join(kPage, file), path.join(dir, file));
  }
  const stamp = () => {
    execFileSync('cmake', [`-DVERSION=${versionA.split('-')[0]}`, `-DDIR=${dir}`,
      `-DSOURCE=${path.join(kPage, 'browser')}`,
      `-DHTML=${path.join(kPage, 'browser/index.html')}`,
      `-DFILES=${files.filter((file) => file !== 'index.html').join(';')}`,
      '-P', path.join(kSource, 'browser/stamp_version.cmake')]);
    return fs.readFileSync(path.join(dir, 'index.html'), 'utf8')
        .match(/<meta name="version" content="([^"]*)">/)[1];
  };
  assert.equal(stamp(), versionA, 'the unchanged set keeps its version');
  fs.appendFileSync(path.join(dir, 'page.css'), ':root { --build: b; }\n');
  const versionB = stamp();
  assert.notEqual(versionB, versionA);
  return {dir, versionB};
}

// The page opened with its offline copy complete and in charge of it; the first copy is of the
// page's own build, so nothing is offered.
async function install(context) {
  const page = await tab(context);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  await expectPicture(page, 'menu/menu.png');
  assert.equal(await page.$eval('#update', (offer) => offer.hidden), true);
  return page;
}

// The offer shows, and a status region tells a screen reader of it.
async function offered(page) {
  await page.waitForSelector('#update:not([hidden])', {timeout: 10000});
  const regions = await page.$$('aria/[role="status"]');
  const said = await Promise.all(regions.map((region) => region.evaluate((e) => e.textContent)));
  assert.ok(said.some((text) => text.includes('„Neue Version – neu laden“')), said.join(' | '));
}

test('a second build deployed over the installed first reaches the page and plays offline',
    async (t) => {
      const ways = [
        // The player takes the offer that the open page shows once the new copy waits.
        {name: 'by the offer', take: async (page) => {
          await offered(page);
          await Promise.all([page.waitForNavigation(), page.click('#update')]);
        }},
        {name: 'by the offer, from the keyboard', take: async (page) => {
          await offered(page);
          for (let n = 0; n < 100 && await page.evaluate(() => document.activeElement.id) !==
              'update'; ++n) {
            await page.keyboard.press('Tab');
          }
          await Promise.all([page.waitForNavigation(), page.keyboard.press('Enter')]);
        }},
        // The player reloads, after the new copy came in at the visit before.
        {name: 'at a reload', take: async (page) => {
          await page.waitForFunction(async () =>
            (await navigator.serviceWorker.getRegistration()).waiting !== null, {timeout: 10000});
          await page.reload();
        }},
      ];
      for (const way of ways) {
        await t.test(way.name, async () => {
          const {server} = session;
          const context = await session.browser.createBrowserContext();
          let page = await install(context);
          const versionA = await versionOf(page);
          const prefix = (await cacheNames(page))[0].slice(0, -versionA.length);
          assert.deepEqual(await cacheNames(page), [prefix + versionA]);
          const {dir, versionB} = secondBuild(versionA);
          server.page = dir;
          await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
          await way.take(page);
          await expectVersion(page, versionB);
          assert.equal(await page.evaluate(() =>
            getComputedStyle(document.documentElement).getPropertyValue('--build').trim()), 'b');
          await expectPicture(page, 'menu/menu.png');

          // Offline, with no page left of A, B's copy takes over, A's goes, and B plays from it,
          // sound and all.
          server.offline = true;
          await page.close();
          page = await tab(context);  // the same context: the same offline copy
          assert.equal(await versionOf(page), versionB);
          for (const until = Date.now() + 10000; Date.now() < until;) {
            if ((await cacheNames(page)).join() === prefix + versionB) break;
            await new Promise((wait) => setTimeout(wait, 100));
          }
          assert.deepEqual(await cacheNames(page), [prefix + versionB]);
          await expectPicture(page, 'menu/menu.png');
          await page.keyboard.press('F2');
          await expectPicture(page, 'easy_round/board.png');
          await page.waitForFunction(() => Knobel.sound.node !== null, {timeout: 5000});
          assert.deepEqual(page.errors, []);
          await page.browserContext().close();
        });
      }
    });

// Stops the service workers of the page's browser context, as the browser stops an idle one, and
// waits until they have stopped.
async function stopWorkers(page) {
  const cdp = await page.createCDPSession();
  const running = new Map();
  const stopped = new Promise((done) => cdp.on('ServiceWorker.workerVersionUpdated',
      ({versions}) => {
        for (const {versionId, runningStatus} of versions) running.set(versionId, runningStatus);
        if ([...running.values()].every((status) => status === 'stopped')) done();
      }));
  await cdp.send('ServiceWorker.enable');
  await cdp.send('ServiceWorker.stopAllWorkers');
  await stopped;
  await cdp.detach();
}

test('each open page keeps its own build\'s files across a restart of the worker', async () => {
  const {server} = session;
  const context = await session.browser.createBrowserContext();
  const pageA = await install(context);
  const versionA = await versionOf(pageA);
  const {dir, versionB} = secondBuild(versionA);
  server.page = dir;
  await pageA.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
  await pageA.waitForFunction(async () =>
    (await navigator.serviceWorker.getRegistration()).waiting !== null, {timeout: 10000});
  // A second tab starts from B's copy, which waits while A's page runs.
  const pageB = await tab(context);
  await expectVersion(pageB, versionB);
  await expectPicture(pageB, 'menu/menu.png');
  // The build whose style sheet a page gets when it asks for it now, from the copy alone.
  const buildOf = (page) => page.evaluate(async () =>
    (await (await fetch('page.css')).text()).includes('--build: b') ? 'B' : 'A');
  server.offline = true;
  assert.deepEqual([await buildOf(pageA), await buildOf(pageB)], ['A', 'B'], 'before the stop');
  for (const round of ['once', 'twice']) {
    await stopWorkers(pageA);
    assert.deepEqual([await buildOf(pageA), await buildOf(pageB)], ['A', 'B'],
        `after the worker stopped ${round}`);
  }
  // Both still play, each on its own program.
  for (const page of [pageA, pageB]) {
    await page.bringToFront();
    await page.keyboard.press('F2');
    await expectPicture(page, 'easy_round/board.png');
    assert.deepEqual(page.errors, []);
  }

  // The list forgets a page that is gone at the next page's start, once its entry is older than
  // a page's way to its start; an open page, and one just on its way, stay.
  const entries = () => pageB.evaluate(async () => {
    const pages = await caches.open(`bunter-knobel pages ${location.pathname}`);
    return (await pages.keys()).map((entry) => new URL(entry.url).searchParams.get('page'));
  });
  const [entryOfB] = await entries();
  await pageB.evaluate(async () => {
    const pages = await caches.open(`bunter-knobel pages ${location.pathname}`);
    const plant = (id, since) => pages.put(`${location.origin}/?page=${id}`,
        new Response(JSON.stringify({copy: 'none', since})));
    await plant('gone', Date.now() - 3600e3);
    await plant('on-its-way', Date.now());
  });
  assert.deepEqual((await entries()).sort(), [entryOfB, 'gone', 'on-its-way'].sort());
  const pageC = await tab(context);
  await expectPicture(pageC, 'menu/menu.png');
  for (const until = Date.now() + 5000; Date.now() < until;) {
    if (!(await entries()).includes('gone')) break;
    await new Promise((wait) => setTimeout(wait, 100));
  }
  const left = await entries();
  assert.ok(!left.includes('gone'), 'the page gone is remembered');
  assert.ok(left.includes(entryOfB) && left.includes('on-its-way'), left.join());
  assert.equal(left.length, 3, `pageC's entry besides: ${left.join()}`);
  await context.close();
});

test('when index.html hangs on the network, the installed page starts from its copy', async () => {
  const {server} = session;
  const page = await install(await session.browser.createBrowserContext());
  const version = await versionOf(page);
  server.hanging.add('/index.html');
  const asked = server.requests.length;
  // The browser itself would wait minutes; the copy answers after the worker's few seconds.
  await page.reload({timeout: 8000});
  assert.ok(server.requests.slice(asked).includes('/index.html'), 'the network was asked first');
  assert.equal(await versionOf(page), version);
  await expectPicture(page, 'menu/menu.png');
  assert.deepEqual(page.errors, []);
  await page.browserContext().close();
});
