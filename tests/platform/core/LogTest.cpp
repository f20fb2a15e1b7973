/*
 * Checks that nested log captures each record the lines written while they exist, and that
 * numbered placeholders are filled only where an argument matches.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Log.h"

using namespace platform;

namespace {

TEST(LogTest, CaptureSeesEveryLineWithItsLevel) {
  Log::SetQuiet(true);
  LogCapture outer;
  Log::Info("one");
  {
    LogCapture inner;
    Log::Warning("two");
    Log::Error("two");
    EXPECT_EQ(inner.lines().size(), 2u);
    EXPECT_TRUE(inner.Contains("two", LogLevel::Error));
    EXPECT_FALSE(inner.Contains("one"));
  }
  Log::Info("three");
  Log::SetQuiet(false);
  // The inner capture does not keep its lines to itself: "one", "two", "two" and "three" make 4
  // here, against 2 inside.
  EXPECT_EQ(outer.lines().size(), 4u);
  EXPECT_EQ(outer.Count("two"), 2);
  EXPECT_TRUE(outer.Contains("one", LogLevel::Info));
  EXPECT_FALSE(outer.Contains("one", LogLevel::Warning));
}

TEST(LogTest, FormatFillsNumberedPlaceholdersAndLeavesTheRest) {
  struct Case {
    const char* pattern;
    std::vector<std::string> arguments;
    const char* expected;
  };
  // An index past the last argument, a negative or overflowing one and an unclosed brace all stay
  // in the text as written, without an error.
  const std::vector<Case> cases = {
      {"Not allowed transition from {0} to {1}!", {"Drawing", "Game"}, "Not allowed transition from Drawing to Game!"},
      {"{1}{0}{1}", {"a", "b"}, "bab"},
      {"{2} is missing", {"a"}, "{2} is missing"},
      {"{} {x} {-1} {0", {"a"}, "{} {x} {-1} {0"},
      {"{é} {99999999999999999999999}", {"a"}, "{é} {99999999999999999999999}"},
      {"plain ünïcode", {}, "plain ünïcode"},
  };
  for (const Case& c : cases) EXPECT_EQ(Format(c.pattern, c.arguments), c.expected) << c.pattern;
}

}  // namespace
