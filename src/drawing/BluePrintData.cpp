#include "drawing/BluePrintData.h"

namespace vendaloo {

void BluePrintData::TryInit() {
  if (bluePrintsMaps) return;
  bluePrintsMaps.emplace(unlockedBluePrints.begin(), unlockedBluePrints.end());
}

void BluePrintData::AddBluePrint(const std::string& id) {
  TryInit();
  if (bluePrintsMaps->contains(id)) return;
  unlockedBluePrints.push_back(id);
  bluePrintsMaps->insert(id);
  selectedBluePrint = id;
}

void BluePrintData::SelectBluePrint(const std::string& id) {
  if (IsOpened(id)) selectedBluePrint = id;
}

bool BluePrintData::IsOpened(const std::string& id) {
  // A record read back from the store has no set yet; building it here keeps the answer right.
  TryInit();
  return bluePrintsMaps->contains(id);
}

}  // namespace vendaloo
