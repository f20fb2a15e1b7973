#pragma once
// BluePrintData: which blueprints the player has unlocked and which one is chosen.
// Stored under "bluePrintDataKey" as {"unlockedBluePrints": [...], "selectedBluePrint": "..."}.
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace vendaloo {

struct BluePrintData {
  static constexpr const char* kDefaultBluePrint = "Default";

  std::vector<std::string> unlockedBluePrints;          // in order of unlocking
  std::optional<std::set<std::string>> bluePrintsMaps;  // not stored; built from the list on first use
  std::string selectedBluePrint = kDefaultBluePrint;

  void TryInit();
  // Unlocks and selects a new blueprint; an id already unlocked changes nothing.
  void AddBluePrint(const std::string& id);
  // Only an unlocked blueprint can be selected; other ids are ignored.
  void SelectBluePrint(const std::string& id);
  bool IsOpened(const std::string& id);

  template <class V>
  void Fields(V& v) {
    v("unlockedBluePrints", unlockedBluePrints);
    v("selectedBluePrint", selectedBluePrint);
  }
};

}  // namespace vendaloo
