// The one German line that reports a programming error on the terminal.
#include "platform/shared/error_report.h"

namespace platform {

namespace {
constexpr int kIllegalFunctionCall = 5;
}  // namespace

std::string ErrorReportLine(int number, std::string_view place) {
  std::string line = "Fehler " + std::to_string(number);
  if (number == kIllegalFunctionCall) line += " (unzulässiger Funktionsaufruf)";
  line += " in ";
  line += place;
  return line;
}

}  // namespace platform
