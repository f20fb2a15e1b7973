#pragma once
// Log: info, warning and error lines to stderr. Tests capture them with LogCapture.
#include <string>
#include <vector>

namespace platform {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  static void Info(const std::string& text);
  static void Warning(const std::string& text);
  static void Error(const std::string& text);
  static void Write(LogLevel level, const std::string& text);
  static void SetQuiet(bool quiet);  // keeps stderr clean; captures still see every line
};

// Collects every line logged while it exists.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& lines() const { return lines_; }
  bool Contains(const std::string& text, LogLevel level) const;
  bool Contains(const std::string& text) const;
  int Count(const std::string& text) const;

 private:
  friend class Log;
  std::vector<LogLine> lines_;
};

// "{0} to {1}" style formatting, as the game's fixed texts are written.
std::string Format(const std::string& pattern, const std::vector<std::string>& arguments);

}  // namespace platform
