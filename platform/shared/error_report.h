// The one German line that reports a programming error on the terminal.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// "Fehler 5 (unzulässiger Funktionsaufruf) in round/board.cpp:42", as UTF-8; a number without
// a known name is reported without one.
std::string ErrorReportLine(int number, std::string_view place);

}  // namespace platform
