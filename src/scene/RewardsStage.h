#pragma once
// The rewards in the scene, in one place: the coin template, the win panel's reward chain, the
// rewarded-video wrapper with its waiting screen, the yes/no dialog, and the scene values of the
// reward systems of each state. A later reward panel joins the chain in BuildWinChain.
#include "platform/GameObject.h"
#include "platform/Prefab.h"

namespace vendaloo {

class InitPlayerRewardSystem;
class RewardGetterSystem;
class SpawnMoneySystem;

inline constexpr const char* kCoinTemplateName = "Coin";

// The gold coin picture of the flying coins, once a run.
const platform::Prefab& RegisterCoinTemplate();
// The win chain on the win panel: its root (no tap trigger), then the coins claim panel.
void BuildWinChain(platform::GameObject& winPanel);
// The waiting screen on top of everything, which takes every tap while it is up, and the
// hidden yes/no dialog.
void BuildRewardOverlays();

void ConfigureRewardGetter(RewardGetterSystem& system);
void ConfigureInitPlayerReward(InitPlayerRewardSystem& system);
void ConfigureSpawnMoney(SpawnMoneySystem& system);

}  // namespace vendaloo
