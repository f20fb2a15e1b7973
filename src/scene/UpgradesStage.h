#pragma once
// The upgrades of the scene: the row of upgrade buttons at the bottom of the drawing screen, the
// purchase bursts by the player's character, and the inserter and the stat registry configured
// from upgrades/upgrades.json.
#include <memory>
#include <string>
#include <vector>

namespace vendaloo {

class ContentNode;
struct SceneParts;
class UpgradeObject;

inline constexpr const char* kUpgradesFile = "upgrades/upgrades.json";

struct UpgradesContent {
  int rewardedEveryLevels = 3;
  std::vector<std::shared_ptr<UpgradeObject>> definitions;  // in button order
  struct Feedback {
    std::string key;
    int particles = 0;  // in the purchase burst
  };
  std::vector<Feedback> feedback;
};

// Reads and checks the file's contents; a problem throws ContentError at its entry.
UpgradesContent ReadUpgradesContent(const ContentNode& root);
void RegisterUpgradesContent();

// Builds the buttons and adds UpgradeDataInserterSystem and PlayerStatsAdapter to the drawing
// state, in that order.
void BuildUpgradesStage(const SceneParts& scene);

}  // namespace vendaloo
