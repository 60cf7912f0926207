// The hidden code of five game colours, made afresh for each round on one of the two levels.
#include "round/secret_code.h"

#include <algorithm>

#include "round/board.h"
#include "services/screen.h"
#include "services/sound.h"
#include "services/time.h"

namespace rounds {

Code SecretCode{};
Code WorkingCode{};

namespace {
using namespace services;

int DrawColour() { return int(Floor(5 * Random() + 1)); }
}  // namespace

void MakeHardCode() {
  PlayTone(300, 4);
  Randomize(TimeOfDay());
  for (int& position : SecretCode) position = DrawColour();
  ClearScreen();
  BoardSetUp();
}

void MakeEasyCode() {
  PlayTone(100, 2);
  Randomize(TimeOfDay());
  // Only the position being drawn is drawn again; the code is overwritten in place, so a
  // reveal in between shows the new positions beside the old ones.
  for (auto position = SecretCode.begin(); position != SecretCode.end(); ++position) {
    do {
      *position = DrawColour();
    } while (std::find(SecretCode.begin(), position, *position) != position);
  }
  ClearScreen();
  BoardSetUp();
}

void ResetSecretCode() {
  SecretCode.fill(0);
  WorkingCode.fill(0);
}

}  // namespace rounds
