// The texts of the analysis and the statistics, in one table, each with its place.
#pragma once

#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "analysis/analysis.h"
#include "analysis/number_text.h"
#include "round/level_names.h"
#include "services/text.h"

namespace analysis {

// Read as UTF-8 in the chosen language. Short and neutral: they tell what happened, never how lucky
// or skilled it was.
struct Texts {
  services::Text title;
  services::Text noFinishedRound;
  services::Text lastRound;               // followed by the level and the ending
  std::array<services::Text, 3> endings;  // by Ending
  services::Text code;
  services::Text easyColourNote;  // shown once on LEICHT
  // The table of rows: its column heads, then what the counts mean.
  services::Text row, guess, farbe, pos, possibleBefore, possibleAfter, wasPossible, bestGuess,
      bestWorst;
  services::Text yes, no;
  services::Text possibleExplained;
  services::Text bestExplained;
  // The statistics: a heading, then the head of each column.
  services::Text statistics;
  services::Text level, finished, won, lost, revealed, averageWonRows, fewestWonRows, winsInRow;
  services::Text hide;
  // The shared text of a round: its first words, a loss's score, the word before its number.
  services::Text shareTitle, lostScore, codeNumber;
  // On the desktop's view: before the shared text's first line, and the head of its marks.
  services::Text shareKey, marks;
  // A code number that is none: before the text given, then the range of numbers around "bis".
  services::Text unknownCodeNumber, codeNumberRange, codeNumberTo;
  // The code of the day, what the page's button for it does, and the days it was played in a row.
  services::Text dailyCode, dailyNext, daysInARow;
  // Between an average's whole rows and its tenth.
  services::Text decimalSeparator;
};

inline constexpr Texts kTexts{
    // place: the analysis view's frame, centred at its top, 74 cells
    .title = services::Tr("AUSWERTUNG"),
    // place: the analysis view, row 2, column 3, 76 cells
    .noFinishedRound = services::Tr("Noch keine Runde beendet."),
    // place: the analysis view, row 2, column 3, before the level, the ending and the code, 30
    // cells
    .lastRound = services::Tr("Letzte Runde:"),
    .endings =
        {
            // place: the analysis view, row 2, after the level; the shared text, 17 cells
            services::Tr("gewonnen"),
            // place: the analysis view, row 2, after the level; the shared text, 17 cells
            services::Tr("verloren"),
            // place: the analysis view, row 2, after the level; the shared text, 17 cells
            services::Tr("aufgedeckt"),
        },
    // place: the analysis view, row 2, before the code's pegs, 10 cells
    .code = services::Tr("Code"),
    // place: the analysis view, from row 3, column 3, broken at blanks into lines of 76 cells
    .easyColourNote =
        services::Tr("Auf LEICHT sagt \"Farbe\" nichts über den Code: jede Farbe kommt genau "
                     "einmal vor."),
    // place: a head of the analysis view's table of rows, 9 cells
    .row = services::Tr("Reihe"),
    // place: a head of the analysis view's table of rows, 9 cells
    .guess = services::Tr("Versuch"),
    // place: a head of the analysis view's table of rows, 9 cells
    .farbe = services::Tr("Farbe"),
    // place: a head of the analysis view's table of rows, 9 cells
    .pos = services::Tr("Pos"),
    // place: a head of the analysis view's table of rows, 9 cells
    .possibleBefore = services::Tr("vorher"),
    // place: a head of the analysis view's table of rows, 9 cells
    .possibleAfter = services::Tr("nachher"),
    // place: a head of the analysis view's table of rows, 9 cells
    .wasPossible = services::Tr("möglich"),
    // place: a head of the analysis view's table of rows, 9 cells
    .bestGuess = services::Tr("Vorschlag"),
    // place: a head of the analysis view's table of rows, 9 cells
    .bestWorst = services::Tr("höchstens"),
    // place: a cell of the analysis view's table of rows, 9 cells
    .yes = services::Tr("ja"),
    // place: a cell of the analysis view's table of rows, 9 cells
    .no = services::Tr("nein"),
    // place: the analysis view, below the table of rows, column 3, 76 cells
    .possibleExplained = services::Tr("vorher, nachher: Codes, die noch möglich waren"),
    // place: the analysis view, below the table of rows, column 3, 76 cells
    .bestExplained = services::Tr("Vorschlag: lässt höchstens so viele Codes übrig"),
    // place: the analysis view, the heading of the statistics, column 3, 76 cells
    .statistics = services::Tr("STATISTIK"),
    // place: a head of the statistics' table, 17 cells
    .level = services::Tr("Stufe"),
    // place: a head of the statistics' table, 17 cells
    .finished = services::Tr("Runden"),
    // place: a head of the statistics' table, 17 cells
    .won = services::Tr("gewonnen"),
    // place: a head of the statistics' table, 17 cells
    .lost = services::Tr("verloren"),
    // place: a head of the statistics' table, 17 cells
    .revealed = services::Tr("aufgedeckt"),
    // place: a head of the statistics' table, 17 cells
    .averageWonRows = services::Tr("Reihen im Schnitt"),
    // place: a head of the statistics' table, 17 cells
    .fewestWonRows = services::Tr("wenigste Reihen"),
    // place: the analysis view, the heading of the wins in each row, column 3, 76 cells
    .winsInRow = services::Tr("Siege in Reihe"),
    // place: the analysis view's frame, centred at its bottom, 74 cells
    .hide = services::Tr("ALT+A oder ESC: zurück"),
    // place: the first words of the shared text of a round, 30 cells
    .shareTitle = services::Tr("BUNTER KNOBEL"),
    // place: the shared text's score of a lost round, before "/11", 2 cells
    .lostScore = services::Tr("X"),
    // place: the shared text, before the code's number, 10 cells
    .codeNumber = services::Tr("Nr."),
    // place: the analysis view, before the shared text's first line, column 3, 30 cells
    .shareKey = services::Tr("Teilen (ALT+T kopiert):"),
    // place: a head of the analysis view's table of rows, above the row's marks, 9 cells
    .marks = services::Tr("Teilen"),
    // place: the page's notice of a code number that is none, before the text given
    .unknownCodeNumber = services::Tr("Keine Code-Nummer:"),
    // place: the page's notice of a code number that is none, before the range
    .codeNumberRange = services::Tr("Eine Code-Nummer ist eine Zahl von"),
    // place: the page's notice of a code number that is none, between the range's ends
    .codeNumberTo = services::Tr("bis"),
    // place: the shared text and the statistics, naming the code of the day, 30 cells
    .dailyCode = services::Tr("Code des Tages"),
    // place: the page's notice of the code of the day
    .dailyNext = services::Tr("Die nächste Runde (F2 oder F3) spielt ihn."),
    // place: the statistics, before the days in a row with a code of the day, 30 cells
    .daysInARow = services::Tr("Tage in Folge"),
    // place: an average of rows in the statistics, between its whole rows and its tenth, 1 cell
    .decimalSeparator = services::TrIn("decimal separator", ","),
};

// An average as the language writes it: one decimal, after a comma in German ("4,5").
inline std::string DecimalText(double value) {
  std::string text;
  AppendNumber(text, std::lround(value * 10), 2);
  return text.insert(text.size() - 1, std::string_view(kTexts.decimalSeparator));
}

inline std::string_view LevelText(Level level) {
  return rounds::LevelName(level);
}

inline std::string_view EndingText(Ending ending) {
  return kTexts.endings[std::size_t(ending)];
}

}  // namespace analysis
