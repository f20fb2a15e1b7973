#pragma once
// A headless fight without the scene: the event hub, the shared records and fighters built from
// the real ball template, with rotors, a character and joints made as the joining passes make
// them. Systems are made on their own objects and injected by hand.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "drawing/JoiningPasses.h"
#include "framework/events/EventManager.h"
#include "framework/injection/InjectionsInstaller.h"
#include "framework/records/GameConfig.h"
#include "framework/records/GameData.h"
#include "framework/records/PlayerData.h"
#include "framework/states/Bootstrap.h"
#include "framework/states/GameSystem.h"
#include "framework/states/RunStatics.h"
#include "model/BallComponent.h"
#include "model/BallHealthComponent.h"
#include "model/BluePrint.h"
#include "model/CharacterComponent.h"
#include "model/PlaneComponent.h"
#include "model/PropellerComponent.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Prefab.h"
#include "platform/Prefs.h"
#include "platform/Signals.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "scene/BallTemplate.h"
#include "scene/Layers.h"

namespace vendaloo::testing {

inline constexpr float kFrame = 1.0f / 50.0f;

class BattleTest : public ::testing::Test {
 protected:
  BattleTest() {
    platform::Log::SetQuiet(true);
    platform::Prefs::Use(std::make_unique<platform::MemoryPrefsStore>());
    ResetStatics();
    SetUpLayers();
    events = &platform::CreateGameObject("EventManager").AddComponent<tovarn::EventManager>();
    ballTemplate = &RegisterBallTemplate();
    config->restartBallAttackTime = 0.3f;
    tovarn::Properties& hp = config->Properties();
    hp.PlayerBallHP(100);
    hp.BotBallHP(80);
    hp.SmallBotBallHP(50);
    Frames(1);
  }
  ~BattleTest() override { ResetStatics(); }

  static void ResetStatics() { tovarn::ResetRunStatics(); }

  template <class T>
  T& AddSystem() {
    T& system = platform::CreateGameObject(typeid(T).name()).template AddComponent<T>();
    tovarn::InjectionsInstaller::Inject({&system}, {player.get(), config.get(), game.get()});
    return system;
  }

  // A fighter root, listed as the player (the first made) or as the next enemy.
  PlaneComponent& Fighter(const std::string& name, glm::vec3 position = glm::vec3(0.0f)) {
    platform::GameObject& root = platform::CreateGameObject(name);
    root.transform().SetPosition(position);
    auto& plane = root.AddComponent<PlaneComponent>();
    if (!game->playerPlane) {
      game->playerPlane = plane;
    } else {
      game->enemiesPlanes.emplace_back(plane);
      plane.planeIndex = static_cast<int>(game->enemiesPlanes.size());
    }
    game->allPlanes.emplace_back(plane);
    return plane;
  }

  // A ball under the fighter's root at a local position, in its list; enemy balls on "EnemyBall".
  BallComponent& Ball(PlaneComponent& plane, glm::vec3 local) {
    platform::GameObject& object = platform::Instantiate(*ballTemplate, &plane.transform());
    object.transform().SetLocalPosition(local);
    auto& ball = *object.GetComponent<BallComponent>();
    if (plane.planeIndex != 0) {
      object.SetLayer(kEnemyBallLayer);
      ball.SetPlane(&plane);
    }
    ball.SetPlaneIndex(plane.planeIndex);
    plane.ballsComponents.emplace_back(ball);
    return ball;
  }

  // A row of balls from `from`, one ball size apart along x.
  std::vector<BallComponent*> Row(PlaneComponent& plane, glm::vec3 from, int count) {
    std::vector<BallComponent*> balls;
    for (int i = 0; i < count; ++i) balls.push_back(&Ball(plane, from + glm::vec3(kBallSize * i, 0, 0)));
    return balls;
  }

  // The parent of the fighter's parts: its blueprint when it has one, else its root.
  static platform::Transform& PartsParent(PlaneComponent& plane) {
    return plane.BluePrint ? plane.BluePrint->transform() : plane.transform();
  }

  static void Kinematic(platform::GameObject& object, glm::vec3 size) {
    auto& body = object.AddComponent<platform::Rigidbody>();
    body.SetIsKinematic(true);
    body.SetUseGravity(false);
    object.AddComponent<platform::BoxCollider>().SetSize(size);
  }

  PropellerComponent& Rotor(PlaneComponent& plane, glm::vec3 local, bool horizontal) {
    platform::GameObject& object = platform::CreateGameObject(horizontal ? "Thruster" : "Rotor", &PartsParent(plane));
    object.SetLayer(plane.planeIndex == 0 ? kSpawningObjectsLayer : kEnemyPartsLayer);
    object.transform().SetLocalPosition(local);
    Kinematic(object, glm::vec3(0.3f));
    auto& rotor = object.AddComponent<PropellerComponent>();
    rotor.isHorisontal = horizontal;
    plane.propellerComponents.emplace_back(rotor);
    plane.spawningObjectComponents.emplace_back(rotor);
    return rotor;
  }

  // The player's character sits beside its blueprint, an enemy's among its parts.
  CharacterComponent& Character(PlaneComponent& plane, glm::vec3 local) {
    platform::Transform& parent = plane.planeIndex == 0 ? plane.transform() : PartsParent(plane);
    platform::GameObject& object = platform::CreateGameObject("Character", &parent);
    object.SetLayer(plane.planeIndex == 0 ? kSpawningObjectsLayer : kEnemyPartsLayer);
    object.transform().SetLocalPosition(local);
    Kinematic(object, glm::vec3(0.3f, 0.6f, 0.3f));
    auto& character = object.AddComponent<CharacterComponent>();
    plane.characterComponent = character;
    return character;
  }

  // A blueprint object under the player's root; parts made afterwards go under it.
  BluePrint& GiveBluePrint(PlaneComponent& plane) {
    platform::GameObject& object = platform::CreateGameObject("BluePrint", &plane.transform());
    auto& bluePrint = object.AddComponent<BluePrint>();
    plane.BluePrint = bluePrint;
    return bluePrint;
  }

  static void Chain(const std::vector<PlaneElementComponent*>& elements) {
    for (size_t i = 1; i < elements.size(); ++i) JoinElements(*elements[i - 1], *elements[i]);
  }

  // An enemy whose character hangs on its only vertical rotor by a neck of three balls, with a
  // horizontal rotor on the character's other side.
  struct NeckEnemy {
    PlaneComponent* plane;
    PropellerComponent* rotor;
    PropellerComponent* thruster;
    std::vector<BallComponent*> neck;
    CharacterComponent* character;
  };
  NeckEnemy BuildNeckEnemy(glm::vec3 position) {
    NeckEnemy enemy{};
    enemy.plane = &Fighter("Enemy", position);
    enemy.rotor = &Rotor(*enemy.plane, {0, 1.5f, 0}, false);
    enemy.neck = Row(*enemy.plane, {0.3f, 1.5f, 0}, 3);
    enemy.character = &Character(*enemy.plane, {1.2f, 1.5f, 0});
    enemy.thruster = &Rotor(*enemy.plane, {1.6f, 1.5f, 0}, true);
    Chain({enemy.rotor, enemy.neck[0], enemy.neck[1], enemy.neck[2], enemy.character, enemy.thruster});
    return enemy;
  }

  static bool Falls(PlaneElementComponent& element) {
    platform::Rigidbody* body = element.Rb();
    return body->useGravity() && !body->isKinematic();
  }

  // Error lines that contain the text.
  static int Errors(const platform::LogCapture& log, const std::string& text) {
    int count = 0;
    for (const platform::LogLine& line : log.lines())
      if (line.level == platform::LogLevel::Error && line.text.find(text) != std::string::npos) ++count;
    return count;
  }

  // Frames of the engine; after each, the systems in `updating` get their frame update, as the
  // fight's state gives it.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      engine.Tick(kFrame);
      for (tovarn::IUpdating* system : updating) system->OnUpdate();
    }
  }
  void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }

  std::vector<tovarn::IUpdating*> updating;

  platform::Engine engine;
  std::shared_ptr<tovarn::PlayerData> player = std::make_shared<tovarn::PlayerData>();
  std::shared_ptr<tovarn::GameConfig> config = std::make_shared<tovarn::GameConfig>();
  std::shared_ptr<tovarn::GameData> game = std::make_shared<tovarn::GameData>();
  tovarn::EventManager* events = nullptr;
  const platform::Prefab* ballTemplate = nullptr;
};

}  // namespace vendaloo::testing
