/*
 * Compares the portable number formatting and parsing with the versions used natively, which serve
 * as the reference. Formatting is run over chosen edge values and a sweep of bit patterns, parsing
 * over texts that are accepted and texts that are refused.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "platform/StdCompat.h"

using namespace platform;

namespace {

// The web build's replacements give what the standard library gives natively.
TEST(StdCompatTest, PortableShortestTextMatchesTheLibrary) {
  // Among these are both zeros, the largest float, the smallest subnormal and normal ones, and
  // 16777217, which a float cannot hold and rounds to 16777216.
  const float edges[] = {35007912.0f, 123456792.0f, 1e10f,       1e20f,         0.0f,   -0.0f,
                         0.1f,        0.3f,         1.0f / 3,    1.5f,          100.0f, 0.001f,
                         1e-4f,       16777216.0f,  16777217.0f, 3.4028235e38f, 1e-45f, 1.17549435e-38f,
                         -2.5e-7f,    0.2f,         123456.789f, -7.0f};
  for (float value : edges) {
    EXPECT_EQ(portable::ShortestText(value), ShortestText(value)) << std::hexfloat << value;
    EXPECT_EQ(portable::ShortestDecimal(value), ShortestDecimal(value)) << std::hexfloat << value;
  }
  // A spread of bit patterns over every sign, exponent and mantissa.
  int compared = 0;
  // The counter has 64 bits because a 32-bit one would wrap before reaching the bound of 2^32. The
  // odd step also varies the low bits and gives 65552 patterns, of which about 1 in 256 is
  // infinite or NaN and is skipped.
  for (std::uint64_t bits = 0; bits < 0x100000000ull; bits += 65521) {
    const float value = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
    if (!std::isfinite(value)) continue;
    ASSERT_EQ(portable::ShortestText(value), ShortestText(value)) << std::hexfloat << value;
    ++compared;
  }
  EXPECT_GT(compared, 60000);
  for (float value : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                      std::numeric_limits<float>::quiet_NaN()})
    EXPECT_EQ(portable::ShortestText(value), ShortestText(value));
}

TEST(StdCompatTest, PortableParseFloatTakesAndRefusesWhatTheLibraryDoes) {
  const char* texts[] = {"2",   "-0.5", "1e3",  "1E-3",         ".5",   "5.",   "inf", "-infinity", "0",
                         "-0",  "",     " 1",   "+1",           "0x10", "1.5s", "abc", "1e50",      "-1e50",
                         "\t2", "1e",   "1e+2", "3.4028235e38", "nan",  "--1",  "1 "};
  for (const char* text : texts) {
    SCOPED_TRACE(std::string("\"") + text + "\"");
    // Both start at -7, a value that no text in the list yields, so a refused text can be seen to
    // leave the output untouched.
    float library = -7, ours = -7;
    const bool libraryRead = ParseFloat(text, library);
    const bool oursRead = portable::ParseFloat(text, ours);
    ASSERT_EQ(oursRead, libraryRead);
    if (!libraryRead) {
      EXPECT_EQ(library, -7);
      EXPECT_EQ(ours, -7);
    } else if (std::isnan(library)) {
      EXPECT_TRUE(std::isnan(ours));
    } else {
      EXPECT_EQ(ours, library);
    }
  }
  float value = 0;
  EXPECT_TRUE(ParseFloat("12.25", value));
  EXPECT_EQ(value, 12.25f);
  EXPECT_FALSE(ParseFloat("12.25 s", value));
}

}  // namespace
