#include "platform/services/UrlOpener.h"

#include "platform/Log.h"

namespace platform {

void StandInUrlOpener::OpenURL(const std::string& url) {
  // Control characters would let a link forge log lines of its own.
  std::string shown;
  for (unsigned char c : url) shown += c < 0x20 || c == 0x7f ? '?' : static_cast<char>(c);
  Log::Info("Open URL: " + shown);
}

}  // namespace platform
