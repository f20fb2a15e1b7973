#pragma once
// GameData: the state of the level being played; a new one at every scene start, never stored.
// The component types it refers to belong to the game's subsystems and are only named here.
#include <array>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "framework/events/Event.h"
#include "framework/events/GameSignals.h"
#include "framework/records/RewardInfo.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/Prefab.h"
#include "platform/Ref.h"
#include "platform/Transform.h"

namespace platform {
class Material;
class Mesh;
}  // namespace platform

namespace vendaloo {
class PlaneComponent;
class KeyComponent;
class CheckConnectionUIComponent;
class ItemDragHandlerComponent;
struct BluePrintData;
enum class ThemeType : int32_t;
}  // namespace vendaloo

namespace tovarn {

struct LevelInfo {
  vendaloo::ThemeType CurrentTheme{};
  int LevelInLoop = 0;
  bool IsBossLevel = false;
};

struct AdsInfo {
  float lastTimeSinceStartupWatchedAds = 0;  // seconds since start-up when an advertisement was last watched
  bool RewardWatched = false;
};

// The two ball signals, handed to every ball.
struct BallSignals {
  tovarn::BallReceivedDamageSignal* BallReceivedDamageSignal =
      &platform::SignalHub::Get<tovarn::BallReceivedDamageSignal>();
  tovarn::BallReachedZeroHPSignal* BallReachedZeroHPSignal =
      &platform::SignalHub::Get<tovarn::BallReachedZeroHPSignal>();
};

// The shop's events; the object arguments are scene objects.
struct ShopCallBacks {
  Event<platform::GameObject*, const std::vector<platform::GameObject*>&> OnPreviewBallSkinChagnge;
  Event<platform::GameObject*, const std::vector<platform::GameObject*>&> OnBallSkinChagnge;
  // The character skins pass the template of the skin's model.
  Event<const platform::Prefab*> OnPreviewCharacterSkinChagnge;
  Event<const platform::Prefab*> OnCharacterSkinChagnge;
  Event<> OnBluePrintChanged;
  Event<> OnBuyNewSkin;
  Event<int> OnChangeShopPanel;
};

class GameData : public platform::Object {
 public:
  bool allDetailsWereConnected = false;
  bool allDetailsWereAdded = false;
  bool allBallsSpawned = false;
  bool win = false;
  bool isOver = false;
  std::vector<bool> objectsConnections;  // one flag per connection zone of the player's fighter
  float BallradiusMultForDensity = 0;
  int availableBallsCount = 0;  // the level's ink budget, in balls
  int usedBallsCount = 0;
  int inkWillPaint = 0;  // ink spent plus the estimate for the stroke in progress, in balls
  int countPlayerItems = 0;
  std::vector<glm::vec2> MoveDirectionArr;
  platform::Ref<vendaloo::PlaneComponent> playerPlane;
  platform::Ref<vendaloo::KeyComponent> keyComponent;
  std::vector<platform::Ref<vendaloo::PlaneComponent>> enemiesPlanes;
  std::vector<platform::Ref<vendaloo::PlaneComponent>> allPlanes;
  std::vector<platform::Ref<vendaloo::CheckConnectionUIComponent>> CheckConnectionUIs;
  platform::Ref<platform::Transform> PlaneToDrawing;
  platform::Ref<platform::Transform> MoneyHolder;
  platform::Ref<platform::GameObject> Environment;
  const platform::Prefab* CoinPrefab = nullptr;
  // Shared with the renderers and mesh filters that wear them.
  std::vector<std::shared_ptr<platform::Material>> playersMat;
  std::vector<std::vector<std::shared_ptr<platform::Material>>> seconPlayerMat;
  std::vector<std::vector<std::shared_ptr<platform::Material>>> CheatBallMaterials;
  std::shared_ptr<platform::Mesh> playerMesh;
  std::vector<std::shared_ptr<platform::Mesh>> secondaryMesh;
  std::vector<std::shared_ptr<platform::Mesh>> CheatBallMeshes;
  std::shared_ptr<vendaloo::BluePrintData> BluePrintData;
  tovarn::LevelInfo LevelInfo;
  ShopCallBacks shopCallBacks;
  RewardInfo LevelRewardInfo;
  tovarn::AdsInfo AdsInfo;
  tovarn::BallSignals BallSignals;
  platform::Ref<vendaloo::ItemDragHandlerComponent> CurrentItemDragHandle;
  Event<> OnKeyActivate;
  Event<> OnInkOut;
};

}  // namespace tovarn
