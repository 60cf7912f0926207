// The browser page's benchmarks, as rows of bench/run's table: download size, start-up, idle
// CPU and wake-ups, and the lateness of timed waits. Usage: node bench/browser.mjs BUILD_WEB_DIR
// [--sizes], which prints the download sizes alone.
import fs from 'node:fs';
import path from 'node:path';
import {fileURLToPath, pathToFileURL} from 'node:url';
import zlib from 'node:zlib';

const kSource = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const kArgs = process.argv.slice(2).filter((arg) => arg !== '--sizes');
const kPage = path.resolve(kArgs[0] || path.join(kSource, 'build-web'));
const {default: puppeteer} = await import(pathToFileURL(path.join(kSource,
    'tests/browser/node_modules/puppeteer-core/lib/esm/puppeteer/puppeteer-core.js')));
const {servePage} = await import(pathToFileURL(path.join(kSource, 'tests/browser/page_server.mjs')));

const row = (...cells) => console.log(cells.join('\t'));
const verdict = (met) => (met ? 'yes' : 'NO');
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const pause = (ms) => new Promise((wait) => setTimeout(wait, ms));

// Download size: the files as a static host sends them, gzipped (the icons as they are, which
// gzip does not shrink): the program, the code of the whole set that the offline copy keeps (as
// the service worker lists it, with the worker itself: every .wasm and .js), and all of it.
const sent = (file) => {
  const data = fs.readFileSync(path.join(kPage, file));
  return file.endsWith('.png') ? data.length : zlib.gzipSync(data, {level: 9}).length;
};
const kb = (size) => `${(size / 1000).toFixed(1)} KB`;
const sum = (files) => files.reduce((total, file) => total + sent(file), 0);
const set = [...fs.readFileSync(path.join(kPage, 'service_worker.js'), 'utf8')
    .match(/\bkFiles\s*=\s*(["'])(.*?)\1/)[2].split(' '), 'service_worker.js'];
const program = sent('knobel.wasm');
const code = set.filter((file) => /\.(wasm|js)$/.test(file));
const scripts = code.filter((file) => !['knobel.wasm', 'knobel.js', 'knobel-tones.wasm'].includes(file));
row('browser: the program, knobel.wasm gzipped', kb(program), '≤ 50 KB', '—', '—',
    verdict(program < 50000), `knobel.js ${kb(sent('knobel.js'))} beside it`);
row('browser: the offline set\'s .wasm and .js gzipped', kb(sum(code)), '≤ 80 KB', '—', '—',
    verdict(sum(code) < 80000),
    `${code.length} files: knobel.wasm ${kb(program)}, knobel.js ${kb(sent('knobel.js'))}, ` +
    `knobel-tones.wasm ${kb(sent('knobel-tones.wasm'))}, the page's ${scripts.length} scripts ` +
    `${kb(sum(scripts))}`);
row('browser: all the page\'s files gzipped', kb(sum(set)), '—', '—', '—', '—',
    `${set.length} files, the offline copy's set and its worker; icons ` +
    `${kb(sum(set.filter((file) => file.endsWith('.png'))))} of it`);
if (process.argv.includes('--sizes')) process.exit(0);

const server = await servePage(kPage, path.join(kSource, 'tests/golden/scenarios'));
const browser = await puppeteer.launch({
  executablePath: '/usr/bin/chromium', headless: true, args: ['--no-sandbox'],
});
try {
  const page = await browser.newPage();

  // Every picture put on the canvas, with its time since navigation; the first equal to the
  // golden menu is the complete first menu frame.
  await page.evaluateOnNewDocument(() => {
    window.knobelFrames = [];
    const put = CanvasRenderingContext2D.prototype.putImageData;
    CanvasRenderingContext2D.prototype.putImageData = function (image, ...rest) {
      put.call(this, image, ...rest);
      window.knobelFrames.push({at: performance.now(), data: image.data.slice()});
    };
  });
  const firstMenuFrame = async () => page.evaluate(async () => {
    const image = await createImageBitmap(await (await fetch('/golden/menu/menu.png')).blob(),
        {colorSpaceConversion: 'none'});
    const scratch = new OffscreenCanvas(640, 480).getContext('2d');
    scratch.drawImage(image, 0, 0);
    const want = scratch.getImageData(0, 0, 640, 480).data;
    const same = (data) => data.every((v, i) => v === want[i]);
    return window.knobelFrames.find((frame) => same(frame.data))?.at;
  });
  // The navigation's time to it, ten times, at a desktop's size and a phone's.
  const firstMenu = async (name, viewport) => {
    await page.setViewport(viewport);
    const starts = [];
    for (let run = 0; run < 10; ++run) {
      await page.goto(`${server.origin}/?no-offline`);
      let at;
      for (let tries = 0; tries < 50 && at === undefined; ++tries) {
        await pause(100);
        at = await firstMenuFrame();
      }
      if (at === undefined) throw new Error('no menu frame');
      starts.push(at);
    }
    row(`browser: navigation to the complete first menu frame${name} (median of 10)`,
        `${median(starts).toFixed(1)} ms`, '≤ 100 ms', '—', '—', verdict(median(starts) <= 100),
        `localhost; fastest ${Math.min(...starts).toFixed(1)} ms, slowest ` +
        `${Math.max(...starts).toFixed(1)} ms`);
  };
  await firstMenu('', {width: 1400, height: 1100});
  await firstMenu(', a phone 390×844 at ratio 3', {width: 390, height: 844, deviceScaleFactor: 3,
    isMobile: true, hasTouch: true});
  await page.setViewport({width: 1400, height: 1100});

  // Idle in the menu: the renderer processes' CPU over 10 s and the program's wake-ups.
  await page.goto(`${server.origin}/?no-offline&measure`);
  await pause(2000);
  // This browser's renderers alone: another browser on the machine may start and end its own.
  const parentOf = (pid) => {
    const stat = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
    return stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1];
  };
  const ours = (pid) => {
    for (let p = pid; Number(p) > 1; p = parentOf(p)) {
      if (Number(p) === browser.process().pid) return true;
    }
    return false;
  };
  const renderers = fs.readdirSync('/proc').filter((pid) => /^\d+$/.test(pid)).filter((pid) => {
    try {
      return fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8').includes('--type=renderer') &&
          ours(pid);
    } catch {
      return false;
    }
  });
  const cpuNs = () => renderers.reduce((sum, pid) => {
    try {
      return sum + fs.readdirSync(`/proc/${pid}/task`).reduce((s, task) => s + Number(fs
          .readFileSync(`/proc/${pid}/task/${task}/schedstat`, 'utf8').split(' ')[0]), 0);
    } catch {
      return sum;
    }
  }, 0);
  const wakeUps0 = await page.evaluate(() => Knobel.wakeUps);
  const cpu0 = cpuNs();
  const t0 = process.hrtime.bigint();
  await pause(10000);
  const share = (cpuNs() - cpu0) / Number(process.hrtime.bigint() - t0) * 100;
  const wakeUps = (await page.evaluate(() => Knobel.wakeUps)) - wakeUps0;
  row('browser: renderer CPU over 10 s idle in the menu', `${share.toFixed(2)} %`,
      '≤ 1 % and no wake-ups', '—', '—', verdict(share <= 1 && wakeUps === 0),
      `${wakeUps} wake-ups of the program; ${renderers.length} renderer processes, scheduler time`);

  // Timed waits: the opening animation of a round and its pauses, then the result pause.
  await page.keyboard.press('F2');
  await pause(4000);
  for (const key of '31542') await page.keyboard.press(key);
  await pause(4000);
  const late = await page.evaluate(() => Knobel.lateness);
  row('browser: lateness of timed waits (a round\'s opening and scoring)',
      `${median(late).toFixed(2)} ms median`, '—', '—', '—', '—',
      `worst ${Math.max(...late).toFixed(2)} ms over ${late.length} waits; setTimeout in whole ms`);
} finally {
  await browser.close();
  await server.close();
}
