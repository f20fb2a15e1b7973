#include "scene/StatesBuilder.h"

#include <string>
#include <vector>

#include "drawing/OpenDrawingStateSystem.h"
#include "framework/screens/UIElementSystem.h"
#include "framework/states/GameStateSetuper.h"
#include "platform/Engine.h"
#include "rewards/RewardGetterSystem.h"
#include "scene/RewardsStage.h"

namespace vendaloo {

namespace {

using tovarn::EGamestate;

tovarn::GameStateSetuper& AddState(platform::Transform& parent, EGamestate type, std::vector<EGamestate> allowed,
                                   bool restarting = false) {
  platform::GameObject& object = platform::CreateGameObject(tovarn::FramerokExtensions::GetName(type), &parent);
  auto& setuper = object.AddComponent<tovarn::GameStateSetuper>();
  setuper.type = type;
  setuper.allowedTransitions = std::move(allowed);
  setuper.isRestarting = restarting;
  return setuper;
}

template <class S>
S& AddSystem(tovarn::GameStateSetuper& state, const std::string& name) {
  return platform::CreateGameObject(name, &state.transform()).AddComponent<S>();
}

}  // namespace

StatesParts BuildStates() {
  platform::Transform& states = platform::CreateGameObject("States").transform();
  StatesParts parts;

  // Loading wires the shared overlay and goes straight on to the drawing.
  auto& loading = AddState(states, EGamestate::Loading, {EGamestate::Drawing});
  AddSystem<tovarn::UIElementSystem>(loading, "UIElementSystem");
  // Before the drawing opens: its initialisation may already grant.
  ConfigureRewardGetter(AddSystem<RewardGetterSystem>(loading, "RewardGetterSystem"));
  AddSystem<OpenDrawingStateSystem>(loading, "OpenDrawingState");
  parts.loading = loading;

  // The drawing and the details stage; the start button leaves for the fight.
  parts.drawing = AddState(states, EGamestate::Drawing, {EGamestate::Game});
  parts.game = AddState(states, EGamestate::Game, {EGamestate::Result});
  // A level ends by reloading the scene, never by another state.
  parts.result = AddState(states, EGamestate::Result, {});
  return parts;
}

}  // namespace vendaloo
