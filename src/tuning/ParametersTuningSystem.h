#pragma once
// ParametersTuningSystem: the developer panel that changes balance values while the game runs.
// Rows are grouped in tabs, one tab per list; the lists bind by position: the first float list to
// the player's fighter, the first int list to the working copy of Properties, the second float
// list to the first enemy, the third to the second enemy and every further one.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/states/GameSystem.h"
#include "framework/utilities/Database.h"
#include "model/ITuningDefaults.h"
#include "platform/Prefab.h"
#include "platform/Ref.h"
#include "tuning/InGameParameter.h"
#include "tuning/TabsChanger.h"

namespace vendaloo {

class ParametersTuningSystem : public tovarn::GameSystem, public tovarn::IIniting, public ITuningDefaults {
 public:
  // How many rows of each list the binding uses.
  static constexpr size_t kBoundFloatRows = 5;
  static constexpr size_t kBoundIntRows = 2;
  static constexpr size_t kFloatLists = 3;

  // Scene data.
  std::vector<tovarn::MasterList<InGameParameterInt>> inGameIntParameters;
  std::vector<tovarn::MasterList<InGameParameterFloat>> inGameFloatParameters;
  const platform::Prefab* scrollPrefab = nullptr;  // a row: its root holds a ScrollUIElement
  platform::Ref<TabsChanger> tabsChanger;          // none: the parameters bind without rows

  std::map<std::string, InGameParameterInt*> inGameIntParamsDict;
  std::map<std::string, InGameParameterFloat*> inGameFloatParamsDict;

  void OnInit() override;

  bool TryGetFloatDefaultValue(const std::string& key, float& value) const override;
  bool TryGetIntDefaultValue(const std::string& key, int& value) const override;

  // The values tuned in this run, by remembered key; kept across scene loads, never stored.
  static const TunedValues& CurrentValues();
  // Forgets every tuned value and first-read default (a new run).
  static void ResetRun();

 private:
  void InsertRows();
  void RegisterKeys();
  void Crunch();
  template <class P>
  void Bind(P& parameter, TunedObject object, TunedKind kind, const std::vector<TunedObject>& extras = {});

  static inline std::unique_ptr<TunedValues> currentValuesDict;
  static inline std::unique_ptr<TunedValues> firstDefaultsDict;
};

}  // namespace vendaloo
