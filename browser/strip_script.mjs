// A page script as the page sends it: without comments and indentation. Tokens stay as they are
// and a line break stays wherever one separated two tokens, so the automatic semicolons and every
// literal, regular expression and template mean what they did.
// Usage: NODE_PATH=/usr/share/nodejs node strip_script.mjs IN OUT
import fs from 'node:fs';
import {createRequire} from 'node:module';

const acorn = createRequire(import.meta.url)('acorn');
const [input, output] = process.argv.slice(2);
const source = fs.readFileSync(input, 'utf8');
const tokensOf = (script) => {
  const tokens = [];
  acorn.parse(script, {ecmaVersion: 'latest', sourceType: 'script', onToken: tokens});
  return tokens;
};
const tokens = tokensOf(source);

// Two tokens written together that would read as one, or as a comment: a space keeps them apart.
const joins = (before, after, beforeIsNumber) =>
  (/[\w$\\]$/.test(before) && /^[\w$\\]/.test(after)) ||
  (/\+$/.test(before) && /^\+/.test(after)) || (/-$/.test(before) && /^-/.test(after)) ||
  (/\/$/.test(before) && /^[/*]/.test(after)) || (beforeIsNumber && after.startsWith('.'));

let text = '';
let previous = null;
for (const token of tokens) {
  if (token.type === acorn.tokTypes.eof) break;
  const written = source.slice(token.start, token.end);
  if (previous) {
    const gap = source.slice(previous.end, token.start);
    const before = source.slice(previous.start, previous.end);
    if (/[\n\r\u2028\u2029]/.test(gap)) text += '\n';
    else if (gap && joins(before, written, previous.type === acorn.tokTypes.num)) text += ' ';
  }
  text += written;
  previous = token;
}
// The stripped script must read as the same tokens, or it is not written.
const shape = (list) => list.map((token) => `${token.type.label} ${token.value}`).join('\n');
if (shape(tokensOf(text)) !== shape(tokens)) {
  console.error(`strip_script: ${input} would read differently without its spacing`);
  process.exit(1);
}
fs.writeFileSync(output, `${text}\n`);
