// The page's texts as the build sends them: into texts.js the texts that the page's scripts mark,
// with their translations from the build's table of every text (services/texts.json); into
// index.html's noscript line, which no choice can reach, every language's.
// Usage: NODE_PATH=/usr/share/nodejs node page_texts.mjs TEXTS.json PAGE_DIR OUT_DIR SCRIPT...
// (PAGE_DIR holds texts.js and index.html; OUT_DIR gets them as the build sends them)
import fs from 'node:fs';
import {createRequire} from 'node:module';
import path from 'node:path';

const acorn = createRequire(import.meta.url)('acorn');
const [tableFile, pageDir, outDir, ...scripts] = process.argv.slice(2);
const textsScript = path.join(pageDir, 'texts.js');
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
fs.writeFileSync(path.join(outDir, 'texts.js'),
    source.replace(placeholder, `table: ${JSON.stringify({languages, texts: page})},`));

// The German line, then each language's own, as paragraphs in their languages.
const html = (text) => text.replace(/&/g, '&amp;').replace(/</g, '&lt;');
const index = fs.readFileSync(path.join(pageDir, 'index.html'), 'utf8');
const noScript = /<noscript>([^<]*)<\/noscript>/;
const german = index.match(noScript)?.[1];
const line = page.find(([context, text]) => context === 'page' && text === german);
if (!line) {
  console.error(`page_texts: index.html's noscript line is none of the texts the page marks`);
  process.exit(1);
}
const lines = [`<p>${html(german)}</p>`, ...languages.slice(1)
    .map((code, i) => [code, line[i + 2]]).filter(([, text]) => text !== german)
    .map(([code, text]) => `<p lang="${code}">${html(text)}</p>`)];
fs.writeFileSync(path.join(outDir, 'index.html'),
    index.replace(noScript, `<noscript>${lines.join('')}</noscript>`));
