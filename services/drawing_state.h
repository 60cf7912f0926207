// The drawing language's start value, for a fresh run.
#pragma once

namespace services {

// The scale and turning angle start afresh with each run of the program.
void ResetDrawing();

}  // namespace services
