// The hidden code of five game colours, made afresh for each round on one of the two levels.
#include "round/secret_code.h"

#include <algorithm>

#include "round/board.h"
#include "round/round_report.h"
#include "services/screen.h"
#include "services/sound.h"
#include "services/time.h"

namespace rounds {

namespace {
using namespace services;

int DrawColour() {
  return int(Floor(5 * Random() + 1));
}

// The chosen code stands in for the draw alone: the tone, the seeding and the board are as ever.
// Whether it did.
bool DrawOrTakeChosen(Level level, void (*draw)(Code&)) {
  if (!NextChosenCode) {
    draw(SecretCode);
    return false;
  }
  SecretCode = level == Level::Easy ? NextChosenCode->easy : NextChosenCode->hard;
  NextChosenCode.reset();
  return true;
}

// The level's tone, the seeding, the code and the board.
[[noreturn]] void MakeCode(Level level, int frequency, double ticks, void (*draw)(Code&)) {
  PlayTone(frequency, ticks);
  Randomize(TimeOfDay());
  NoteCodeMade(level, DrawOrTakeChosen(level, draw));
  ClearScreen();
  BoardSetUp();
}
}  // namespace

void ChooseNextCode(const ChosenCode& chosen) {
  NextChosenCode = chosen;
}

void DrawHardCode(Code& code) {
  for (int& position : code) position = DrawColour();
}

// Only the position being drawn is drawn again, until it differs from all before it.
void DrawEasyCode(Code& code) {
  for (auto position = code.begin(); position != code.end(); ++position) {
    do {
      *position = DrawColour();
    } while (std::find(code.begin(), position, *position) != position);
  }
}

void MakeHardCode() {
  MakeCode(Level::Hard, 300, 4, DrawHardCode);
}

void MakeEasyCode() {
  MakeCode(Level::Easy, 100, 2, DrawEasyCode);
}

}  // namespace rounds
