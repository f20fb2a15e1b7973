/*
 * Keeps one stat per upgrade key and holds its modifiers in step with purchases and bonuses.
 * OnInit creates each stat, adds the upgrade's present multiplier and subscribes to its changes.
 * Later purchases arrive through ChangeModifier and bonuses through IfHasStat, and both reach
 * AddModifier, which saves the game. Adding, removing and reading all try the float dictionary
 * before the int one, so they agree on the stat.
 */
#include "upgrades/PlayerStatsAdapter.h"

#include <algorithm>
#include <cctype>

#include "framework/events/GameSignals.h"
#include "framework/records/GameConfig.h"
#include "framework/records/GameData.h"
#include "framework/states/Bootstrap.h"
#include "platform/Log.h"
#include "platform/Signals.h"
#include "upgrades/Upgrade.h"

namespace vendaloo {

namespace {

std::string Upper(std::string text) {
  // The parameter is unsigned char because std::toupper is undefined for negative values other
  // than EOF.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
  return text;
}

std::string FormatModifier(float value) {
  std::string text = std::to_string(value);
  // "1.100000" reads better as "1.1".
  text.erase(text.find_last_not_of('0') + 1);
  // A whole number such as 2.000000 is left as "2." by the trim above, so the point goes as well.
  if (text.back() == '.') text.pop_back();
  return text;
}

void LogMissing(const std::string& id) { platform::Log::Error("ID: " + id + " WAS NOT IN ANY OF THE DICTS"); }

}  // namespace

void PlayerStatsAdapter::RegisterInjections(tovarn::InjectionFields& fields) {
  GameSystem::RegisterInjections(fields);
  fields(ParametersTuningSystem);
}

void PlayerStatsAdapter::OnInit() {
  platform::SignalHub::Get<tovarn::ApplyBonusSignal>().AddListener(
      *this, [this](const std::string& id, float val) { IfHasStat(id, val); });
  for (const auto& upgrade : upgrades) {
    if (!upgrade) continue;
    const std::string key = upgrade->Key();
    float floatDefault = 0;
    int intDefault = 0;
    // A float default wins over an int one. With neither, or with no tuning system, the key still
    // gets an int stat, so the AddModifier call below has a stat to work on.
    if (ParametersTuningSystem && ParametersTuningSystem->TryGetFloatDefaultValue(key, floatDefault)) {
      AddStat(key, floatDefault);
    } else {
      if (ParametersTuningSystem) ParametersTuningSystem->TryGetIntDefaultValue(key, intDefault);
      AddStat(key, intDefault);
    }
    AddModifier(key, upgrade->statMult());
    // The key is copied into the listener because the loop's string ends with each pass.
    upgrade->OnUpgradeDone.Add(*this,
                               [this, key](float oldMult, float newMult) { ChangeModifier(key, oldMult, newMult); });
  }
}

void PlayerStatsAdapter::AddStat(const std::string& id, float val) { dictFloat.insert_or_assign(id, StatFloat(val)); }

void PlayerStatsAdapter::AddStat(const std::string& id, int val) { dictInt.insert_or_assign(id, StatInt(val)); }

void PlayerStatsAdapter::AddModifier(const std::string& id, float val) {
  platform::Log::Info("Adding modifier: " + FormatModifier(val) + ", id: " + Upper(id));
  if (auto found = dictFloat.find(id); found != dictFloat.end()) {
    found->second.AddModifier(val);
  } else if (auto foundInt = dictInt.find(id); foundInt != dictInt.end()) {
    foundInt->second.AddModifier(val);
  } else {
    LogMissing(id);
  }
  // Purchases and bonuses both pass through here, so this one call saves after either.
  tovarn::Bootstrap::SaveGame();
}

// Does not save by itself; in ChangeModifier the AddModifier that follows does.
void PlayerStatsAdapter::RemoveModifier(const std::string& id, float val) {
  if (auto found = dictFloat.find(id); found != dictFloat.end()) {
    found->second.RemoveModifier(val);
  } else if (auto foundInt = dictInt.find(id); foundInt != dictInt.end()) {
    foundInt->second.RemoveModifier(val);
  } else {
    LogMissing(id);
  }
}

void PlayerStatsAdapter::ChangeModifier(const std::string& key, float oldMult, float newMult) {
  // The old multiplier is swapped out, not stacked: at 0.1 per level, going from level 1 to 2
  // removes 1.1 and adds 1.2.
  RemoveModifier(key, oldMult);
  AddModifier(key, newMult);
  // The budget was written when the level was set up; an ink purchase before the first stroke
  // raises it by the same rule, and the ball pool, filled at the first ball, follows.
  if (key == kInkStat && game && config) game->availableBallsCount = PlayerInkBudget(config->Properties(), this);
}

void PlayerStatsAdapter::IfHasStat(const std::string& id, float val) {
  // Checking first keeps a bonus for an unknown id from logging an error and saving the game.
  if (dictFloat.contains(id) || dictInt.contains(id)) AddModifier(id, val);
}

float PlayerStatsAdapter::OverAllModifier(const std::string& key) const {
  // A key in both dictionaries takes its modifiers on the float stat.
  if (auto found = dictFloat.find(key); found != dictFloat.end()) return found->second.overAllModifier;
  if (auto found = dictInt.find(key); found != dictInt.end()) return found->second.overAllModifier;
  // 1 is the neutral factor, so a key without a stat leaves a product unchanged.
  return 1;
}

}  // namespace vendaloo
