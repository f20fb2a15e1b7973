/*
 * Sets up the tuning panel at scene start and connects its parameters to the fighters and the
 * game's properties. Rows are inserted first, since that gives each parameter its tab name and its
 * scrollbar, and Crunch then binds the parameters by list position. The two dictionaries are
 * shared by all parameters and outlast the system, which is how tuned values reach the next scene.
 * Default values can be looked up by key, but only for the first list of each type.
 */
#include "tuning/ParametersTuningSystem.h"

#include "framework/records/GameConfig.h"
#include "framework/records/GameData.h"
#include "framework/states/RunStatics.h"
#include "model/PlaneComponent.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace vendaloo {

namespace {
// The tuned values last the run; a fresh run (a test) starts without them.
[[maybe_unused]] const bool kResetHandedOver =
    (tovarn::AddRunStaticsReset([] { ParametersTuningSystem::ResetRun(); }), true);
}  // namespace

void ParametersTuningSystem::OnInit() {
  // Created only when absent; replacing them here would lose the values tuned in earlier scenes.
  if (!currentValuesDict) currentValuesDict = std::make_unique<TunedValues>();
  if (!firstDefaultsDict) firstDefaultsDict = std::make_unique<TunedValues>();
  InsertRows();
  RegisterKeys();
  Crunch();
  if (tabsChanger && !inGameFloatParameters.empty()) tabsChanger->ActivatePanel(inGameFloatParameters.front().Name);
}

void ParametersTuningSystem::InsertRows() {
  // Without a panel or a row template the parameters are still bound, so remembered values apply
  // with no UI.
  if (!tabsChanger || !scrollPrefab) return;
  const auto insert = [this](auto& lists) {
    for (auto& list : lists) {
      for (auto& parameter : list.elementsList) {
        platform::GameObject& row = platform::Instantiate(*scrollPrefab);
        tabsChanger->AddElement(list.Name, row);
        auto* element = row.GetComponent<ScrollUIElement>();
        if (!element) throw std::logic_error("ParametersTuningSystem: the row template has no ScrollUIElement");
        row.name = parameter.NameToDisplay;
        parameter.InsertUI(*element, list.Name);
      }
    }
  };
  insert(inGameIntParameters);
  insert(inGameFloatParameters);
}

// The dictionaries hold pointers into the first lists, so those lists must not grow or be
// reordered afterwards. Among int parameters with the same key the last one wins.
void ParametersTuningSystem::RegisterKeys() {
  inGameIntParamsDict.clear();
  inGameFloatParamsDict.clear();
  if (!inGameIntParameters.empty())
    for (auto& parameter : inGameIntParameters.front().elementsList) inGameIntParamsDict[parameter.Key] = &parameter;
  if (inGameFloatParameters.empty()) return;
  for (auto& parameter : inGameFloatParameters.front().elementsList) {
    // The content check refuses a repeated key; a scene built by hand gets the first.
    if (!inGameFloatParamsDict.try_emplace(parameter.Key, &parameter).second)
      platform::Log::Error("ParametersTuningSystem: the float key \"" + parameter.Key + "\" is repeated");
  }
}

// The order matters: Init supplies the dictionary and the member, the extras join, and only then
// is the remembered value written. An unbound parameter skips that step and its remembered value
// stays stored for a later scene.
template <class P>
void ParametersTuningSystem::Bind(P& parameter, TunedObject object, TunedKind kind,
                                  const std::vector<TunedObject>& extras) {
  parameter.Init(*currentValuesDict, *firstDefaultsDict, std::move(object), kind,
                 platform::Ref<platform::Object>(this));
  // Further enemies join before the remembered value is applied, so it reaches them too.
  for (const TunedObject& extra : extras) parameter.AddComponent(extra);
  if (parameter.IsBound()) parameter.TryRecreateValue();
}

// Float list 0 goes to the player, list 1 to the first enemy and list 2 to the second and all
// later ones. The first int list goes to the config's properties. Lists beyond these are not
// bound.
void ParametersTuningSystem::Crunch() {
  const auto bindList = [this](auto& list, size_t rows, TunedObject object, TunedKind kind,
                               const std::vector<TunedObject>& extras = {}) {
    // Stops at the shorter of the two counts; parameters past the given number of rows keep their
    // row but are never bound.
    for (size_t i = 0; i < rows && i < list.elementsList.size(); ++i) Bind(list.elementsList[i], object, kind, extras);
  };
  // An enemy that does not exist gives an unset object, which makes the row read "no fighter".
  const auto planeAt = [this](size_t i) {
    if (i >= game->enemiesPlanes.size() || !game->enemiesPlanes[i]) return TunedObject{};
    return TunedObject::Of(*game->enemiesPlanes[i]);
  };
  const TunedObject player = game->playerPlane ? TunedObject::Of(*game->playerPlane) : TunedObject{};
  if (inGameFloatParameters.size() > 0) bindList(inGameFloatParameters[0], kBoundFloatRows, player, TunedKind::Plane);
  if (!inGameIntParameters.empty())
    bindList(inGameIntParameters[0], kBoundIntRows, TunedObject::Of(config->Properties()), TunedKind::Properties);
  if (inGameFloatParameters.size() > 1)
    bindList(inGameFloatParameters[1], kBoundFloatRows, planeAt(0), TunedKind::Plane);
  if (inGameFloatParameters.size() > 2) {
    // With five enemies, list 2 reads its default from index 1, and indices 2, 3 and 4 receive the
    // same values. Gaps are skipped.
    std::vector<TunedObject> further;
    for (size_t i = 2; i < game->enemiesPlanes.size(); ++i)
      if (TunedObject enemy = planeAt(i); enemy.IsSet()) further.push_back(enemy);
    bindList(inGameFloatParameters[2], kBoundFloatRows, planeAt(1), TunedKind::Plane, further);
  }
}

// Gives the default read at binding, not the tuned value. An unknown key returns false and sets
// value to 0.
bool ParametersTuningSystem::TryGetFloatDefaultValue(const std::string& key, float& value) const {
  value = 0;
  const auto found = inGameFloatParamsDict.find(key);
  if (found == inGameFloatParamsDict.end()) return false;
  value = found->second->DefaultValue();
  return true;
}

bool ParametersTuningSystem::TryGetIntDefaultValue(const std::string& key, int& value) const {
  value = 0;
  const auto found = inGameIntParamsDict.find(key);
  if (found == inGameIntParamsDict.end()) return false;
  value = found->second->DefaultValue();
  return true;
}

// Before the first scene start, or after ResetRun, this is an empty map. The reference must not be
// kept across ResetRun, which destroys the dictionary.
const TunedValues& ParametersTuningSystem::CurrentValues() {
  static const TunedValues none;
  return currentValuesDict ? *currentValuesDict : none;
}

// Parameters keep plain pointers to these dictionaries, so OnInit must run again before any of
// them is used.
void ParametersTuningSystem::ResetRun() {
  currentValuesDict.reset();
  firstDefaultsDict.reset();
}

}  // namespace vendaloo
