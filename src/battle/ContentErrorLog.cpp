/*
 * Joins asset, field and problem with colons and logs them as one error.
 */
#include "battle/ContentErrorLog.h"

#include "platform/Log.h"

namespace vendaloo {

void LogContentError(const std::string& asset, const std::string& field, const std::string& problem) {
  platform::Log::Error(asset + ": " + field + ": " + problem);
}

}  // namespace vendaloo
