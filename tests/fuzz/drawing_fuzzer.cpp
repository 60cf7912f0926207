// Fuzzes the drawing language: whatever the bytes, a run draws or ends in the error report, and
// never crashes, hangs or touches memory it should not.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "services/drawing.h"
#include "services/screen.h"
#include "services/system.h"
#include "shell/fresh_run.h"
#include "tests/support/null_platform.h"

namespace {
test_support::NullPlatform nullPlatform;
services::DrawingVariable first, second;

// Byte 1 stands for X with the reference of `first`, byte 2 for that of `second`, so that the
// input can run, nest and self-reference variables. In a variable only the first such byte
// counts, which keeps nesting a chain (at most 32 deep) rather than a tree of exponential size.
std::string Expanded(std::string_view text, bool everyReference) {
  std::string out;
  bool referenced = false;
  for (const char byte : text) {
    if ((byte == 1 || byte == 2) && (everyReference || !referenced)) {
      out += "x" + services::DrawingRef(byte == 1 ? first : second);
      referenced = true;
    } else {
      out += byte;
    }
  }
  return out;
}

// The input is the string to run, then, after a 0 byte each, the contents of the variables.
std::string_view NextPart(std::string_view& input) {
  const std::size_t end = input.find('\0');
  const std::string_view part = input.substr(0, end);
  input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
  return part;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::string commands = Expanded(NextPart(input), true);
  first = Expanded(NextPart(input), false);
  second = Expanded(NextPart(input), false);

  const shell::FreshRun run(nullPlatform);
  services::SetScreenMode(services::kGraphicsMode);
  try {
    services::RunDrawing(commands);
  } catch (const services::ProgramEnd&) {
    // A malformed string ends the program with the error report: an expected outcome.
  }
  return 0;
}
