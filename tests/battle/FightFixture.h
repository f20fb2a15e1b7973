/*
 * Sets up a fight in code and keeps its shared state for the tests built on it. The constructor
 * resets the statics, makes the event hub and the screen, and puts the fight into the Game state.
 * A test then adds fighters, which enter the lists of the game record, and adds systems, which are
 * handed that same record and so find those fighters. State changes come back through the static
 * event and collect in states. The destructor puts back the statics and the engine's time settings
 * for the next test.
 */
#pragma once
// A headless engine with what the fight's systems lean on: the layers, the event hub, the fight
// screen, the shared records, and small fighters made of a character with a hit box and a few
// balls. Systems are made on their own objects and injected by hand; a state change only
// records the new state, as the state machine would.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "framework/injection/InjectionsInstaller.h"
#include "framework/pooling/PoolingSystem.h"
#include "framework/records/GameConfig.h"
#include "framework/records/GameData.h"
#include "framework/records/PlayerData.h"
#include "framework/screens/GameUIScreen.h"
#include "framework/screens/UIManager.h"
#include "framework/states/Bootstrap.h"
#include "framework/states/RunStatics.h"
#include "model/BallComponent.h"
#include "model/BallHealthComponent.h"
#include "model/BulletComponent.h"
#include "model/CharacterComponent.h"
#include "model/HitBoxComponent.h"
#include "model/PlaneComponent.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Prefab.h"
#include "platform/Prefs.h"
#include "platform/Signals.h"
#include "platform/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "scene/Layers.h"

namespace vendaloo::testing {

// The diameter of a ball: its collider has half of this as radius, and balls in a row stand this
// far apart, so neighbours just touch.
inline constexpr float kBallSize = 0.3f;

// Each test gets a new object of this class, but statics live for the whole run, so they are reset
// both before and after a test.
class FightTest : public ::testing::Test {
 protected:
  FightTest() {
    platform::Log::SetQuiet(true);
    platform::Prefs::Use(std::make_unique<platform::MemoryPrefsStore>());
    ResetStatics();
    SetUpLayers();
    events = &platform::CreateGameObject("EventManager").AddComponent<tovarn::EventManager>();
    platform::GameObject& screenObject = platform::CreateGameObject("GameUIScreen");
    platform::CreateGameObject("Root", &screenObject.transform());
    screen = &screenObject.AddComponent<tovarn::GameUIScreen>();
    screen->type = tovarn::EGamestate::Game;
    platform::CreateGameObject("UIManager").AddComponent<tovarn::UIManager>();
    // Assigned directly, without the event, so this first Game state does not appear in states.
    tovarn::Bootstrap::currentState = std::make_shared<tovarn::GameState>(
        tovarn::EGamestate::Game, false, std::vector<tovarn::EGamestate>{}, std::vector<tovarn::GameSystem*>{});
    // Takes the place of the state machine: the change is logged and becomes the current state at
    // once. Two requests for the same state give two entries, which lets a test notice a result
    // raised twice.
    tovarn::Bootstrap::OnStateChangedEvent.Add([this](tovarn::EGamestate state) {
      states.push_back(state);
      tovarn::Bootstrap::currentState = std::make_shared<tovarn::GameState>(
          state, false, std::vector<tovarn::EGamestate>{}, std::vector<tovarn::GameSystem*>{});
    });
    config->properties.commonHorisontalSpeed = 4;
    config->properties.commonVerticalSpeed = 3;
  }
  // Time settings are static, and a test may end in the middle of slow motion; left alone they
  // would change the pace of the next test.
  ~FightTest() override {
    ResetStatics();
    platform::Time::timeScale = 1;
    platform::Time::fixedDeltaTime = 0.02f;
  }

  static void ResetStatics() { tovarn::ResetRunStatics(); }

  // Makes and injects the system but does not start it: the caller sets its fields and then calls
  // OnInit. The records are passed as raw pointers and stay owned by the fixture.
  template <class T>
  T& AddSystem() {
    T& system = platform::CreateGameObject(typeid(T).name()).template AddComponent<T>();
    tovarn::InjectionsInstaller::Inject({&system}, {player.get(), config.get(), game.get()});
    return system;
  }

  // One tick is 0.02 s, so 50 frames make a second.
  void Frames(int count) { engine.Ticks(count, 1.0f / 50.0f); }

  // A fighter: its character at `at` with a hit box, and `balls` balls in a row to its right
  // (to its left for an enemy), each joined to the next. The character moves both ways.
  PlaneComponent& MakeFighter(const std::string& name, glm::vec3 at, bool enemy, int balls = 3) {
    platform::GameObject& root = platform::CreateGameObject(name);
    auto& plane = root.AddComponent<PlaneComponent>();
    platform::GameObject& characterObject = platform::CreateGameObject(name + "Character", &root.transform());
    characterObject.SetLayer(enemy ? kEnemyPartsLayer : kSpawningObjectsLayer);
    characterObject.transform().SetPosition(at);
    // Enemies are turned half round the vertical axis to face the player's side.
    if (enemy) characterObject.transform().SetRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));
    auto& body = characterObject.AddComponent<platform::Rigidbody>();
    body.SetIsKinematic(true);
    body.SetUseGravity(false);
    auto& character = characterObject.AddComponent<CharacterComponent>();
    character.wasCheckedHorisontal = character.wasCheckedVertical = true;
    plane.characterComponent = character;
    plane.spawningObjectComponents.emplace_back(character);
    platform::GameObject& hitBoxObject = platform::CreateGameObject("HitBox", &characterObject.transform());
    hitBoxObject.SetLayer(kHitBoxLayer);
    // The hit box has a body of its own, so its trigger does not become part of the character's
    // body.
    hitBoxObject.AddComponent<platform::Rigidbody>().SetIsKinematic(true);
    auto& box = hitBoxObject.AddComponent<platform::BoxCollider>();
    box.SetSize({0.4f, 0.8f, 0.4f});
    box.SetIsTrigger(true);
    auto& hitBox = hitBoxObject.AddComponent<HitBoxComponent>();
    hitBox.characterComponent = character;
    hitBox.groundLayer = platform::LayerTable::Bit(kGroundLayer);
    hitBox.ballLayer = platform::LayerTable::Bit(kPlayerBallLayer) | platform::LayerTable::Bit(kEnemyBallLayer);
    // The chain starts at the character: the first ball is joined to it, and each later one to the
    // ball before.
    platform::Rigidbody* previous = &body;
    for (int i = 0; i < balls; ++i) {
      // Counting from i + 2 leaves room for the character. With a ball size of 0.3 the balls stand
      // 0.6, 0.9 and 1.2 from it; for an enemy at x = 3 that is 2.4, 2.1 and 1.8.
      const glm::vec3 position = at + glm::vec3((enemy ? -1.0f : 1.0f) * kBallSize * static_cast<float>(i + 2), 0, 0);
      BallComponent& ball = MakeBall(name + "Ball" + std::to_string(i), position, enemy, &root.transform());
      plane.ballsComponents.emplace_back(ball);
      auto& joint = ball.gameObject().AddComponent<platform::FixedJoint>();
      joint.SetConnectedBody(previous);
      previous = ball.Rb();
    }
    if (enemy) {
      // The order of creation fixes an enemy's place in this list, and tests find enemies by that
      // place.
      game->enemiesPlanes.emplace_back(plane);
    } else {
      game->playerPlane = plane;
      // The player goes to the front even when enemies were made earlier. The return below keeps
      // it from being listed a second time.
      game->allPlanes.insert(game->allPlanes.begin(), platform::Ref<PlaneComponent>(plane));
      return plane;
    }
    game->allPlanes.emplace_back(plane);
    return plane;
  }

  // Takes a world position, also under a parent. The ball is neither joined nor listed with a
  // plane; the caller does both where needed.
  BallComponent& MakeBall(const std::string& name, glm::vec3 at, bool enemy, platform::Transform* parent = nullptr,
                          float hp = 100) {
    platform::GameObject& object = platform::CreateGameObject(name, parent);
    object.SetLayer(enemy ? kEnemyBallLayer : kPlayerBallLayer);
    object.transform().SetPosition(at);
    auto& body = object.AddComponent<platform::Rigidbody>();
    body.SetUseGravity(false);
    object.AddComponent<platform::SphereCollider>().SetRadius(kBallSize / 2);
    auto& health = object.AddComponent<BallHealthComponent>();
    // The health gets the signals that the game record holds at this moment, so a record replaced
    // later does not reach balls already made.
    health.Init(game->BallSignals.BallReachedZeroHPSignal, game->BallSignals.BallReceivedDamageSignal, hp);
    auto& ball = object.AddComponent<BallComponent>();
    ball.health = health;
    // Any enemy ball gets 1 here, whichever enemy it is made for.
    ball.SetPlaneIndex(enemy ? 1 : 0);
    return ball;
  }

  // A bullet template as the scene registers it: a trigger longer than one step, on a body
  // without gravity that the fight moves by hand (dynamic, so it meets kinematic hit boxes).
  static const platform::Prefab& BulletTemplate() {
    // The function given here builds the template's root; the bullet's collider field must point
    // to the box on that same root.
    return platform::PrefabRegistry::Register("TestBullet", [](platform::GameObject& root) {
      root.SetLayer(kBulletLayer);
      root.AddComponent<platform::Rigidbody>().SetUseGravity(false);
      auto& box = root.AddComponent<platform::BoxCollider>();
      box.SetSize({0.4f, 0.1f, 0.1f});
      box.SetIsTrigger(true);
      auto& bullet = root.AddComponent<BulletComponent>();
      bullet.collider = box;
      bullet.hitBoxLayer = platform::LayerTable::Bit(kHitBoxLayer);
      bullet.ballLayer = platform::LayerTable::Bit(kPlayerBallLayer) | platform::LayerTable::Bit(kEnemyBallLayer);
    });
  }

  // Declared first, so it exists before the constructor creates objects and is destroyed after the
  // records that refer to them.
  platform::Engine engine;
  std::shared_ptr<tovarn::PlayerData> player = std::make_shared<tovarn::PlayerData>();
  std::shared_ptr<tovarn::GameConfig> config = std::make_shared<tovarn::GameConfig>();
  std::shared_ptr<tovarn::GameData> game = std::make_shared<tovarn::GameData>();
  tovarn::EventManager* events = nullptr;
  tovarn::GameUIScreen* screen = nullptr;
  std::vector<tovarn::EGamestate> states;
};

}  // namespace vendaloo::testing
