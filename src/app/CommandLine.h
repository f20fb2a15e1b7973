#pragma once
// The flags of the vendaloo executable.
#include <optional>
#include <string>
#include <vector>

namespace vendaloo {

struct CommandLine {
  bool headless = false;
  bool help = false;
  std::optional<int> frames;          // stop after this many frames
  std::optional<std::string> dataDir;  // where the preferences store lives
};

struct ParseResult {
  CommandLine options;
  std::string error;  // empty when the arguments were understood
};

ParseResult ParseCommandLine(const std::vector<std::string>& arguments);
std::string UsageText();

}  // namespace vendaloo
