// The tone schedule on the sample stream: pitch, exact lengths, gapless sequences, stopping,
// anchoring, and rendering while the program thread adds tones.
#include "platform/shared/tone_schedule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <thread>
#include <vector>

#include "platform/shared/square_wave.h"

namespace platform {
namespace {

constexpr std::int64_t kBlock = 512;
constexpr Cycles kTick = kCyclesPerTick;

// A stream rendered block by block, as the audio thread does. The first, silent block anchors
// it with the clock at kAnchor, which therefore falls on sample 2·kBlock (no lead).
class Stream {
 public:
  static constexpr Cycles kAnchor = 1000 * kTick;
  static constexpr std::int64_t kAnchorSample = 2 * kBlock;

  Stream() { RenderUpTo(kBlock); }

  // The sample on which a time falls, while the anchor holds.
  static std::int64_t SampleOf(Cycles cycles) {
    return kAnchorSample + (cycles - kAnchor) * kSampleRate / kCyclesPerSecond;
  }

  // Renders whole blocks until sample `end` is reached, the clock standing at `now`, or keeping
  // pace with the stream, as on a sound card.
  void RenderUpTo(std::int64_t end, std::optional<Cycles> now = {}) {
    std::vector<std::int16_t> block(kBlock);
    while (Size() < end) {
      const Cycles clock = now.value_or(kAnchor + (Size() + 2 * kBlock - kAnchorSample) *
                                                      kCyclesPerSecond / kSampleRate);
      schedule.Render(block, Size(), clock);
      samples.insert(samples.end(), block.begin(), block.end());
    }
  }

  std::int64_t Size() const { return std::int64_t(samples.size()); }

  // How many of the samples [first, end) are not silent.
  std::int64_t Sounding(std::int64_t first, std::int64_t end) const {
    return std::count_if(samples.begin() + first, samples.begin() + end,
                         [](std::int16_t s) { return s != 0; });
  }
  std::int64_t Sounding() const { return Sounding(0, Size()); }

  ToneSchedule schedule;
  std::vector<std::int16_t> samples;
};

constexpr Cycles kAnchor = Stream::kAnchor;
std::int64_t SampleOf(Cycles cycles) {
  return Stream::SampleOf(cycles);
}

TEST(ToneSchedule, SoundsAtTheToneClockDividedByTheDivider) {
  for (std::uint16_t divider : {5965, 1193, 596, 1492, 32248}) {
    SCOPED_TRACE(divider);
    Stream stream;
    stream.schedule.Add({kAnchor, divider, 2 * kCyclesPerSecond});
    stream.RenderUpTo(SampleOf(kAnchor + 2 * kCyclesPerSecond));
    std::vector<std::int64_t> rises;
    for (std::int64_t i = 1; i < stream.Size(); ++i)
      if (stream.samples[std::size_t(i - 1)] < 0 && stream.samples[std::size_t(i)] > 0)
        rises.push_back(i);
    ASSERT_GE(rises.size(), 2u);
    const double measured =
        double(rises.size() - 1) * double(kSampleRate) / double(rises.back() - rises.front());
    const double expected = double(kToneClockHz) / divider;
    EXPECT_NEAR(measured, expected, expected * 0.001);
  }
}

TEST(ToneSchedule, ToneLastsExactlyItsLengthWithSilenceAround) {
  struct Case {
    Cycles startAfterAnchor, length;
  };
  for (const Case c : {Case{0, 5 * kTick}, Case{777, kCyclesPerToneStep},
                       Case{3 * kTick + 5, 144 * kCyclesPerToneStep}, Case{kTick, 2 * kTick}}) {
    SCOPED_TRACE(c.startAfterAnchor);
    Stream stream;
    const Cycles start = kAnchor + c.startAfterAnchor;
    stream.schedule.Add({start, 5965, c.length});
    const std::int64_t first = SampleOf(start), end = SampleOf(start + c.length);
    stream.RenderUpTo(end + 4 * kBlock);
    EXPECT_EQ(stream.Sounding(first, end), end - first);
    EXPECT_EQ(stream.Sounding(), end - first);
  }
}

TEST(ToneSchedule, FiveTicksLast13182Samples) {
  Stream stream;
  stream.schedule.Add({kAnchor, 5965, 5 * kTick});
  stream.RenderUpTo(SampleOf(kAnchor + 6 * kTick));
  // 5 · 65536 / 1193180 s = 0.2746275 s, at 48,000 samples a second.
  EXPECT_EQ(stream.Sounding(), 13182);
}

// The lengths of the half-waves (runs of one sign) in samples [first, end).
std::vector<std::int64_t> HalfWaves(const std::vector<std::int16_t>& samples, std::int64_t first,
                                    std::int64_t end) {
  std::vector<std::int64_t> lengths;
  for (std::int64_t i = first; i < end; ++i) {
    if (i == first || (samples[std::size_t(i)] > 0) != (samples[std::size_t(i - 1)] > 0))
      lengths.push_back(0);
    ++lengths.back();
  }
  return lengths;
}

TEST(ToneSchedule, BackToBackTonesLeaveNoGapAndEachNewPitchStartsHigh) {
  Stream stream;
  Cycles at = kAnchor + 100;
  std::vector<Cycles> starts;
  for (std::uint16_t divider : {5965, 596, 1193, 32248}) {
    starts.push_back(at);
    stream.schedule.Add({at, divider, 5 * kTick});
    at += 5 * kTick;
  }
  stream.RenderUpTo(SampleOf(at) + 4 * kBlock);
  EXPECT_EQ(stream.Sounding(SampleOf(starts.front()), SampleOf(at)),
            SampleOf(at) - SampleOf(starts.front()));
  EXPECT_EQ(stream.Sounding(), SampleOf(at) - SampleOf(starts.front()));
  for (Cycles start : starts)
    EXPECT_EQ(stream.samples[std::size_t(SampleOf(start))], kToneAmplitude);
}

TEST(ToneSchedule, TonesOfOnePitchBackToBackSoundAsOneUnbrokenWave) {
  // Five hits of 2 ticks: 200 Hz has half-waves of 48000 · 5965 / 2 / 1193182 = 119.98 samples.
  Stream stream;
  const Cycles first = kAnchor + 100;
  for (int i = 0; i < 5; ++i) stream.schedule.Add({first + i * 2 * kTick, 5965, 2 * kTick});
  const Cycles end = first + 10 * kTick;
  stream.RenderUpTo(SampleOf(end) + 2 * kBlock);
  std::vector<std::int64_t> halves = HalfWaves(stream.samples, SampleOf(first), SampleOf(end));
  halves.pop_back();  // the last is cut off by the end
  ASSERT_GT(halves.size(), 200u);
  for (std::size_t i = 0; i < halves.size(); ++i)
    EXPECT_NEAR(halves[i], 120, 1) << "half-wave " << i;
  EXPECT_EQ(stream.Sounding(), SampleOf(end) - SampleOf(first));
}

TEST(SquareWave, ToneStartedBeforeTheRenderedRangeSoundsItsRestInPhase) {
  const SampledTone tone{100, 5000, 1193};
  std::vector<std::int16_t> whole(6000);
  RenderSquareWave(whole, 0, tone);
  constexpr std::int16_t kUntouched = 7;
  std::vector<std::int16_t> rest(3000, kUntouched);  // samples 2500…5499
  RenderSquareWave(rest, 2500, tone);
  EXPECT_TRUE(std::equal(rest.begin(), rest.begin() + 2500, whole.begin() + 2500));
  EXPECT_TRUE(
      std::all_of(rest.begin() + 2500, rest.end(), [](std::int16_t s) { return s == kUntouched; }));
}

TEST(ToneSchedule, StopCutsTheSoundingToneAndDropsTheLaterOnes) {
  Stream stream;
  stream.schedule.Add({kAnchor, 5965, 2 * kTick});
  stream.schedule.Add({kAnchor + 2 * kTick, 596, 2 * kTick});
  stream.schedule.Add({kAnchor + 4 * kTick, 1193, 2 * kTick});
  const Cycles stop = kAnchor + 3 * kTick;
  stream.schedule.StopAt(stop);
  stream.RenderUpTo(SampleOf(kAnchor + 6 * kTick) + 2 * kBlock);
  EXPECT_EQ(stream.Sounding(), SampleOf(stop) - SampleOf(kAnchor));
  EXPECT_TRUE(stream.schedule.Empty());
}

TEST(ToneSchedule, AfterSilenceAToneStartingNowBeginsOneBlockAfterTheBlockRendered) {
  Stream stream;
  stream.schedule.Add({kAnchor, 5965, kTick});
  stream.RenderUpTo(40 * kBlock);
  ASSERT_TRUE(stream.schedule.Empty());
  // Much later by the clock, which the silent block 40 re-anchors the stream to.
  const Cycles now = kAnchor + 500 * kTick;
  stream.RenderUpTo(41 * kBlock, now);
  stream.schedule.Add({now, 5965, kTick});
  stream.RenderUpTo(80 * kBlock, now);
  EXPECT_EQ(stream.Sounding(40 * kBlock, 42 * kBlock), 0);
  EXPECT_NE(stream.samples[42 * kBlock], 0);
}

TEST(ToneSchedule, AToneAppendedAfterItsStartWasRenderedSoundsWholeFromTheNextBlock) {
  // The program asked for the tone that follows the first one late, when the stream had already
  // rendered the silence where it belongs.
  Stream stream;
  const Tone first{kAnchor, 5965, 2 * kTick}, late{kAnchor + 2 * kTick, 596, 5 * kTick};
  stream.schedule.Add(first);
  stream.RenderUpTo(SampleOf(late.start) + 3 * kBlock);
  const std::int64_t rendered = stream.Size();
  stream.schedule.Add(late);
  stream.RenderUpTo(rendered + SampleOf(late.start + late.length) + 4 * kBlock);
  const std::int64_t lateSamples = SampleOf(late.start + late.length) - SampleOf(late.start);
  EXPECT_EQ(stream.Sounding(rendered, stream.Size()), lateSamples);
  EXPECT_EQ(stream.samples[std::size_t(rendered)], kToneAmplitude);
  EXPECT_NE(stream.samples[std::size_t(rendered + lateSamples - 1)], 0);
  EXPECT_TRUE(stream.schedule.Empty());
}

TEST(ToneSchedule, AStreamBegunAfterItsFirstToneStartedSoundsItWholeOneBlockIn) {
  // The device took 30 ms to open, so its first block is rendered after the first tone began.
  const Cycles start = kAnchor, opened = kAnchor + 30 * kCyclesPerSecond / 1000;
  const Cycles lengths[] = {2 * kTick, 5 * kTick};
  ToneSchedule schedule;
  schedule.Add({start, 5965, lengths[0]});
  schedule.Add({start + lengths[0], 596, lengths[1]});
  std::vector<std::int16_t> samples, block(kBlock);
  for (Cycles now = opened; samples.size() < std::size_t(kSampleRate); now += kCyclesPerTick / 8) {
    schedule.Render(block, std::int64_t(samples.size()), now);
    samples.insert(samples.end(), block.begin(), block.end());
  }
  const auto sampleAfter = [](Cycles cycles) { return cycles * kSampleRate / kCyclesPerSecond; };
  const std::int64_t first = 2 * kBlock, second = first + sampleAfter(lengths[0]),
                     end = first + sampleAfter(lengths[0] + lengths[1]);
  EXPECT_EQ(samples[std::size_t(first - 1)], 0);
  EXPECT_EQ(samples[std::size_t(first)], kToneAmplitude);
  EXPECT_EQ(samples[std::size_t(second)], kToneAmplitude);
  EXPECT_EQ(std::count(samples.begin(), samples.end(), std::int16_t(0)),
            std::int64_t(samples.size()) - (end - first));
  EXPECT_NE(samples[std::size_t(end - 1)], 0);
}

TEST(ToneSchedule, TonesApartKeepTheirExactSpacingWhileTheClockKeepsPaceWithTheStream) {
  Stream stream;
  const Tone first{kAnchor + 300, 5965, kTick}, second{kAnchor + 300 + 10 * kTick, 596, kTick};
  stream.schedule.Add(first);
  // The clock as the sound card's callbacks see it: one block ahead, give or take 5 ms.
  int block = 1;
  auto followingClock = [&block] {
    const Cycles jitter = (block++ % 2 == 0 ? 5 : -5) * kCyclesPerSecond / 1000;
    return kAnchor + (block - 1) * kBlock * kCyclesPerSecond / kSampleRate + jitter;
  };
  while (stream.Size() < SampleOf(second.start + second.length) + 2 * kBlock) {
    stream.RenderUpTo(stream.Size() + kBlock, followingClock());
    if (stream.Size() == 20 * kBlock) stream.schedule.Add(second);
  }
  ASSERT_TRUE(stream.schedule.Empty());
  const auto sounding = [](std::int16_t s) { return s != 0; };
  const auto firstStart = std::find_if(stream.samples.begin(), stream.samples.end(), sounding);
  const auto firstEnd = std::find_if_not(firstStart, stream.samples.end(), sounding);
  const auto secondStart = std::find_if(firstEnd, stream.samples.end(), sounding);
  EXPECT_EQ(firstStart - stream.samples.begin(), SampleOf(first.start));
  EXPECT_EQ(secondStart - stream.samples.begin(), SampleOf(second.start));
}

// Also run under -fsanitize=thread: the program thread adds while the audio thread renders.
TEST(ToneSchedule, AddingWhileRenderingLosesNothing) {
  constexpr int kTones = 400;
  const Cycles first = kAnchor + kCyclesPerSecond;
  Stream stream;
  stream.schedule.Add({first, 5965, kCyclesPerToneStep});
  std::thread adder([&stream] {
    for (int i = 1; i < kTones; ++i)
      stream.schedule.Add(
          {first + i * kCyclesPerToneStep, std::uint16_t(500 + i), kCyclesPerToneStep});
  });
  // Half a second of the stream, all of it before the first tone.
  stream.RenderUpTo(kSampleRate / 2);
  adder.join();
  const Cycles end = first + kTones * kCyclesPerToneStep;
  stream.RenderUpTo(SampleOf(end) + 2 * kBlock);
  EXPECT_EQ(stream.Sounding(SampleOf(first), SampleOf(end)), SampleOf(end) - SampleOf(first));
  EXPECT_EQ(stream.Sounding(), SampleOf(end) - SampleOf(first));
}

}  // namespace
}  // namespace platform
