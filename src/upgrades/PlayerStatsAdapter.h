#pragma once
// PlayerStatsAdapter: the one registry of the player's stats, keyed like the upgrades. A stat's
// base value comes from the tuning parameter of its key; its modifiers are one per upgrade (its
// current multiplier) and one per running bonus. The drawing and the fight read a key's product
// through IPlayerStats. Built once per scene load, never stored.
#include <map>
#include <string>
#include <vector>

#include "framework/states/GameSystem.h"
#include "model/ITuningDefaults.h"
#include "model/PlayerStats.h"
#include "model/Stat.h"
#include "platform/Ref.h"

namespace vendaloo {

class Upgrade;

class PlayerStatsAdapter : public tovarn::GameSystem, public tovarn::IIniting, public IPlayerStats {
 public:
  // Scene data.
  std::vector<platform::Ref<Upgrade>> upgrades;

  void RegisterInjections(tovarn::InjectionFields& fields) override;
  void OnInit() override;

  // Creates (or replaces) the stat of `id`, with no modifiers.
  void AddStat(const std::string& id, float val);
  void AddStat(const std::string& id, int val);
  void AddModifier(const std::string& id, float val);
  void RemoveModifier(const std::string& id, float val) override;
  void ChangeModifier(const std::string& key, float oldMult, float newMult);
  // A bonus: a modifier for a key that has a stat, nothing otherwise.
  void IfHasStat(const std::string& id, float val);

  float OverAllModifier(const std::string& key) const override;

  std::map<std::string, StatInt> dictInt;
  std::map<std::string, StatFloat> dictFloat;

 private:
  const ITuningDefaults* ParametersTuningSystem = nullptr;
};

}  // namespace vendaloo
