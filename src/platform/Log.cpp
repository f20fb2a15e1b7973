/*
 * Each line goes first to every living LogCapture and then, unless quiet is set, to stderr. A
 * capture registers its own address on construction and removes it on destruction, so the shared
 * list holds only living ones. Format is separate from logging and fills numbered placeholders in
 * a text.
 */
#include "platform/Log.h"

#include <algorithm>
#include <charconv>
#include <iostream>

namespace platform {

namespace {
// Plain pointers, not owned. LogCapture cannot be copied, so a registered address stays right
// until its destructor removes it.
std::vector<LogCapture*> captures;
bool quiet = false;

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "[info] ";
    case LogLevel::Warning:
      return "[warning] ";
    case LogLevel::Error:
      return "[error] ";
  }
  return "";
}
}  // namespace

void Log::Write(LogLevel level, const std::string& text) {
  for (LogCapture* capture : captures) capture->lines_.push_back({level, text});
  if (!quiet) std::cerr << Prefix(level) << text << '\n';
}

void Log::Info(const std::string& text) { Write(LogLevel::Info, text); }
void Log::Warning(const std::string& text) { Write(LogLevel::Warning, text); }
void Log::Error(const std::string& text) { Write(LogLevel::Error, text); }
void Log::SetQuiet(bool value) { quiet = value; }

LogCapture::LogCapture() { captures.push_back(this); }

LogCapture::~LogCapture() { captures.erase(std::remove(captures.begin(), captures.end(), this), captures.end()); }

bool LogCapture::Contains(const std::string& text, LogLevel level) const {
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const LogLine& line) { return line.level == level && line.text == text; });
}

bool LogCapture::Contains(const std::string& text) const { return Count(text) > 0; }

// Counts whole lines that equal the text at any level; a line that merely contains it does not
// count.
int LogCapture::Count(const std::string& text) const {
  return static_cast<int>(
      std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& line) { return line.text == text; }));
}

namespace {
// The argument index of a "{n}" placeholder starting at open, if there is a valid one.
bool PlaceholderAt(const std::string& pattern, size_t open, size_t argumentCount, size_t& index, size_t& close) {
  close = pattern.find('}', open);
  if (close == std::string::npos || close == open + 1) return false;
  const char* first = pattern.data() + open + 1;
  const char* last = pattern.data() + close;
  // The parse must use up everything between the braces and give an index in range. With two
  // arguments "{1}" passes, while "{2}", "{1x}" and "{-1}" do not.
  const auto parsed = std::from_chars(first, last, index);
  return parsed.ec == std::errc() && parsed.ptr == last && index < argumentCount;
}
}  // namespace

std::string Format(const std::string& pattern, const std::vector<std::string>& arguments) {
  std::string result;
  for (size_t i = 0; i < pattern.size(); ++i) {
    size_t index = 0, close = 0;
    // Anything that is not a valid placeholder is copied as it stands: "{{0}}" with the argument
    // "5" gives "{5}". Inserted text is not scanned again, so braces inside an argument stay
    // literal.
    if (pattern[i] == '{' && PlaceholderAt(pattern, i, arguments.size(), index, close)) {
      result += arguments[index];
      i = close;
      continue;
    }
    result += pattern[i];
  }
  return result;
}

}  // namespace platform
