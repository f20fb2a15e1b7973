#pragma once
// The few C++20 library pieces the web toolchain's standard library (libc++ 13) still lacks,
// under names of our own. Where the library has them, these are the library's own.
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <version>

#if __has_include(<coroutine>)
#include <coroutine>
namespace platform::coro {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace platform::coro
#else
// The same types, not yet moved out of the experimental namespace.
#include <experimental/coroutine>
namespace platform::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace platform::coro
#endif

#if defined(__cpp_lib_to_chars)
#include <charconv>
#endif

namespace platform {

// What the web build uses in place of the floating-point std::to_chars and std::from_chars,
// built on the C library; native tests hold them to the same results.
namespace portable {

// The text std::to_chars writes for a float in its shortest form: the fewest significant digits
// that read back as the same float (correctly rounded; nine always do), in plain notation
// ("0.001", "35007912") or scientific ("1e+20"), whichever is shorter, plain on a tie. A whole
// number in plain notation is written exactly.
inline std::string ShortestText(float value) {
  if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  char text[48];
  int digits = 1;
  for (; digits < 9; ++digits) {
    std::snprintf(text, sizeof text, "%.*e", digits - 1, static_cast<double>(value));
    if (std::strtof(text, nullptr) == value) break;
  }
  std::snprintf(text, sizeof text, "%.*e", digits - 1, static_cast<double>(value));
  const std::string scientific = text;
  // Its significant digits and the power of ten of the first one.
  const size_t e = scientific.find('e');
  const int exponent = std::atoi(scientific.c_str() + e + 1);
  std::string significant;
  for (size_t i = 0; i < e; ++i)
    if (scientific[i] >= '0' && scientific[i] <= '9') significant += scientific[i];
  const std::string sign = std::signbit(value) ? "-" : "";
  std::string plain;
  if (exponent >= static_cast<int>(significant.size()) - 1) {
    std::snprintf(text, sizeof text, "%.0f", std::fabs(static_cast<double>(value)));
    plain = sign + text;
  } else if (exponent >= 0) {
    plain = sign + significant.substr(0, exponent + 1) + "." + significant.substr(exponent + 1);
  } else {
    plain = sign + "0." + std::string(-exponent - 1, '0') + significant;
  }
  return plain.size() <= scientific.size() ? plain : scientific;
}

// That text read back as a double (0.1f gives 0.1, not the 0.10000000149011612 of its exact value).
inline double ShortestDecimal(float value) { return std::strtod(ShortestText(value).c_str(), nullptr); }

inline bool ParseFloat(std::string_view text, float& out) {
  // strtof also takes what from_chars refuses: leading blanks, a plus sign and hexadecimal.
  if (text.empty() || text.front() == '+' || text.front() == ' ' || (text.front() >= '\t' && text.front() <= '\r') ||
      text.find_first_of("xX") != std::string_view::npos)
    return false;
  const std::string copy(text);
  char* end = nullptr;
  errno = 0;
  const float value = std::strtof(copy.c_str(), &end);
  if (errno == ERANGE || end != copy.c_str() + copy.size()) return false;
  out = value;
  return true;
}

}  // namespace portable

// The float's shortest text that reads back as the same float: "0.1", "1.5", "35007912", "1e+20".
inline std::string ShortestText(float value) {
#if defined(__cpp_lib_to_chars)
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, value);
  return std::string(text, written.ptr);
#else
  return portable::ShortestText(value);
#endif
}

// That text read back as a double (0.1f gives 0.1, not the 0.10000000149011612 of its exact value).
inline double ShortestDecimal(float value) {
#if defined(__cpp_lib_to_chars)
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, value);
  double shortest = value;
  std::from_chars(text, written.ptr, shortest);
  return shortest;
#else
  return portable::ShortestDecimal(value);
#endif
}

// Reads the whole text as a float, in plain or exponent form ("2", "-0.5", "1e3", "inf"); false,
// with `out` untouched, for anything else, a value out of a float's range included.
inline bool ParseFloat(std::string_view text, float& out) {
#if defined(__cpp_lib_to_chars)
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return false;
  out = value;
  return true;
#else
  return portable::ParseFloat(text, out);
#endif
}

}  // namespace platform
