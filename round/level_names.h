// The levels' names, as the menu's buttons, the analysis and the statistics show them.
#pragma once

#include <cstddef>

#include "round/played_round.h"
#include "services/text.h"

namespace rounds {

inline constexpr services::Text kLevelNames[] = {
    // place: the menu's button, row 23, column 39 after "<F2>  ", 8 cells; the analysis' tables
    services::Tr("LEICHT"),
    // place: the menu's button, row 26, column 39 after "<F3>  ", 8 cells; the analysis' tables
    services::Tr("SCHWER"),
};

inline services::Text LevelName(Level level) {
  return kLevelNames[std::size_t(level)];
}

}  // namespace rounds
