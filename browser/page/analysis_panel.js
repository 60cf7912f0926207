// The analysis panel: the last finished round row by row and the statistics per level, as
// tables; and the history of finished rounds, which the program keeps here.
'use strict';

Knobel.analysis = {
  dialog: document.getElementById('analysis'),

  // The program's history texts under their names; where the browser refuses storage, the
  // history holds for this visit only.
  kept: {},
  stored(name) {
    return this.kept[name] ?? Knobel.choices.get(name) ?? '';
  },
  store(name, text) {
    this.kept[name] = text;
    Knobel.choices.set(name, text);
    if (this.dialog.open) this.fill();
  },

  toggle() {
    if (this.dialog.open) this.hide();
    else this.show();
  },

  hide() {
    this.dialog.close();
    // Where the browser leaves the focus in the closed panel, the keys would still go there.
    if (this.dialog.contains(document.activeElement)) document.activeElement.blur();
    Knobel.call('knobel_hold_keys', false);
  },

  show() {
    if (!Knobel.running()) return;
    this.fill();
    Knobel.call('knobel_hold_keys', true);
    this.dialog.showModal();
  },

  fill() {
    const report = JSON.parse(Module.UTF8ToString(Knobel.call('knobel_analysis_json')));
    const texts = report.texts;
    const content = [];
    document.getElementById('analysis-title').textContent = texts.title;
    document.getElementById('analysis-close').textContent = texts.hide;
    if (!report.last) {
      content.push(paragraph(texts.noFinishedRound));
    } else {
      const last = report.last;
      const summary = paragraph(`${texts.lastRound} ${last.level}, ${last.outcome}, ${texts.code} `);
      summary.append(code(last.code));
      content.push(summary);
      if (last.easy) content.push(paragraph(texts.easyColourNote));
      content.push(table(texts.lastRound,
          [texts.row, texts.guess, texts.farbe, texts.pos, texts.possibleBefore,
            texts.possibleAfter, texts.wasPossible, texts.bestGuess, texts.bestWorst],
          last.rows.map((row, i) => [String(i + 1), code(row.guess), row.farbe, row.pos,
            row.before, row.after, row.wasPossible ? texts.yes : texts.no, code(row.best),
            row.worst])));
      content.push(paragraph(texts.possibleExplained), paragraph(texts.bestExplained));
      content.push(table(texts.statistics,
          [texts.level, texts.finished, texts.won, texts.lost, texts.revealed,
            texts.averageWonRows, texts.fewestWonRows],
          report.statistics.map((s) => [s.level, s.finished, s.won, s.lost, s.revealed,
            s.average ?? '-', s.fewest ?? '-'])));
      content.push(table(texts.winsInRow,
          [texts.level, ...Array.from({length: 11}, (_, i) => String(i + 1))],
          report.statistics.map((s) => [s.level, ...s.winsInRow])));
    }
    document.getElementById('analysis-content').replaceChildren(...content);
  },
};

function paragraph(text) {
  const p = document.createElement('p');
  p.textContent = text;
  return p;
}

// A code as its digits, each in its colour; read out as the digits.
function code(digits) {
  const span = document.createElement('span');
  span.className = 'code';
  for (const digit of digits) {
    const peg = document.createElement('span');
    peg.className = `peg peg-${digit}`;
    peg.textContent = digit;
    span.append(peg);
  }
  return span;
}

// A table with a caption, a head row and a row a line, each line's first cell heading it; in a
// box of its own that scrolls sideways where the screen is narrower.
function table(caption, heads, lines) {
  const element = document.createElement('table');
  element.createCaption().textContent = caption;
  const headRow = element.createTHead().insertRow();
  for (const head of heads) {
    const th = document.createElement('th');
    th.scope = 'col';
    th.textContent = head;
    headRow.append(th);
  }
  const body = element.createTBody();
  for (const line of lines) {
    const row = body.insertRow();
    line.forEach((value, i) => {
      const cell = document.createElement(i === 0 ? 'th' : 'td');
      if (i === 0) cell.scope = 'row';
      if (value instanceof Node) cell.append(value);
      else cell.textContent = String(value);
      row.append(cell);
    });
  }
  const box = document.createElement('div');
  box.className = 'table-box';
  box.append(element);
  return box;
}

// Escape closes the open panel, and goes no further: the game would have it once the panel is
// closed. The program drops the other game keys while the panel is open and leaves them to the
// browser (Tab moves through the panel); the page's own keys, Alt+A among them, still act.
Knobel.analysis.dialog.addEventListener('keydown', (event) => {
  if (event.key !== 'Escape' || !Knobel.analysis.dialog.open) return;
  event.stopPropagation();
  event.preventDefault();
  Knobel.analysis.hide();
});
// The browser's own way out of a modal dialog, should it take one.
Knobel.analysis.dialog.addEventListener('cancel', (event) => {
  event.preventDefault();
  Knobel.analysis.hide();
});
document.getElementById('analysis-close').addEventListener('click', () => Knobel.analysis.hide());
document.getElementById('analysis-button').addEventListener('click',
    () => Knobel.analysis.toggle());
