/*
 * Turns the program's arguments into a CommandLine, with one table of flags behind both the
 * parsing and the help text. ParseCommandLine finds each argument in the table, takes the next
 * argument as its value where the flag wants one, and lets the flag's own function check and store
 * it. The first bad argument ends the parse with an error text, while rules between flags are
 * checked once all arguments are read. LoadCommandLineFiles is a separate step for afterwards: it
 * reads the pointer script named in the parsed options and puts it into them.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <limits>

#include "platform/StdCompat.h"

namespace vendaloo {

namespace {

// What apply returns is not a whole message but the thing expected, which ParseCommandLine puts
// into its sentence: "--frames expects a positive whole number, got '0'".
struct Flag {
  const char* name;
  const char* value;  // nullptr for a switch
  const char* help;
  std::function<std::string(CommandLine&, const std::string&)> apply;  // returns an error or ""
};

// Writes out only on success, so the caller's value survives bad text.
std::string ParsePositive(const std::string& text, int& out) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character that is no digit, so the end must be compared too:
  // "12x" parses as 12 but leaves the x and is refused. Empty text and numbers too big for an int
  // come back as errors.
  if (error != std::errc() || end != text.data() + text.size() || value <= 0) return "a positive whole number";
  out = value;
  return "";
}

// Larger windows and screenshots ask for more memory than a frame is worth (65535 x 65535 is 34 GB).
constexpr int kMaxWindowSize = 8192;

// The phrase from ParsePositive is dropped for one that names the upper limit: 8192 passes, 8193
// does not.
std::string ParseWindowSize(const std::string& text, int& out) {
  int value = 0;
  if (!ParsePositive(text, value).empty() || value > kMaxWindowSize)
    return "a whole number of pixels from 1 to " + std::to_string(kMaxWindowSize);
  out = value;
  return "";
}

std::string ParsePositiveSeconds(const std::string& text, float& out) {
  float value = 0;
  // The isfinite test is needed beside the comparison: a NaN is not <= 0 and would slip through,
  // and an infinite limit would never end a fight.
  if (!platform::ParseFloat(text, value) || !std::isfinite(value) || value <= 0) return "a number of seconds above 0";
  out = value;
  return "";
}

// Parses into a wider type than the seed's, so 4294967296 is seen as too large instead of wrapping
// round to 0. Zero is allowed, and a minus sign is an error for an unsigned type.
std::string ParseSeed(const std::string& text, std::uint32_t& out) {
  unsigned long long value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value > std::numeric_limits<std::uint32_t>::max())
    return "a whole number from 0 to 4294967295";
  out = static_cast<std::uint32_t>(value);
  return "";
}

// Built on the first call and kept until exit, so pointers to its entries stay valid. The order of
// the rows is the order of the help text.
const std::vector<Flag>& Flags() {
  static const std::vector<Flag> flags = {
      {"--headless", nullptr, "run without a window or GPU, at a fixed 1/50 s per frame",
       [](CommandLine& o, const std::string&) {
         o.headless = true;
         return std::string();
       }},
      {"--frames", "N", "stop after N frames (prints the current state on exit)",
       [](CommandLine& o, const std::string& v) {
         int n = 0;
         std::string error = ParsePositive(v, n);
         if (error.empty()) o.frames = n;
         return error;
       }},
      {"--data-dir", "DIR", "keep the saved game in DIR instead of the user's data directory",
       [](CommandLine& o, const std::string& v) {
         // An empty argument can arrive from a shell, as in --data-dir "", and is refused here.
         if (v.empty()) return std::string("a directory");
         o.dataDir = v;
         return std::string();
       }},
      {"--assets", "DIR", "read the game's content files from DIR instead of the built-in assets",
       [](CommandLine& o, const std::string& v) {
         if (v.empty()) return std::string("a directory");
         o.assetsDir = v;
         return std::string();
       }},
      {"--input", "FILE", "play the pointer script FILE (JSON press, move and release events by frame)",
       [](CommandLine& o, const std::string& v) {
         if (v.empty()) return std::string("a file");
         o.inputFile = v;
         return std::string();
       }},
      {"--screenshot", "FILE", "write the last frame as a PNG file (window build; 30 frames unless --frames)",
       [](CommandLine& o, const std::string& v) {
         if (v.empty()) return std::string("a file name");
         o.screenshot = v;
         return std::string();
       }},
      {"--demo", nullptr, "show the rendering and UI demo instead of the game",
       [](CommandLine& o, const std::string&) {
         o.demo = true;
         return std::string();
       }},
      {"--tuning", nullptr, "a \"Tuning\" button on the overlay opens the balance tuning panel",
       [](CommandLine& o, const std::string&) {
         o.tuning = true;
         return std::string();
       }},
      {"--width", "N", "window width in pixels (default 540, at most 8192)",
       [](CommandLine& o, const std::string& v) {
         int n = 0;
         std::string error = ParseWindowSize(v, n);
         if (error.empty()) o.width = n;
         return error;
       }},
      {"--height", "N", "window height in pixels (default 960, at most 8192)",
       [](CommandLine& o, const std::string& v) {
         int n = 0;
         std::string error = ParseWindowSize(v, n);
         if (error.empty()) o.height = n;
         return error;
       }},
      {"--max-fight-seconds", "T", "headless: a fight still undecided T game seconds in ends there (default 180)",
       [](CommandLine& o, const std::string& v) { return ParsePositiveSeconds(v, o.maxFightSeconds); }},
      {"--autoplay", "N", "the scripted player fights N times (headless: one line per fight and the exit code)",
       [](CommandLine& o, const std::string& v) {
         int n = 0;
         std::string error = ParsePositive(v, n);
         if (error.empty()) o.autoplay = n;
         return error;
       }},
      {"--seed", "S", "seed the game's random numbers (0 to 4294967295) before the scene",
       [](CommandLine& o, const std::string& v) {
         std::uint32_t seed = 0;
         std::string error = ParseSeed(v, seed);
         // The option is an optional because 0 is a seed like any other and must differ from no
         // seed given.
         if (error.empty()) o.seed = seed;
         return error;
       }},
      {"--help", nullptr, "show this help",
       [](CommandLine& o, const std::string&) {
         o.help = true;
         return std::string();
       }},
  };
  return flags;
}

}  // namespace

// The arguments must come without the program's name, as the first one is already looked up as a
// flag. A repeated flag overwrites its earlier value. After an error the options hold whatever was
// applied before it, so check the error first.
ParseResult ParseCommandLine(const std::vector<std::string>& arguments) {
  ParseResult result;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    const Flag* flag = nullptr;
    // The whole argument must match, so "--frames=30" is an unknown option.
    for (const Flag& candidate : Flags())
      if (argument == candidate.name) flag = &candidate;
    if (!flag) {
      result.error = "unknown option '" + argument + "'";
      return result;
    }
    std::string value;
    if (flag->value) {
      if (i + 1 >= arguments.size()) {
        result.error = std::string(flag->name) + " needs a value (" + flag->value + ")";
        return result;
      }
      // The next argument is taken whatever it looks like: "--data-dir --demo" names a directory
      // called --demo and does not start the demo.
      value = arguments[++i];
    }
    if (std::string expected = flag->apply(result.options, value); !expected.empty()) {
      result.error = std::string(flag->name) + " expects " + expected + ", got '" + value + "'";
      return result;
    }
  }
  // These checks wait until here because flags may come in any order. If both fail, the second
  // message replaces the first. "--autoplay 3 --frames 100" is refused, but adding --screenshot
  // makes it valid.
  if (result.options.screenshot && result.options.headless)
    result.error = "--screenshot needs the window build; leave out --headless";
  // In the window, --autoplay is for watching, and for screenshots at --frames.
  if (result.options.autoplay && (result.options.inputFile || (result.options.frames && !result.options.screenshot)))
    result.error = "--autoplay plays by itself; leave out --input and --frames";
  return result;
}

std::string LoadCommandLineFiles(CommandLine& options) {
  if (!options.inputFile) return "";
  platform::PointerScriptResult loaded = platform::LoadPointerScript(*options.inputFile);
  if (!loaded.ok()) return loaded.error;
  options.pointerScript = std::move(loaded.script);
  return "";
}

std::string UsageText() {
  std::string text = "Usage: vendaloo [options]\n\nOptions:\n";
  for (const Flag& flag : Flags()) {
    std::string left = std::string("  ") + flag.name + (flag.value ? std::string(" ") + flag.value : "");
    // Pads to 22 characters, or to two spaces past a longer name: "  --frames N" grows from 12 to
    // 22, while "  --max-fight-seconds T" has 23 and gets 25, so its help starts three columns
    // further right.
    left.resize(std::max<size_t>(left.size() + 2, 22), ' ');
    text += left + flag.help + "\n";
  }
  return text;
}

}  // namespace vendaloo
