#pragma once
// The few C++20 library pieces the web toolchain's standard library (libc++ 13) still lacks,
// under names of our own. Where the library has them, these are the library's own.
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
#else
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#endif
#include <string_view>

namespace platform {

// The float's shortest decimal text that reads back as the same float, read as a double
// (0.1f gives 0.1, not the 0.10000000149011612 of its exact value).
inline double ShortestDecimal(float value) {
  char text[32];
#if defined(__cpp_lib_to_chars)
  const auto written = std::to_chars(text, text + sizeof text, value);
  double shortest = value;
  std::from_chars(text, written.ptr, shortest);
  return shortest;
#else
  // The correctly rounded text of the fewest significant digits that round-trips; nine always do.
  for (int digits = 1; digits <= 9; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
    if (std::strtof(text, nullptr) == value) break;
  }
  return std::strtod(text, nullptr);
#endif
}

// Reads the whole text as a float, in plain or exponent form ("2", "-0.5", "1e3", "inf"); false
// for anything else, a value out of a float's range included.
inline bool ParseFloat(std::string_view text, float& out) {
#if defined(__cpp_lib_to_chars)
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc() && end == text.data() + text.size();
#else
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
#endif
}

}  // namespace platform
