// A script as the page sends it, minified: compressed, its comments gone and its local names
// shortened. Names at a script's top level and every property keep theirs: the page's scripts,
// index.html, the program's runtime and its libraries reach one another through them (Knobel,
// Module, Texts, TrIn, kParams, the runtime's exports), and the tests through Knobel's parts.
// A script that terser cannot read fails the build with its name and the place.
// Usage: NODE_PATH=/usr/share/nodejs node minify_script.mjs IN OUT (IN may be OUT)
import fs from 'node:fs';
import {createRequire} from 'node:module';

const {minify} = createRequire(import.meta.url)('terser');
const [input, output] = process.argv.slice(2);
try {
  const {code} = await minify({[input]: fs.readFileSync(input, 'utf8')},
      {format: {comments: false}});
  fs.writeFileSync(output, `${code}\n`);
} catch (error) {
  const place = error.line === undefined ? '' : `:${error.line}:${error.col}`;
  console.error(`minify_script: ${input}${place}: ${error.message}`);
  process.exit(1);
}
