// The German line of the error report.
#include "platform/shared/error_report.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(ErrorReport, NamesTheErrorAndThePlace) {
  EXPECT_EQ(ErrorReportLine(5, "round/board.cpp:42"),
            "Fehler 5 (unzulässiger Funktionsaufruf) in round/board.cpp:42");
  EXPECT_EQ(ErrorReportLine(7, "services/sound.cpp:3"), "Fehler 7 in services/sound.cpp:3");
}

}  // namespace
}  // namespace platform
