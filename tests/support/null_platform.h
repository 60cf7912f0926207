// A platform that shows nothing, hears nothing and whose clock jumps to whatever it is asked to
// wait for: enough for unit tests of the services.
#pragma once

#include <string>
#include <string_view>

#include "platform/platform.h"

namespace test_support {

class NullPlatform : public platform::Platform {
 public:
  explicit NullPlatform(platform::Cycles start = 0) : now_(start) {}

  void Connect(platform::InputSink&) override {}
  platform::Cycles Now() override { return now_; }
  void WaitForEvent(platform::Cycles deadline) override {
    if (deadline != platform::kNoDeadline && deadline > now_) now_ = deadline;
  }
  void PumpEvents() override {}
  bool IsVgaDisplay() override { return true; }
  void ShowDisplay(const platform::Display&) override {}
  void PlayTone(const platform::Tone&) override {}
  void StopTones(platform::Cycles) override {}
  platform::MouseState Mouse() override { return {}; }
  void SetPointerVisible(bool) override {}
  void ConfinePointer(platform::PointerBounds) override {}
  void ErrorReported(int number, std::string_view place) override {
    errorNumber = number;
    errorPlace = place;
  }

  int errorNumber = 0;  // 0 until an error is reported
  std::string errorPlace;

 private:
  platform::Cycles now_ = 0;
};

}  // namespace test_support
