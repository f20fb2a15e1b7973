/*
 * Builds small scenes of game states for tests and logs what the engine calls on the systems in
 * them. A test adds states with AddState, hangs probes or other systems under them with AddSystem,
 * then adds the installers and bootstrap with AddCore and runs frames. Each probe appends a tagged
 * line to one shared list, which the test then reads or counts.
 */
#pragma once
// Game systems that record their lifecycle calls, and a small builder of state scenes.
#include <string>
#include <vector>

#include "framework/injection/InjectionsInstaller.h"
#include "framework/records/GameConfig.h"
#include "framework/records/PlayerDataInstaller.h"
#include "framework/states/Bootstrap.h"
#include "framework/states/ChangeStateSystem.h"
#include "framework/states/GameStateInstaller.h"
#include "framework/states/GameStateSetuper.h"
#include "framework/states/GameSystem.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Time.h"

namespace tovarn::testing {

// One list for the whole process, so probes of different classes write into it in true call order.
// A test that counts entries has to start from an emptied list.
inline std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

// Matches whole entries only: "P1.Update" does not count "P1.Update@3", because the frame number
// is part of the entry.
inline int CountOf(const std::string& call) {
  int count = 0;
  for (const auto& entry : Calls()) count += entry == call;
  return count;
}

// Each N is its own class, since the registry holds one system per class.
template <int N>
class Probe : public GameSystem, public IIniting, public IUpdating, public IFixedUpdating, public IDisposing {
 public:
  // Probe<2> logs as "P2". The tag belongs to the instance, so a test can rename one probe.
  std::string tag = "P" + std::to_string(N);
  void OnInit() override { Calls().push_back(tag + ".Init"); }
  void OnUpdate() override { Calls().push_back(tag + ".Update@" + std::to_string(platform::Time::frameCount)); }
  void OnFixedUpdate() override { Calls().push_back(tag + ".Fixed"); }
  void OnDispose() override { Calls().push_back(tag + ".Dispose"); }

  PlayerData* Player() const { return player; }
  GameConfig* Config() const { return config; }
  GameData* Game() const { return game; }
};

inline GameStateSetuper& AddState(EGamestate type, std::vector<EGamestate> allowed, bool restarting = false) {
  auto& setuper =
      platform::CreateGameObject("State " + FramerokExtensions::GetName(type)).AddComponent<GameStateSetuper>();
  setuper.type = type;
  setuper.allowedTransitions = std::move(allowed);
  setuper.isRestarting = restarting;
  return setuper;
}

// The system's object becomes a child of the state's object; that parent link is what ties it to
// its state here.
template <class S>
S& AddSystem(GameStateSetuper& setuper) {
  return platform::CreateGameObject("system", &setuper.transform()).AddComponent<S>();
}

// Borrowed pointers to components that sit together on one "Installers" object; they are good only
// while that object lives.
struct CoreObjects {
  GameStateInstaller* installer;
  Bootstrap* bootstrap;
  InjectionsInstaller* injections;
  PlayerDataInstaller* playerData;
};

// Without a config the bootstrap gets a fresh default GameConfig, so it has one either way.
inline CoreObjects AddCore(std::vector<EGamestate> startOrder, std::shared_ptr<GameConfig> config = nullptr) {
  platform::GameObject& root = platform::CreateGameObject("Installers");
  auto& installer = root.AddComponent<GameStateInstaller>();
  installer.useArray = true;
  installer.getFromScene = true;
  installer.gameStatesOrder = std::move(startOrder);
  auto& playerData = root.AddComponent<PlayerDataInstaller>();
  auto& injections = root.AddComponent<InjectionsInstaller>();
  auto& bootstrap = root.AddComponent<Bootstrap>();
  bootstrap.config = config ? config : std::make_shared<GameConfig>();
  return {&installer, &bootstrap, &injections, &playerData};
}

}  // namespace tovarn::testing
