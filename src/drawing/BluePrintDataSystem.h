#pragma once
// BluePrintDataSystem: loads the blueprint record, keeps the default blueprint unlocked,
// publishes the record to the level and saves it after every unlock or selection.
#include <memory>
#include <string>

#include "drawing/BluePrintData.h"
#include "framework/states/GameSystem.h"

namespace vendaloo {

class BluePrintDataSystem : public tovarn::GameSystem, public tovarn::IIniting {
 public:
  static constexpr const char* kBluePrintDataKey = "bluePrintDataKey";

  std::shared_ptr<BluePrintData> bluePrintData;

  void OnInit() override;
  void LoadBluePrintData();
  void AddNewBluePrint(const std::string& id);
  void SelectBluePrint(const std::string& id);

 private:
  void Save() const;
};

}  // namespace vendaloo
