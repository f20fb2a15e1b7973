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

// The correctly rounded text of the fewest significant digits that reads back as the same
// float (nine always do), read as a double.
inline double ShortestDecimal(float value) {
  char text[32];
  int digits = 1;
  for (; digits < 9; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
    if (std::strtof(text, nullptr) == value) break;
  }
  if (digits == 9) std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
  // Like to_chars, a whole number whose plain digits are no longer than its scientific form
  // ("35007912", not "3.500791e+07") is written exactly.
  if (std::isfinite(value) && std::trunc(value) == value) {
    char plain[48];
    const int plainLength = std::snprintf(plain, sizeof plain, "%.0f", std::fabs(static_cast<double>(value)));
    const int scientificLength = digits + (digits > 1 ? 1 : 0) + 4;  // d.ddde+XX
    if (plainLength <= scientificLength) return static_cast<double>(value);
  }
  return std::strtod(text, nullptr);
}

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

// The float's shortest decimal text that reads back as the same float, read as a double
// (0.1f gives 0.1, not the 0.10000000149011612 of its exact value).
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
