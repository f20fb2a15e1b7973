#pragma once
// UrlOpener: hands a link (a store page) to the system.
#include <string>
#include <vector>

namespace platform {

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  virtual void OpenURL(const std::string& url) = 0;
};

// Builds without a phone log the link and never pass it to a shell or another program.
class StandInUrlOpener : public UrlOpener {
 public:
  void OpenURL(const std::string& url) override;
};

class ScriptedUrlOpener : public UrlOpener {
 public:
  void OpenURL(const std::string& url) override { opened.push_back(url); }
  std::vector<std::string> opened;
};

}  // namespace platform
