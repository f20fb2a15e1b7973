#pragma once
// The reward records: what a reward is, and the banked rewards of the player and the level.
#include <array>
#include <span>
#include <string>

#include "framework/events/Event.h"
#include "framework/records/SpriteRef.h"
#include "framework/states/EGamestate.h"

namespace platform {
class Object;
}

namespace tovarn {

enum class ERewardType : int32_t { Currency = 0, Skin = 1 };

inline constexpr std::array<EnumName<ERewardType>, 2> kRewardTypeNames{{
    {ERewardType::Currency, "Currency"},
    {ERewardType::Skin, "Skin"},
}};
constexpr std::span<const EnumName<ERewardType>> EnumNames(ERewardType) { return kRewardTypeNames; }

struct MissionReward {
  SpriteRef SpriteFill;
  SpriteRef SpriteOutLine;
  SpriteRef Icon;
  ERewardType eRewardType = ERewardType::Currency;
  int Ammount = 0;
  std::string Key;
  std::string dbKey;

  // Everything but `dbKey`, which the copy leaves empty.
  MissionReward DeepCopy() const {
    MissionReward copy;
    copy.Ammount = Ammount;
    copy.Key = Key;
    copy.eRewardType = eRewardType;
    copy.SpriteFill = SpriteFill;
    copy.SpriteOutLine = SpriteOutLine;
    copy.Icon = Icon;
    return copy;
  }

  template <class V>
  void Fields(V& v) {
    v("SpriteFill", SpriteFill);
    v("SpriteOutLine", SpriteOutLine);
    v("Icon", Icon);
    v("eRewardType", eRewardType);
    v("Ammount", Ammount);
    v("Key", Key);
    v("dbKey", dbKey);
  }
};

// The argument of reward callbacks.
struct MissionOverArgs {
  MissionReward Reward;
};

struct RewardInfo {
  int Money = 0;
  int KeysCount = 0;
  float SkinProgress = 0;
  MissionReward SkinReward;
  // Grants SkinReward; rebuilt at every scene load, never stored.
  Event<platform::Object*, const MissionOverArgs&> SkinRewardCallback;

  template <class V>
  void Fields(V& v) {
    v("Money", Money);
    v("KeysCount", KeysCount);
    v("SkinProgress", SkinProgress);
    v("SkinReward", SkinReward);
  }
};

}  // namespace tovarn
