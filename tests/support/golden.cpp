// Goldens: pictures compared by decoded colour numbers and palette, never by PNG bytes; texts
// byte for byte.
#include "tests/support/golden.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "platform/files/file_input.h"
#include "platform/sim/png_image.h"

namespace test_support {
namespace {
namespace fs = std::filesystem;
using platform::sim::IndexedImage;

// Compares a picture or a text with its stored golden and reports a mismatch as a test failure, or
// rewrites the golden when the environment asks for it. For a picture, the golden is read first;
// then come the size check, the pixels and the palette, in that order, because the pixel
// comparison indexes both pictures alike. The mismatch helpers return an empty string for a match
// and otherwise the words for the failure message. On a mismatch the actual picture and a
// difference picture are written to a separate folder, and the golden stays as it is.
constexpr std::uint8_t kAgreeingBackground = 0, kAgreeingInk = 8, kDiffering = 15;
// More than any golden table of the suite.
constexpr std::size_t kMostGoldenTextBytes = std::size_t(1) << 20;

fs::path GoldenPath(std::string_view name) {
  return fs::path(KNOBEL_GOLDEN_DIR) / (std::string(name) + ".png");
}

// Creates missing folders first, so a golden's name may contain a subfolder. A failed write is
// added as a test failure but does not stop the test.
void Write(const fs::path& path, const platform::Display& display) {
  fs::create_directories(path.parent_path());
  if (const auto problem = platform::sim::WriteIndexedPng(path.string(), display))
    ADD_FAILURE() << *problem;
}

// White where the pictures differ, dark grey where they agree on a drawn pixel, black elsewhere.
std::unique_ptr<platform::Display> Difference(const IndexedImage& golden,
                                              const platform::Display& actual) {
  // The difference keeps a new Display's own palette, not that of `actual`, so its three colours
  // look the same whatever palette the test has set. The golden must already be known to have the
  // screen's size.
  auto difference = std::make_unique<platform::Display>();
  for (std::size_t i = 0; i < actual.pixels.size(); ++i) {
    difference->pixels[i] = actual.pixels[i] != golden.pixels[i] ? kDiffering
                            : actual.pixels[i] != 0              ? kAgreeingInk
                                                                 : kAgreeingBackground;
  }
  return difference;
}

std::string PaletteMismatch(const IndexedImage& golden, const platform::Display& actual) {
  if (golden.palette.size() != actual.palette.size())
    return "the golden palette has " + std::to_string(golden.palette.size()) + " entries";
  for (std::size_t i = 0; i < actual.palette.size(); ++i) {
    // The display holds six-bit palette values and the golden holds RGB, so the display's entry is
    // decoded before comparing. Only the first differing entry is reported.
    const platform::Rgb have = platform::RgbOf(actual.palette[i]), want = golden.palette[i];
    if (have != want) {
      return "palette entry " + std::to_string(i) + " is (" + std::to_string(have.r) + ", " +
             std::to_string(have.g) + ", " + std::to_string(have.b) + "), golden (" +
             std::to_string(want.r) + ", " + std::to_string(want.g) + ", " +
             std::to_string(want.b) + ")";
    }
  }
  return {};
}

std::string PixelMismatch(const IndexedImage& golden, const platform::Display& actual) {
  std::size_t count = 0, first = 0;
  // Runs from the last pixel to the first, so `first` ends as the lowest differing index. The test
  // `i-- > 0` ends the loop before the unsigned index can wrap.
  for (std::size_t i = actual.pixels.size(); i-- > 0;) {
    if (actual.pixels[i] == golden.pixels[i]) continue;
    ++count;
    first = i;
  }
  if (count == 0) return {};
  // Pixels are stored row by row: at a width of 640, index 645 is x 5, y 1.
  const auto x = first % platform::kScreenWidth, y = first / platform::kScreenWidth;
  return std::to_string(count) + " pixels differ, the first at (" + std::to_string(x) + ", " +
         std::to_string(y) + "): colour " + std::to_string(actual.pixels[first]) + ", golden " +
         std::to_string(golden.pixels[first]);
}

bool SamePicture(const IndexedImage& golden, const platform::Display& actual) {
  // The size has to be tested first: && then skips the pixel comparison for a golden of another
  // size, which could be read past its end.
  return golden.width == platform::kScreenWidth && golden.height == platform::kScreenHeight &&
         PixelMismatch(golden, actual).empty() && PaletteMismatch(golden, actual).empty();
}

}  // namespace

bool UpdatingGoldens() {
  const char* update = std::getenv("KNOBEL_UPDATE_GOLDEN");
  // Any value other than exactly "1", even "true", leaves the goldens alone.
  return update != nullptr && std::string_view(update) == "1";
}

void ExpectMatchesGolden(const platform::Display& display, std::string_view name) {
  const fs::path goldenPath = GoldenPath(name);
  const std::optional<IndexedImage> golden = platform::sim::ReadIndexedPng(goldenPath.string());
  if (UpdatingGoldens()) {
    // A golden that is missing or cannot be read is written too. One that shows the same picture
    // is not touched, so its file does not change just because the PNG encoding would.
    if (!golden || !SamePicture(*golden, display)) Write(goldenPath, display);
    return;
  }
  const fs::path actualPath = fs::path(KNOBEL_GOLDEN_ACTUAL_DIR) / (std::string(name) + ".png");
  if (!golden) {
    // The actual picture is written even without a golden, so there is something to look at.
    Write(actualPath, display);
    ADD_FAILURE() << "no golden picture " << goldenPath.string() << " (the actual one is "
                  << actualPath.string()
                  << "); write it with KNOBEL_UPDATE_GOLDEN=1 and look at it before committing";
    return;
  }
  // Returns before the comparisons and Difference below, which rely on equal sizes.
  if (golden->width != platform::kScreenWidth || golden->height != platform::kScreenHeight) {
    ADD_FAILURE() << goldenPath.string() << " is " << golden->width << "×" << golden->height
                  << ", not " << platform::kScreenWidth << "×" << platform::kScreenHeight;
    return;
  }
  // Both are computed before either is reported, so one failure can name pixel and palette
  // differences together.
  const std::string pixels = PixelMismatch(*golden, display);
  const std::string palette = PaletteMismatch(*golden, display);
  if (pixels.empty() && palette.empty()) return;
  const fs::path differencePath =
      fs::path(KNOBEL_GOLDEN_ACTUAL_DIR) / (std::string(name) + ".diff.png");
  Write(actualPath, display);
  Write(differencePath, *Difference(*golden, display));
  ADD_FAILURE() << name << " differs from " << goldenPath.string() << ": "
                << (pixels.empty()    ? palette
                    : palette.empty() ? pixels
                                      : pixels + "; " + palette)
                << "\n  actual: " << actualPath.string()
                << "\n  difference: " << differencePath.string();
}

void ExpectMatchesGoldenText(const fs::path& file, const std::string& actual) {
  const auto read = platform::files::ReadWholeFile(file, kMostGoldenTextBytes);
  // Null if the read failed; otherwise it points into `read`, which must live as long as it is
  // used.
  const std::string* golden = std::get_if<std::string>(&read);
  if (UpdatingGoldens()) {
    // Binary mode keeps line ends as they are, which the comparison byte for byte needs.
    if (golden == nullptr || *golden != actual) std::ofstream(file, std::ios::binary) << actual;
    return;
  }
  // The message is evaluated only when the assertion fails, and then `read` does hold a
  // ReadFailure, so std::get does not throw. The assertion also returns, which keeps the line
  // below from using a null pointer.
  ASSERT_TRUE(golden) << std::get<platform::files::ReadFailure>(read).problem
                      << "; run `make golden` and look at it";
  EXPECT_EQ(actual, *golden) << file.string();
}

}  // namespace test_support
