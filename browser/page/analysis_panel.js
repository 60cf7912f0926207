// The analysis panel: the last finished round row by row and the statistics per level, as
// tables; and the history of finished rounds (history_storage.js) saved as a file and merged
// back, in the desktop's format.
'use strict';

// More than a history of the page's size can be, by far: a file chosen by mistake.
const kLargestHistoryFile = 8 * 1024 * 1024;

Knobel.analysis = {
  dialog: document.getElementById('analysis'),

  notice: document.getElementById('history-notice'),

  // The history as a file of history lines, one a round, as the desktop keeps its own.
  save() {
    const text = Knobel.history.stored('history');
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([text], {type: 'text/plain'}));
    const today = new Date();
    const day = (n) => String(n).padStart(2, '0');
    link.download = `bunter-knobel-history-${today.getFullYear()}-${day(today.getMonth() + 1)}-` +
        `${day(today.getDate())}.txt`;
    link.click();
    // Some browsers read the file after the click has returned.
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
    const rounds = text.split('\n').filter((line) => line).length;
    // place: the page's, the analysis panel's notice after Sichern; %s the rounds saved, "3 Runden"
    this.notice.textContent = Texts.filled(TrIn('page', '%s gesichert.'),
        // place: the page's, in the notice after Sichern: "1 Runde"
        count(rounds, TrIn('page', 'Runde'),
            // place: the page's, in the notice after Sichern: "2 Runden"
            TrIn('page', 'Runden')));
  },

  // Merges a saved history into the page's, the rounds it already has dropped.
  async load(file) {
    if (file.size > kLargestHistoryFile) {
      const tooLarge =
          // place: the page's, the analysis panel's notice when a file to load is too large; %s
          // its name
          TrIn('page', '%s ist zu groß für einen Verlauf.');
      this.notice.textContent = Texts.filled(tooLarge, file.name);
      return;
    }
    let text;
    try {
      text = await file.text();
    } catch {
      // place: the page's, the analysis panel's notice when a file to load cannot be read; %s its
      // name
      this.notice.textContent = Texts.filled(TrIn('page', '%s lässt sich nicht lesen.'), file.name);
      return;
    }
    const merge = JSON.parse(Module.UTF8ToString(Knobel.call('knobel_merge_history', text)));
    // place: the page's, the analysis panel's notice after Laden; the first %s the new rounds
    // ("2 neue Runden"), the second the number of rounds it had already
    let notice = Texts.filled(TrIn('page', 'Geladen: %s, %s schon vorhanden'),
        // place: the page's, in the notice after Laden: "1 neue Runde"
        count(merge.added, TrIn('page', 'neue Runde'),
            // place: the page's, in the notice after Laden: "2 neue Runden"
            TrIn('page', 'neue Runden')), merge.duplicates);
    if (merge.refused > 0) {
      // place: the page's, in the notice after Laden, where lines were refused: ", %s abgelehnt"
      notice += Texts.filled(TrIn('page', ', %s abgelehnt'),
          // place: the page's, in the notice after Laden: "1 unlesbare Zeile"
          count(merge.refused, TrIn('page', 'unlesbare Zeile'),
              // place: the page's, in the notice after Laden: "2 unlesbare Zeilen"
              TrIn('page', 'unlesbare Zeilen')));
    }
    notice += '.';
    if (Knobel.history.forThisVisitOnly()) {
      notice += ' ' +
          // place: the page's, after the notice of Laden where the browser stores nothing
          TrIn('page', 'Der Browser speichert den Verlauf nicht: er gilt nur, bis die Seite geschlossen wird.');
    }
    this.notice.textContent = notice;
    this.fill();
  },

  // What the last round's share gives: its text, and the page's own address with its code.
  shared: null,
  shareNotice: document.getElementById('share-notice'),
  shareBox: document.getElementById('share-text'),

  // Shares the last round where the device offers it, else copies it to the clipboard, else
  // shows it marked in a box to copy by hand. A share the player cancels needs no word.
  async share() {
    if (!this.shared) return;
    const {text, url} = this.shared;
    this.shareNotice.textContent = '';
    this.shareBox.hidden = true;
    if (navigator.share) {
      try {
        await navigator.share({title: 'BUNTER KNOBEL', text, url});
        return;
      } catch (error) {
        if (error.name === 'AbortError') return;
      }
    }
    const whole = `${text}\n${url}\n`;
    try {
      await navigator.clipboard.writeText(whole);
      this.shareNotice.textContent =
          // place: the page's, the analysis panel's notice after Teilen copied the result
          TrIn('page', 'Kopiert: das Ergebnis und der Link zum selben Code.');
      return;
    } catch {
      // No clipboard, or none for this page: the box below.
    }
    this.shareBox.value = whole;
    this.shareBox.hidden = false;
    this.shareBox.focus();
    this.shareBox.select();
    // place: the page's, the analysis panel's notice over the box of the result to copy by hand
    this.shareNotice.textContent = TrIn('page', 'Zum Kopieren markiert:');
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
    this.notice.textContent = '';
    this.shareNotice.textContent = '';
    this.shareBox.hidden = true;
    this.fill();
    Knobel.call('knobel_hold_keys', true);
    this.dialog.showModal();
  },

  fill() {
    const report = JSON.parse(Module.UTF8ToString(Knobel.call('knobel_analysis_json')));
    const texts = report.texts;
    const content = [];
    this.shared = report.last ? {
      text: report.last.share.trimEnd(),
      url: `${location.origin}${location.pathname}?code=${report.last.number}`,
    } : null;
    document.getElementById('share').disabled = !this.shared;
    document.getElementById('analysis-title').textContent = texts.title;
    document.getElementById('analysis-close').textContent = texts.hide;
    if (!report.last) {
      content.push(paragraph(texts.noFinishedRound));
    } else {
      const last = report.last;
      const summary = paragraph(`${texts.lastRound} ${last.level}, ${last.ending}, ${texts.code} `);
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
      const shared = document.createElement('pre');
      shared.id = 'shared';
      shared.textContent = last.share;
      content.push(shared);
      if (report.daysInARow !== null) {
        content.push(paragraph(`${texts.dailyCode}: ${report.daysInARow} ${texts.daysInARow}`));
      }
    }
    document.getElementById('analysis-content').replaceChildren(...content);
    document.getElementById('history-save').disabled = Knobel.history.stored('history') === '';
  },
};

// "1 Runde", "2 Runden".
function count(n, one, many) {
  return `${n} ${n === 1 ? one : many}`;
}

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
document.getElementById('share').addEventListener('click', () => Knobel.analysis.share());
document.getElementById('history-save').addEventListener('click', () => Knobel.analysis.save());
const historyFile = document.getElementById('history-file');
document.getElementById('history-load').addEventListener('click', () => historyFile.click());
historyFile.addEventListener('change', () => {
  if (historyFile.files.length > 0) Knobel.analysis.load(historyFile.files[0]);
  historyFile.value = '';  // the same file chosen again is a change again
});
// The rounds of this tab and of another show in an open panel at once.
Knobel.history.changed = () => {
  if (Knobel.analysis.dialog.open) Knobel.analysis.fill();
};
document.getElementById('analysis-button').addEventListener('click',
    () => Knobel.analysis.toggle());
