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
  PlayTone(300, 4);
  Randomize(TimeOfDay());
  NoteCodeMade(Level::Hard, DrawOrTakeChosen(Level::Hard, DrawHardCode));
  ClearScreen();
  BoardSetUp();
}

void MakeEasyCode() {
  PlayTone(100, 2);
  Randomize(TimeOfDay());
  NoteCodeMade(Level::Easy, DrawOrTakeChosen(Level::Easy, DrawEasyCode));
  ClearScreen();
  BoardSetUp();
}

}  // namespace rounds
