// The services' program-wide state in one place: a fresh run gives all of it its start value.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/vga.h"
#include "services/input_state.h"
#include "services/screen_state.h"

namespace services {

struct ServicesState {
  ScreenState screen;
  Keyboard keyboard;
  std::vector<platform::Cycles> toneEnds;       // when each unfinished tone ends, in order
  std::optional<platform::Cycles> silentSince;  // when the tones fell silent; none yet: nothing
  int drawingScale = 4;                         // quarters of a pixel per unit
  int drawingTurnDegrees = 0;                   // counter-clockwise on the screen
  std::uint64_t randomState = 0;                // as seeded with 0
};

// Each service names its own part of it.
inline ServicesState servicesState;

}  // namespace services
