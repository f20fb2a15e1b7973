#pragma once
// StarterSkinSystem: applies the starting character skin as the level is set up, which
// creates the player's fighter. It stands in for the shop's equipping of skins.
#include "framework/states/GameSystem.h"
#include "platform/Prefab.h"

namespace vendaloo {

class StarterSkinSystem : public tovarn::GameSystem, public tovarn::IIniting {
 public:
  // Scene value: the model of the starting skin.
  const platform::Prefab* characterModel = nullptr;

  void OnInit() override;
};

}  // namespace vendaloo
