// The runner's logs as a recording noted them in its comments, for comparing with a replay's.
#pragma once

#include <string>
#include <string_view>

namespace test_support {

// The runner's events.tsv and tones.tsv, header included, as `recording` noted them.
std::string NotedEvents(std::string_view recording);
std::string NotedTones(std::string_view recording);

}  // namespace test_support
