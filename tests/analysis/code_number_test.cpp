// Code numbers: every number gives a code on each level, every code's number gives it back, and
// the numbers do not follow the codes' order.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "analysis/code_number.h"

namespace {

using analysis::Code;
using analysis::CodeNumber;
using analysis::CodeOfNumber;
using analysis::CodeSpace;
using analysis::kFirstCodeNumber;
using analysis::kLastCodeNumber;
using analysis::Level;

constexpr Level kLevels[] = {Level::Easy, Level::Hard};

TEST(CodeNumber, EveryCodeOfEachLevelComesBackFromItsNumber) {
  for (const Level level : kLevels) {
    std::set<int> numbers;
    for (const Code& code : CodeSpace(level)) {
      const int number = CodeNumber(level, code);
      ASSERT_GE(number, kFirstCodeNumber);
      ASSERT_LE(number, kLastCodeNumber);
      ASSERT_EQ(CodeOfNumber(level, number), code) << analysis::CodeText(code);
      numbers.insert(number);
    }
    EXPECT_EQ(numbers.size(), CodeSpace(level).size());
  }
}

// Each number stands for one pair of codes, and every pair has a number: the scramble is a
// permutation of the whole range, not only of the numbers that rounds write.
TEST(CodeNumber, TheNumbersAreOneToOneWithThePairsOfCodes) {
  std::set<std::pair<Code, Code>> pairs;
  for (int number = kFirstCodeNumber; number <= kLastCodeNumber; ++number) {
    const Code easy = CodeOfNumber(Level::Easy, number), hard = CodeOfNumber(Level::Hard, number);
    const auto& easySpace = CodeSpace(Level::Easy);
    ASSERT_TRUE(std::binary_search(easySpace.begin(), easySpace.end(), easy)) << number;
    pairs.insert({easy, hard});
  }
  EXPECT_EQ(pairs.size(), std::size_t(kLastCodeNumber - kFirstCodeNumber + 1));
}

// Neighbouring codes must not have neighbouring or evenly spaced numbers, or a friend could
// read the code off its number.
TEST(CodeNumber, NumbersDoNotFollowTheOrderOfTheCodes) {
  for (const Level level : kLevels) {
    std::set<int> steps;
    int ascending = 0;
    const auto& space = CodeSpace(level);
    for (std::size_t i = 1; i < space.size(); ++i) {
      const int step = CodeNumber(level, space[i]) - CodeNumber(level, space[i - 1]);
      steps.insert(step);
      ascending += step > 0;
    }
    EXPECT_GT(steps.size(), space.size() * 9 / 10);
    EXPECT_GT(ascending, int(space.size()) / 4);
    EXPECT_LT(ascending, int(space.size()) * 3 / 4);
  }
}

TEST(ReadCodeNumber, TakesSixDigitsInRangeAndNothingElse) {
  const struct {
    std::string text;
    std::optional<int> number;
  } cases[] = {
      {"100000", 100000}, {"474999", 474999}, {"287461", 287461},
      {"99999", {}},      {"475000", {}},     {"0", {}},
      {"", {}},           {"-287461", {}},    {"+287461", {}},
      {" 287461", {}},    {"287461 ", {}},    {"28746l", {}},
      {"2874.61", {}},    {"0x45F65", {}},    {"99999999999999999999", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(analysis::ReadCodeNumber(c.text), c.number) << c.text;
}

}  // namespace
