#pragma once
// The real game scene driven into a fight as the start button will launch it: the Default fighter
// is drawn with the scripted pointer, a spur that only two balls join to it is added, a detail is
// dropped on one of those two, the joining passes run (OnStartGameAction) and the Game state
// begins 0.5 s later. The enemy is made here, in place of the level's: its character hangs on its
// only vertical rotor by a neck of three balls. Shared by the headless run and the window
// screenshots, which own the engine.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "battle/BallBreakingSystem.h"
#include "drawing/DrawingSystem.h"
#include "drawing/JoiningPasses.h"
#include "framework/events/EventManager.h"
#include "framework/records/GameData.h"
#include "framework/states/Bootstrap.h"
#include "framework/states/RunStatics.h"
#include "model/ArenaLayout.h"
#include "model/BallComponent.h"
#include "model/CharacterComponent.h"
#include "model/ItemComponent.h"
#include "model/PlaneComponent.h"
#include "model/PropellerComponent.h"
#include "model/SpawningObjectComponent.h"
#include "platform/Engine.h"
#include "platform/Prefab.h"
#include "platform/Screen.h"
#include "platform/Signals.h"
#include "platform/input/Input.h"
#include "platform/input/PointerScript.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "scene/BallTemplate.h"
#include "scene/GameScene.h"
#include "scene/Layers.h"

namespace vendaloo::e2e {

inline constexpr float kFrame = 1.0f / 50.0f;

class BattleRun {
 public:
  struct NeckEnemy {
    platform::Ref<PlaneComponent> plane;
    platform::Ref<PropellerComponent> rotor;
    std::vector<platform::Ref<BallComponent>> neck;
    std::vector<platform::Ref<BallComponent>> body;
    platform::Ref<CharacterComponent> character;
  };

  explicit BattleRun(platform::Engine& engine) : engine_(engine) {}
  ~BattleRun() { tovarn::ResetRunStatics(); }

  // A fresh level waiting for the first stroke.
  void StartLevel() {
    tovarn::ResetRunStatics();
    RegisterGameScene();
    engine_.LoadSceneNow(kGameSceneIndex);
    RunUntil([] { return Ready(); }, 200);
    if (!Ready()) throw std::runtime_error("the level did not reach the drawing");
  }

  static tovarn::GameData* FindGame() {
    for (const auto& item : tovarn::Bootstrap::itemsToInject)
      if (auto* game = dynamic_cast<tovarn::GameData*>(item.get())) return game;
    return nullptr;
  }
  static tovarn::GameData& Game() { return *FindGame(); }
  static PlaneComponent& Player() { return *Game().playerPlane; }
  static bool Ready() {
    const tovarn::GameData* game = FindGame();
    return game && tovarn::Bootstrap::currentState &&
           tovarn::Bootstrap::GetCurrentGamestate() == tovarn::EGamestate::Drawing && game->playerPlane &&
           game->PlaneToDrawing;
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine_.Tick(kFrame);
  }
  void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }
  void RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int frame = 0; frame < maxFrames && !done(); ++frame) engine_.Tick(kFrame);
  }

  // The Default fighter through every zone, then a spur straight up across the middle of the
  // stroke between the rotors, well away from every part.
  void DrawFighterWithSpur() {
    std::vector<glm::vec2> zones;
    for (const auto& zone : Player().spawningObjectComponents) zones.push_back(OnScreen(zone->ZoneCentre()));
    Stroke(zones);
    FinishStrokes();
    mainBalls_ = Player().ballsComponents.size();
    const glm::vec3 rotorLine = (Rotor("RotorLeft") + Rotor("RotorRight")) * 0.5f;
    // A stroke's first ball comes one spacing (0.4 ball sizes) after the press: pressed one and a
    // half spacings below the line, the spur's first two balls lie half a spacing either side of
    // it, within reach of its balls, and the third is out of reach.
    const glm::vec3 start = rotorLine - glm::vec3(0, 0.6f * kBallSize, 0);
    Stroke({OnScreen(start), OnScreen(start + glm::vec3(0, 1.1f, 0))});
    FinishStrokes();
  }

  // The spur's balls, in drawing order, and those of them joined to a ball of the main stroke.
  std::vector<platform::Ref<BallComponent>> Spur() const {
    const auto& balls = Player().ballsComponents;
    return {balls.begin() + static_cast<long>(std::min(mainBalls_, balls.size())), balls.end()};
  }
  std::vector<platform::Ref<BallComponent>> JoiningBalls() const {
    const auto spur = Spur();
    std::vector<platform::Ref<BallComponent>> joining;
    for (const auto& ball : spur) {
      const bool outward = std::any_of(
          ball->contactingElementsList.begin(), ball->contactingElementsList.end(), [&](const auto& neighbour) {
            return std::none_of(spur.begin(), spur.end(),
                                [&](const auto& own) { return PlaneElementComponent::ElementRef(own) == neighbour; });
          });
      if (outward) joining.push_back(ball);
    }
    return joining;
  }

  // What the details menu leaves on a ball: a kinematic detail on "Details", its child.
  platform::Ref<ItemComponent> DropDetail(BallComponent& ball) {
    platform::GameObject& detail = platform::CreateGameObject("Gun", &ball.transform());
    detail.SetLayer(kDetailsLayer);
    detail.transform().SetLocalPosition(glm::vec3(0.0f));
    auto& body = detail.AddComponent<platform::Rigidbody>();
    body.SetIsKinematic(true);
    body.SetUseGravity(false);
    detail.AddComponent<platform::BoxCollider>().SetSize({0.5f, 0.12f, 0.12f});
    GameObject& look = platform::CreatePrimitive(platform::PrimitiveType::Cube, "Barrel", &detail.transform());
    look.transform().SetLocalScale({1.7f, 0.4f, 0.4f});
    look.GetComponent<platform::MeshRenderer>()->SetSharedMaterial(
        std::make_shared<platform::Material>(platform::Shaders::kStandard, platform::Color::FromBytes(60, 66, 80)));
    auto& item = detail.AddComponent<ItemComponent>();
    Player().Add(item);
    return item;
  }

  NeckEnemy BuildNeckEnemy(glm::vec3 position = kSpawnEnemyPoint) {
    NeckEnemy enemy;
    platform::GameObject& root = platform::CreateGameObject("NeckEnemy");
    root.transform().SetPosition(position);
    auto& plane = root.AddComponent<PlaneComponent>();
    enemy.plane = plane;
    enemy.rotor = &MakePart<PropellerComponent>(plane, "Rotor", {0, 1.4f, 0}, {0.3f, 0.3f, 0.3f});
    for (int i = 1; i <= 3; ++i) enemy.neck.emplace_back(&EnemyBall(plane, {0, 1.4f - i * 0.12f, 0}));
    enemy.character = &MakePart<CharacterComponent>(plane, "Pilot", {0, 0.7f, 0}, {0.34f, 0.5f, 0.3f});
    for (int i = 0; i < 5; ++i) enemy.body.emplace_back(&EnemyBall(plane, {-0.24f + i * 0.12f, 0.39f, 0}));
    enemy.rotor->isHorisontal = false;
    // Like the player's parts in the fight: a body of its own that hangs on the driven character.
    enemy.rotor->Rb()->SetIsKinematic(false);
    plane.propellerComponents.emplace_back(enemy.rotor);
    plane.characterComponent = enemy.character;
    std::vector<PlaneElementComponent*> chain{enemy.rotor.Get()};
    for (const auto& ball : enemy.neck) chain.push_back(ball.Get());
    chain.push_back(enemy.character.Get());
    for (size_t i = 1; i < chain.size(); ++i) JoinElements(*chain[i - 1], *chain[i]);
    for (const auto& ball : enemy.body) JoinElements(*ball, *enemy.character);
    // It takes the place of whatever enemy the level made, so the run is the same on any level.
    auto& all = Game().allPlanes;
    for (const auto& other : Game().enemiesPlanes) {
      std::erase(all, other);
      if (other) platform::Destroy(&other->gameObject());
    }
    Game().enemiesPlanes = {platform::Ref<PlaneComponent>(plane)};
    all.emplace_back(plane);
    return enemy;
  }

  // A floor whose top is the arena's ground, until the level's environment brings one.
  static void BuildGround() {
    platform::GameObject& ground = platform::CreatePrimitive(platform::PrimitiveType::Cube, "TestGround");
    ground.SetLayer(kGroundLayer);
    ground.transform().SetPosition({7, kGroundYPosition - 0.5f, 0});
    ground.transform().SetLocalScale({60, 1, 8});
    ground.AddComponent<platform::BoxCollider>().SetSize(glm::vec3(1.0f));
  }

  // The start button's launch: the joining passes now, the fight 0.5 s later.
  void Launch(const std::function<void()>& beforeFight = {}) {
    tovarn::EventManager::Instance()->StartGame();
    if (beforeFight) beforeFight();
    Seconds(0.5f);
    tovarn::Bootstrap::ChangeGameState(tovarn::EGamestate::Game);
    Frames(1);
  }

  static int ActiveFragmentSets(int planeIndex) {
    const auto& queue = tovarn::Bootstrap::GetSystem<BallBreakingSystem>().Queue(planeIndex);
    return static_cast<int>(
        std::count_if(queue.begin(), queue.end(), [](const auto& set) { return set && set->activeSelf(); }));
  }

  static glm::vec2 OnScreen(const glm::vec3& world) {
    const glm::vec3 point = platform::Camera::main()->WorldToScreenPoint(world);
    return {point.x, point.y};
  }

 private:
  using GameObject = platform::GameObject;

  static glm::vec3 Rotor(const std::string& name) {
    for (const auto& rotor : Player().propellerComponents)
      if (rotor->gameObject().name == name) return rotor->transform().position();
    throw std::runtime_error("the Default blueprint has no " + name);
  }

  void Stroke(const std::vector<glm::vec2>& points, float pixelsPerFrame = 14) {
    platform::PointerScript script;
    long long frame = 0;
    script.Press(frame, ToReference(points.front()));
    for (size_t i = 1; i < points.size(); ++i) {
      const int steps = std::max(1, static_cast<int>(glm::distance(points[i - 1], points[i]) / pixelsPerFrame));
      for (int step = 1; step <= steps; ++step)
        script.Move(++frame, ToReference(glm::mix(points[i - 1], points[i], static_cast<float>(step) / steps)));
    }
    script.Release(++frame, ToReference(points.back()));
    engine_.Module<platform::InputModule>().Play(script);
    Frames(static_cast<int>(frame) + 2);
  }
  void FinishStrokes() {
    RunUntil([] { return !tovarn::Bootstrap::GetSystem<DrawingSystem>().isDrawingNow; }, 1000);
  }
  static glm::vec2 ToReference(glm::vec2 screen) {
    return screen * platform::PointerScript::kReferenceSize /
           glm::vec2(platform::Screen::width, platform::Screen::height);
  }

  static BallComponent& EnemyBall(PlaneComponent& plane, glm::vec3 local) {
    GameObject& object = platform::Instantiate(*platform::PrefabRegistry::Find(kBallTemplateName), &plane.transform());
    object.SetLayer(kEnemyBallLayer);
    object.transform().SetLocalPosition(local);
    auto& ball = *object.GetComponent<BallComponent>();
    plane.ballsComponents.emplace_back(ball);
    static const auto red =
        std::make_shared<platform::Material>(platform::Shaders::kStandard, platform::Color::FromBytes(214, 62, 52));
    object.GetComponent<platform::MeshRenderer>()->SetSharedMaterial(red);
    return ball;
  }

  template <class Part>
  static Part& MakePart(PlaneComponent& plane, const char* name, glm::vec3 local, glm::vec3 size) {
    GameObject& object = platform::CreatePrimitive(platform::PrimitiveType::Cube, name, &plane.transform());
    object.SetLayer(kEnemyPartsLayer);
    object.transform().SetLocalPosition(local);
    object.transform().SetLocalScale(size);
    auto& body = object.AddComponent<platform::Rigidbody>();
    body.SetIsKinematic(true);
    body.SetUseGravity(false);
    object.AddComponent<platform::BoxCollider>().SetSize(glm::vec3(1.0f));
    object.GetComponent<platform::MeshRenderer>()->SetSharedMaterial(
        std::make_shared<platform::Material>(platform::Shaders::kStandard, platform::Color::FromBytes(70, 110, 200)));
    return object.AddComponent<Part>();
  }

  platform::Engine& engine_;
  size_t mainBalls_ = 0;
};

}  // namespace vendaloo::e2e
