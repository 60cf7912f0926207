// Where the page's program spends its bytes: knobel.wasm's sections, its code by source file (the
// game's own files, and the system libraries by name) and its largest functions, from the same
// link with the functions' names kept (knobel-size-profile, which it builds).
// Usage: node bench/wasm_size.mjs [--row] [BUILD_WEB_DIR [TOP]]
// --row prints bench/run's table row instead: the code and its largest source files.
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import zlib from 'node:zlib';

const kSource = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const args = process.argv.slice(2);
const asRow = args.includes('--row');
const [dirArg, topArg] = args.filter((arg) => arg !== '--row');
const kBuild = path.resolve(dirArg || path.join(kSource, 'build-web'));
const kTop = Number(topArg || 25);
const kSysroot = '/usr/share/emscripten/cache/sysroot/lib/wasm32-emscripten';

// The module's sections and, in the code section, every function body's size by its index.
const parseWasm = (bytes) => {
  let at = 8;
  const leb = () => {
    let value = 0;
    let shift = 0;
    for (;;) {
      const byte = bytes[at++];
      value += (byte & 0x7f) * 2 ** shift;
      shift += 7;
      if (!(byte & 0x80)) return value;
    }
  };
  const skipName = () => {
    const length = leb();
    at += length;
  };
  const skipLimits = () => { if (bytes[at++] & 1) leb(); leb(); };
  const kSectionNames = ['custom', 'type', 'import', 'function', 'table', 'memory', 'global',
    'export', 'start', 'element', 'code', 'data', 'data count', 'tag'];
  const sections = [];
  const bodies = [];
  const names = new Map();
  let imported = 0;
  while (at < bytes.length) {
    const id = bytes[at++];
    const size = leb();
    const end = at + size;
    let name = kSectionNames[id] ?? `section ${id}`;
    if (id === 0) {
      const length = leb();
      const custom = Buffer.from(bytes.subarray(at, at + length)).toString();
      at += length;
      name = `custom "${custom}"`;
      // The function names' subsection of the names section.
      while (custom === 'name' && at < end) {
        const kind = bytes[at++];
        const subsectionEnd = leb() + at;
        if (kind === 1) {
          for (let count = leb(); count > 0; --count) {
            const index = leb();
            const length = leb();
            names.set(index, Buffer.from(bytes.subarray(at, at + length)).toString());
            at += length;
          }
        }
        at = subsectionEnd;
      }
    } else if (id === 2) {
      for (let count = leb(); count > 0; --count) {
        skipName();
        skipName();
        const kind = bytes[at++];
        if (kind === 0) ++imported, leb();
        else if (kind === 1) ++at, skipLimits();
        else if (kind === 2) skipLimits();
        else if (kind === 3) at += 2;
        else leb();
      }
    } else if (id === 10) {
      for (let count = leb(), index = 0; index < count; ++index) {
        const length = leb();
        bodies.push({index: imported + index, size: length});
        at += length;
      }
    }
    sections.push({name, size});
    at = end;
  }
  return {sections, bodies, names};
};

// Every defined function of the build's objects and of the system libraries, demangled, with the
// file that defines it: a source file of the game, or a library's name.
const definitions = () => {
  const where = new Map();
  const add = (output, origin) => {
    for (const line of output.split('\n')) {
      const match = line.match(/^(.*?):(?:([^:]+):)? *[0-9a-f]* [TtWw] (.*)$/);
      if (!match) continue;
      const [, file, member, symbol] = match;
      const name = symbol.replace(/std::__2::/g, 'std::');
      const place = origin(file, member);
      const known = where.get(name);
      // A function that two system libraries define (malloc, by each allocator) names both.
      if (!known) where.set(name, place);
      else if (known.startsWith('(system)') && !known.split(' | ').includes(place)) {
        where.set(name, `${known} | ${place}`);
      }
    }
  };
  const objects = [];
  const walk = (dir) => {
    for (const entry of fs.readdirSync(dir, {withFileTypes: true})) {
      const full = path.join(dir, entry.name);
      if (entry.isDirectory() && entry.name !== 'host' && entry.name !== 'tests') walk(full);
      else if (entry.isFile() && entry.name.endsWith('.cpp.o')) objects.push(full);
    }
  };
  walk(kBuild);
  const nm = (files) => execFileSync('emnm', ['-C', '-A', '--defined-only', ...files],
      {encoding: 'utf8', maxBuffer: 1 << 28, stdio: ['ignore', 'pipe', 'ignore']});
  add(nm(objects), (file) => path.relative(kBuild, file)
      .replace(/CMakeFiles\/[^/]+\.dir\//, '').replace(/\.o$/, ''));
  // Each library by its name, whichever of its builds (with exceptions or without, ...) the link
  // took; the threads' builds are not the page's.
  const kLibrary = /^lib(c|c\+\+|c\+\+abi|compiler_rt|dlmalloc|emmalloc|stubs)(-(?!mt|ww)[a-z-]+)?\.a$/;
  for (const library of fs.readdirSync(kSysroot).filter((file) => kLibrary.test(file))) {
    add(nm([path.join(kSysroot, library)]), () => `(system) lib${library.match(kLibrary)[1]}`);
  }
  return where;
};

// The same link as the page's program, with the functions' names kept.
execFileSync('cmake', ['--build', kBuild, '--target', 'knobel-size-profile'],
    {stdio: ['ignore', 'ignore', 'inherit']});
const shipped = fs.readFileSync(path.join(kBuild, 'knobel.wasm'));
const profiled = path.join(kBuild, 'size-profile', 'knobel.wasm');
const bytes = fs.readFileSync(profiled);
const {sections, bodies, names} = parseWasm(bytes);
const where = definitions();
const fileOf = (name) => {
  if (!name) return '(unnamed)';
  const plain = name.replace(/std::__2::/g, 'std::');
  if (where.has(plain)) return where.get(plain);
  // A clone or a merged copy keeps its original's name before a suffix the optimiser adds.
  const base = plain.replace(/(\.\d+|_\d+)$/, '');
  // The link's own: constructors' call, table and exception trampolines, the waits' runtime.
  if (/^(__wasm_|dynCall_|legalstub\$|asyncify_)/.test(name)) return '(made by the link)';
  return where.get(base) ?? '(not found)';
};
const functions = bodies.map((body) => ({...body, name: names.get(body.index) ?? `#${body.index}`,
  file: fileOf(names.get(body.index))})).sort((a, b) => b.size - a.size);
const byFile = new Map();
for (const fn of functions) {
  const entry = byFile.get(fn.file) ?? {size: 0, count: 0};
  entry.size += fn.size;
  entry.count += 1;
  byFile.set(fn.file, entry);
}
const files = [...byFile].sort((a, b) => b[1].size - a[1].size);
const code = functions.reduce((sum, fn) => sum + fn.size, 0);
// The names are all the profile adds: its other sections are the shipped program's, or the
// profile says by how much they are not.
const withoutNames = (list) => list.filter(({name}) => !name.startsWith('custom'))
    .reduce((sum, {size}) => sum + size, 0);
const drift = withoutNames(parseWasm(shipped).sections) - withoutNames(sections);
const driftNote = drift ? `; the named link's sections differ from knobel.wasm's by ${drift} bytes` : '';
const kb = (size) => `${(size / 1000).toFixed(1)} KB`;

if (asRow) {
  const largest = files.slice(0, 5).map(([file, {size}]) => `${file} ${kb(size)}`).join(', ');
  console.log(['browser: knobel.wasm\'s code by source file', kb(code), '—', '—', '—', '—',
    `of ${kb(shipped.length)}; largest ${largest}${driftNote}; node bench/wasm_size.mjs for the ` +
    'whole profile']
      .join('\t'));
} else {
  console.log(`knobel.wasm: ${shipped.length} bytes, ${zlib.gzipSync(shipped, {level: 9}).length} ` +
      `gzipped; named in ${profiled}: ${functions.length} functions, code ${code} bytes` +
      driftNote);
  console.log('\nsections:');
  for (const {name, size} of sections) console.log(`${String(size).padStart(9)}  ${name}`);
  console.log(`\ncode by source file (bytes, functions):`);
  for (const [file, {size, count}] of files) {
    console.log(`${String(size).padStart(9)} ${String(count).padStart(4)}  ${file}`);
  }
  console.log(`\nthe ${kTop} largest functions (bytes, source file, name):`);
  for (const fn of functions.slice(0, kTop)) {
    console.log(`${String(fn.size).padStart(9)}  ${fn.file}  ${fn.name}`);
  }
}
