// Where the board's pieces lie: the left panel's rows and the eleven guess rows.
#pragma once

namespace rounds {

inline constexpr int kFields = 5;
inline constexpr int kRows = 11;

// The left panel: buttons, then the entry, solution and palette rows, whose five fields lie
// one above the other.
inline constexpr int kButtonX = 35;
inline constexpr int kEscapeButtonY = 18;
inline constexpr int kSolutionButtonY = 55;
inline constexpr int kEntryRowY = 300;
inline constexpr int kSolutionRowY = 340;
inline constexpr int kPaletteRowY = 410;
// The text cell where the guess entry's prompt begins.
inline constexpr int kPromptRow = 25, kPromptColumn = 5;
constexpr int LeftFieldX(int field) {
  return 35 + 40 * (field - 1);
}

// The right panel: guess row n with its score button beside it.
constexpr int GuessRowY(int row) {
  return 18 + 40 * (row - 1);
}
constexpr int GuessFieldX(int field) {
  return 422 + 40 * (field - 1);
}
inline constexpr int kScoreButtonX = 276;
// The text row holding the guess row's vertical middle, so the counts stand inside the button.
constexpr int ScoreTextRow(int row) {
  return (GuessRowY(row) + 16) / 16 + 1;
}

}  // namespace rounds
