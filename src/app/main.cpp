#include <iostream>

#include "app/CommandLine.h"
#include "app/HeadlessRunner.h"

int main(int argc, char** argv) {
  const auto parsed = vendaloo::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.error.empty()) {
    std::cerr << "vendaloo: " << parsed.error << "\n\n" << vendaloo::UsageText();
    return 2;
  }
  if (parsed.options.help) {
    std::cout << vendaloo::UsageText();
    return 0;
  }
  if (parsed.options.headless) return vendaloo::RunHeadless(parsed.options);
  std::cerr << "vendaloo: the window build is not ready yet; use --headless\n";
  return 1;
}
