// The whole run of the game: start-up, then the menu entered afresh after every ending.
#pragma once

#include <optional>

#include "platform/platform.h"
#include "round/played_round.h"
#include "round/round_report.h"

namespace shell {

// Runs the game on `platform` until it ends; returns the process's exit status. Each round
// finished in the run goes to `report`, if given; the first round's code is `chosen`'s, if given.
int RunProgram(platform::Platform& platform, rounds::RoundReport report = {},
               std::optional<rounds::ChosenCode> chosen = {});

}  // namespace shell
