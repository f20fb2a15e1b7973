#pragma once
// Content the fight cannot use is reported once, at fight start, as one error line naming the
// asset and its field ("GameConfig: properties.botBallHP: must be above 0, is 0"); the fight goes
// on without the broken piece.
#include <string>

namespace vendaloo {

void LogContentError(const std::string& asset, const std::string& field, const std::string& problem);

}  // namespace vendaloo
