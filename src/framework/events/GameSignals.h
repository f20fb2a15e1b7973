#pragma once
// The typed signals of the game and their small payload records. Signals are looked up by
// class in the signal hub: platform::SignalHub::Get<AddBluePrintSignal>().
#include <array>
#include <span>
#include <string>

#include "framework/utilities/FramerokExtensions.h"
#include "platform/Signals.h"

namespace vendaloo {
class BallHealthComponent;
struct BonusData;
}  // namespace vendaloo

namespace tovarn {

enum class EDailyMissionType : int32_t {
  CompleteLevels = 0,
  BossWin = 1,
  GetCharacterSkin = 2,
  GetBallSkin = 3,
  GetBluePrint = 4,
  SpendInk = 5,
  Upgrade = 6,
};

inline constexpr std::array<EnumName<EDailyMissionType>, 7> kDailyMissionTypeNames{{
    {EDailyMissionType::CompleteLevels, "CompleteLevels"},
    {EDailyMissionType::BossWin, "BossWin"},
    {EDailyMissionType::GetCharacterSkin, "GetCharacterSkin"},
    {EDailyMissionType::GetBallSkin, "GetBallSkin"},
    {EDailyMissionType::GetBluePrint, "GetBluePrint"},
    {EDailyMissionType::SpendInk, "SpendInk"},
    {EDailyMissionType::Upgrade, "Upgrade"},
}};
constexpr std::span<const EnumName<EDailyMissionType>> EnumNames(EDailyMissionType) { return kDailyMissionTypeNames; }

struct AddCurrencyInfo {
  int ammount = 0;  // coins to add
};

struct GrantItemInfo {
  std::string ItemName;  // item key
  int ammount = 0;
};

class AddBluePrintSignal : public platform::Signal<const std::string&> {};       // blueprint key
class SelectBluePrintSignal : public platform::Signal<const std::string&> {};    // blueprint key
class ApplyBonusSignal : public platform::Signal<const std::string&, float> {};  // stat key, value
class BnsPickedSignal : public platform::Signal<const vendaloo::BonusData&> {};
// The ball, the damage and the remaining fraction of its health.
class BallReceivedDamageSignal : public platform::Signal<vendaloo::BallHealthComponent*, float, float> {};
class BallReachedZeroHPSignal : public platform::Signal<vendaloo::BallHealthComponent*> {};
class DailyMissionSignal : public platform::Signal<EDailyMissionType> {};
class GrantCurrencySignal : public platform::Signal<const AddCurrencyInfo&> {};
class GrantItemSignal : public platform::Signal<const GrantItemInfo&> {};
class TryEquipShopItemSignal : public platform::Signal<const std::string&, const std::string&> {};  // item keys
class SettingsClosedSignal : public platform::Signal<> {};
class SaveSettingsSignal : public platform::Signal<> {};

}  // namespace tovarn
