#pragma once
// The flags of the vendaloo executable.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/input/PointerScript.h"

namespace vendaloo {

struct CommandLine {
  bool headless = false;
  bool help = false;
  std::optional<int> frames;                             // stop after this many frames
  std::optional<std::string> dataDir;                    // where the preferences store lives
  std::optional<std::string> assetsDir;                  // content files instead of the built-in assets/
  std::optional<std::string> inputFile;                  // pointer script to play (--input)
  std::optional<platform::PointerScript> pointerScript;  // read from inputFile before the game starts
  std::optional<std::string> screenshot;                 // PNG file of the last frame (window build)
  bool demo = false;                                     // the rendering and UI demo instead of the game
  bool tuning = false;                                   // the overlay offers the tuning panel
  std::optional<int> width, height;                      // window size in pixels
  float maxFightSeconds = 180;                           // a fight undecided this long ends there
  std::optional<int> autoplay;                           // fights of the scripted player
  std::optional<std::uint32_t> seed;                     // of platform::Random, before the scene
};

struct ParseResult {
  CommandLine options;
  std::string error;  // empty when the arguments were understood
};

ParseResult ParseCommandLine(const std::vector<std::string>& arguments);
// Reads the files the flags name (the pointer script); returns an error with file and line, or "".
std::string LoadCommandLineFiles(CommandLine& options);
std::string UsageText();

}  // namespace vendaloo
