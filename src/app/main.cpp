/*
 * Parses the flags, loads the files they name and passes the options to one runner, whose result
 * is the exit code.
 */
#include <iostream>

#include "app/CommandLine.h"
#include "app/HeadlessRunner.h"
#include "app/WindowRunner.h"
#ifdef __EMSCRIPTEN__
#include "app/web/WebRunner.h"
#endif

int main(int argc, char** argv) {
  const auto parsed = vendaloo::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.error.empty()) {
    std::cerr << "vendaloo: " << parsed.error << "\n\n" << vendaloo::UsageText();
    return 2;
  }
  // Answered before any file is loaded, so a bad file cannot block the help text.
  if (parsed.options.help) {
    std::cout << vendaloo::UsageText();
    return 0;
  }
  vendaloo::CommandLine options = parsed.options;
  // Loading changes the options, hence the copy; an empty string means success.
  if (const std::string error = vendaloo::LoadCommandLineFiles(options); !error.empty()) {
    std::cerr << "vendaloo: " << error << "\n";
    return 2;
  }
  if (options.headless) return vendaloo::RunHeadless(options);
#ifdef __EMSCRIPTEN__
  return vendaloo::RunWeb(options);
#else
  return vendaloo::RunWindow(options);
#endif
}
