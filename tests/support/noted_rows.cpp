// The runner's logs as a recording noted them in its comments, for comparing with a replay's.
#include "tests/support/noted_rows.h"

#include <sstream>

#include "platform/sim/log_rows.h"

namespace test_support {
namespace {
std::string NotedRows(std::string_view recording, std::string_view header,
                      std::string_view prefix) {
  std::string rows = std::string(header) + "\n";
  std::istringstream lines{std::string(recording)};
  for (std::string line; std::getline(lines, line);)
    if (line.starts_with(prefix) && !line.starts_with("# tone stop"))
      rows += line.substr(prefix.size()) + "\n";
  return rows;
}
}  // namespace

std::string NotedEvents(std::string_view recording) {
  return NotedRows(recording, platform::sim::kEventsHeader, "# event ");
}

std::string NotedTones(std::string_view recording) {
  return NotedRows(recording, platform::sim::kTonesHeader, "# tone ");
}

}  // namespace test_support
