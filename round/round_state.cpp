// The round's program-wide variables, all in one place with their one reset: the codes, the
// row counter, the field keys, the two counts, the pieces and the round being played.
#include "round/round_state.h"

#include <string>

namespace rounds {

Code SecretCode{};
Code WorkingCode{};
std::optional<ChosenCode> NextChosenCode;
int RowCounter = 0;
std::array<services::KeyString, 5> FieldKeys;
int ColourCount = 0;
int PositionCount = 0;
services::DrawingVariable ButtonPiece;
services::DrawingVariable PressedButtonPiece;
services::DrawingVariable SquarePiece;
services::DrawingVariable BluePeg;
services::DrawingVariable GreenPeg;
services::DrawingVariable YellowPeg;
services::DrawingVariable RedPeg;
services::DrawingVariable MagentaPeg;
bool RoundUnderWay = false;
PlayedRound RoundPlayed{};
RoundReport FinishedRoundReport;

void ResetRoundState() {
  SecretCode.fill(0);
  WorkingCode.fill(0);
  NextChosenCode.reset();
  RowCounter = 0;
  FieldKeys.fill({});
  ColourCount = PositionCount = 0;
  for (services::DrawingVariable* piece : {&ButtonPiece, &PressedButtonPiece, &SquarePiece,
                                           &BluePeg, &GreenPeg, &YellowPeg, &RedPeg, &MagentaPeg})
    *piece = std::string();
  RoundUnderWay = false;
  RoundPlayed = {};
  FinishedRoundReport = {};
}

}  // namespace rounds
