// The C library's time zone set for a test, and the one before it set back after it, so that a
// failed assertion leaves the next test the zone it had.
#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace test_support {

class TimeZone {
 public:
  explicit TimeZone(const char* tz) {
    if (const char* before = std::getenv("TZ")) before_ = before;
    ::setenv("TZ", tz, 1);
    ::tzset();
  }
  TimeZone(const TimeZone&) = delete;
  TimeZone& operator=(const TimeZone&) = delete;
  ~TimeZone() {
    if (before_) {
      ::setenv("TZ", before_->c_str(), 1);
    } else {
      ::unsetenv("TZ");
    }
    ::tzset();
  }

 private:
  std::optional<std::string> before_;
};

}  // namespace test_support
