// The headless platform: virtual time that moves only while the program waits, scripted input,
// and records of the tones, the happenings and the pictures asked for.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/sim/script.h"

namespace platform::sim {

// Thrown out of a wait once the script is done and the program has nothing left to do but wait
// for input, or has run on for a day after the script's end: the run is over.
struct ScriptFinished {};

struct ToneRow {
  Cycles start;  // since the start tick of the run
  std::uint16_t divider;
  Cycles length;
};

struct EventRow {
  std::int64_t tick;  // whole ticks since the start tick of the run
  std::string event;
};

// A script of format 1 moves the clock only in waits, to the next action or the deadline. One of
// format 2 gives the game its recorded readings of the clock one by one, and each action at its
// look for input (a wait, a pump or a look at the mouse) after its readings; once they are all
// given, the clock moves in waits as in format 1.
class SimPlatform final : public Platform {
 public:
  // A language action calls `chooseLanguage` with its code, as the desktop's window key chooses.
  explicit SimPlatform(Script script, std::function<void(const std::string&)> chooseLanguage = {});

  void Connect(InputSink& sink) override { sink_ = &sink; }
  Cycles Now() override;
  void WaitForEvent(Cycles deadline) override;
  void PumpEvents() override;
  bool IsVgaDisplay() override { return script_.settings.display; }
  void ShowDisplay(const Display& display) override { display_ = &display; }
  void PlayTone(const Tone& tone) override;
  void StopTones(Cycles at) override;
  MouseState Mouse() override;
  void SetPointerVisible(bool visible) override;
  void ConfinePointer(PointerBounds bounds) override;
  void ModeSelected(int mode) override;
  void TextPrinted(int row, int column, std::string_view cp437) override;
  void ErrorReported(int number, std::string_view place) override;
  void Ended() override;

  // After the program has ended: the script's remaining snap and text commands record the
  // final picture and text screen; its input goes nowhere.
  void FinishScript();

  const std::vector<ToneRow>& Tones() const { return tones_; }
  const std::vector<EventRow>& Events() const { return events_; }
  // The pictures and text screens of the script's snap and text commands, by file name.
  const std::map<std::string, Display>& Snapshots() const { return snapshots_; }
  const std::map<std::string, std::string>& TextScreens() const { return textScreens_; }
  const Settings& ScriptSettings() const { return script_.settings; }
  // Where the run started: the start tick's first cycle.
  Cycles StartTickCycles() const { return startTick_ * kCyclesPerTick; }

 private:
  // Format 2: one more look for input; performs the actions due at it, and says whether any.
  bool Look();
  bool ByReadings() const { return script_.format >= 2; }
  void Perform(const Action& action);
  void Log(std::string event);
  void MovePointer(int x, int y);

  Script script_;
  std::function<void(const std::string&)> chooseLanguage_;
  InputSink* sink_ = nullptr;
  const Display* display_ = nullptr;
  Cycles start_, now_;
  std::int64_t startTick_;
  std::size_t next_ = 0;  // the next action to perform
  std::size_t readingsGiven_ = 0;
  int looks_ = 0;  // since the last reading given
  MouseState mouse_;
  PointerBounds bounds_{0, 0, kScreenWidth - 1, kScreenHeight - 1};
  bool pointerVisible_ = false;
  std::vector<ToneRow> tones_;
  std::vector<EventRow> events_;
  std::map<std::string, Display> snapshots_;
  std::map<std::string, std::string> textScreens_;
};

// The 80×25 text screen as UTF-8 lines without trailing blanks.
std::string TextScreenLines(const Display& display);

}  // namespace platform::sim
