// The page's texts script as the build sends it: the texts that the page's scripts mark, with
// their translations from the build's table of every text (services/texts.json), put into it.
// Usage: NODE_PATH=/usr/share/nodejs node page_texts.mjs TEXTS.json TEXTS_SCRIPT OUT SCRIPT...
import fs from 'node:fs';
import {createRequire} from 'node:module';

const acorn = createRequire(import.meta.url)('acorn');
const [tableFile, textsScript, output, ...scripts] = process.argv.slice(2);
const {languages, texts} = JSON.parse(fs.readFileSync(tableFile, 'utf8'));

// Tr(german, …) and TrIn(context, german, …) with literal strings, as xgettext reads them.
const marked = new Set();
for (const script of scripts) {
  const tokens = [];
  acorn.parse(fs.readFileSync(script, 'utf8'), {ecmaVersion: 'latest', onToken: tokens});
  tokens.forEach((token, i) => {
    const [open, first, comma, second] = tokens.slice(i + 1, i + 5);
    if (token.type !== acorn.tokTypes.name || open?.type !== acorn.tokTypes.parenL ||
        first.type !== acorn.tokTypes.string) {
      return;
    }
    if (token.value === 'Tr') marked.add(JSON.stringify(['', first.value]));
    if (token.value === 'TrIn' && comma.type === acorn.tokTypes.comma &&
        second.type === acorn.tokTypes.string) {
      marked.add(JSON.stringify([first.value, second.value]));
    }
  });
}

// Each text without its German again, which the key holds.
const page = texts.filter(([context, german]) => marked.has(JSON.stringify([context, german])))
    .map(([context, german, , ...translations]) => [context, german, ...translations]);
const missing = marked.size - page.length;
if (missing > 0) {
  console.error(`page_texts: ${missing} texts the page marks are not in ${tableFile}: ` +
      'run scripts/update-pot');
  process.exit(1);
}
const placeholder = "table: {languages: ['de'], texts: []},";
const source = fs.readFileSync(textsScript, 'utf8');
if (!source.includes(placeholder)) {
  console.error(`page_texts: ${textsScript} has no "${placeholder}"`);
  process.exit(1);
}
fs.writeFileSync(output,
    source.replace(placeholder, `table: ${JSON.stringify({languages, texts: page})},`));
