// The pieces every board picture is made of, the peg of each game colour, and the two frames.
#pragma once

#include <string_view>

#include "round/round_state.h"
#include "services/drawing.h"

namespace rounds {

// The pieces themselves (ButtonPiece … MagentaPeg) are program-wide variables of round_state.h.

// The left panel's frame, outer outline x 12…252, y 6…472.
inline constexpr std::string_view kLeftFrame =
    "bm12,6 c12 r240 c4 d466 l240 c12 u466 f1 c4 r238 d464 l238 u464"
    "f1 r236 d462 l236 u462 f1 r234 c12 d460 l234 c4 u460";
// The right panel's frame, outer outline x 264…626, y 6…472, with the divider at x 412…415.
inline constexpr std::string_view kRightFrame =
    "bm264,6 c12 r362 c4 d466 l362 c12 u466 f1 c4 r360 d464 l360 u464"
    "f1 r358 d462 l358 u462 f1 r356 c12 d460 l208 c4 u459 l1 d459 l1 u459"
    "l1 c12 d459 l145 c4 u460";

// The menu's own setting: ButtonPiece only.
void SetButtonPiece();
// The board's setting: ButtonPiece, SquarePiece, PressedButtonPiece, then the pegs.
void SetPieces();

// Moves the pen to (x, y) without drawing and runs the piece from there: its top-left corner.
void DrawPiece(const services::DrawingVariable& piece, int x, int y);
// The peg of a stored game colour; tested in the order 1, 2, 4, 5, so every other value,
// 3 included, falls through to YellowPeg.
void DrawPeg(int value, int x, int y);

}  // namespace rounds
