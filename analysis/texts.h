// The texts of the analysis and the statistics, in one table so that a translation can follow.
#pragma once

#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "analysis/analysis.h"

namespace analysis {

// UTF-8. Short and neutral: they tell what happened, never how lucky or skilled it was.
struct Texts {
  std::string_view title;
  std::string_view noFinishedRound;
  std::string_view lastRound;               // followed by the level and the ending
  std::array<std::string_view, 2> levels;   // by Level
  std::array<std::string_view, 3> endings;  // by Ending
  std::string_view code;
  std::string_view easyColourNote;  // shown once on LEICHT
  // The table of rows: its column heads, then what the counts mean.
  std::string_view row, guess, farbe, pos, possibleBefore, possibleAfter, wasPossible, bestGuess,
      bestWorst;
  std::string_view yes, no;
  std::string_view possibleExplained;
  std::string_view bestExplained;
  // The statistics: a heading, then the head of each column.
  std::string_view statistics;
  std::string_view level, finished, won, lost, revealed, averageWonRows, fewestWonRows, winsInRow;
  std::string_view hide;
  // The shared text of a round: its first words, a loss's score, the word before its number.
  std::string_view shareTitle, lostScore, codeNumber;
  // On the desktop's view: before the shared text's first line, and the head of its marks.
  std::string_view shareKey, marks;
  // A code number that is none: before the text given, then the range of numbers around "bis".
  std::string_view unknownCodeNumber, codeNumberRange, codeNumberTo;
  // The code of the day, what the page's button for it does, and the days it was played in a row.
  std::string_view dailyCode, dailyNext, daysInARow;
};

inline constexpr Texts kTexts{
    .title = "AUSWERTUNG",
    .noFinishedRound = "Noch keine Runde beendet.",
    .lastRound = "Letzte Runde:",
    .levels = {"LEICHT", "SCHWER"},
    .endings = {"gewonnen", "verloren", "aufgedeckt"},
    .code = "Code",
    .easyColourNote =
        "Auf LEICHT sagt \"Farbe\" nichts über den Code: jede Farbe kommt genau "
        "einmal vor.",
    .row = "Reihe",
    .guess = "Versuch",
    .farbe = "Farbe",
    .pos = "Pos",
    .possibleBefore = "vorher",
    .possibleAfter = "nachher",
    .wasPossible = "möglich",
    .bestGuess = "Vorschlag",
    .bestWorst = "höchstens",
    .yes = "ja",
    .no = "nein",
    .possibleExplained = "vorher, nachher: Codes, die noch möglich waren",
    .bestExplained = "Vorschlag: lässt höchstens so viele Codes übrig",
    .statistics = "STATISTIK",
    .level = "Stufe",
    .finished = "Runden",
    .won = "gewonnen",
    .lost = "verloren",
    .revealed = "aufgedeckt",
    .averageWonRows = "Reihen im Schnitt",
    .fewestWonRows = "wenigste Reihen",
    .winsInRow = "Siege in Reihe",
    .hide = "ALT+A oder ESC: zurück",
    .shareTitle = "BUNTER KNOBEL",
    .lostScore = "X",
    .codeNumber = "Nr.",
    .shareKey = "Teilen (ALT+T kopiert):",
    .marks = "Teilen",
    .unknownCodeNumber = "Keine Code-Nummer:",
    .codeNumberRange = "Eine Code-Nummer ist eine Zahl von",
    .codeNumberTo = "bis",
    .dailyCode = "Code des Tages",
    .dailyNext = "Die nächste Runde (F2 oder F3) spielt ihn.",
    .daysInARow = "Tage in Folge",
};

// An average as it is written here: one decimal, after a comma ("4,5").
inline std::string DecimalText(double value) {
  std::string text = std::to_string(std::lround(value * 10));
  if (text.size() < 2) text.insert(0, "0");
  return text.insert(text.size() - 1, ",");
}

inline std::string_view LevelText(Level level) {
  return kTexts.levels[std::size_t(level)];
}

inline std::string_view EndingText(Ending ending) {
  return kTexts.endings[std::size_t(ending)];
}

}  // namespace analysis
