/*
 * Owns the frame loop and the lifetime of the scene, routines and modules. Tick advances the
 * clocks, runs the callbacks, then flushes destroyed objects, carries out a pending scene load and
 * renders. A load asked for during callbacks is put off to the end of the frame, after the hooks
 * have returned. The free functions at the end act on the current engine's scene.
 */
#include "platform/Engine.h"

#include <algorithm>
#include <cassert>
#include <string>

#include "platform/CallbackGuard.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "platform/ScopeExit.h"
#include "platform/Time.h"

namespace platform {

namespace {
Engine* currentEngine = nullptr;
}  // namespace

// Remembers the engine and guard state it replaces, and the destructor puts them back, so nested
// engines must be destroyed in reverse order of creation.
Engine::Engine(EngineOptions options)
    : options_(options), previous_(currentEngine), previousGuarded_(CallbackGuard::active()) {
  currentEngine = this;
  CallbackGuard::SetActive(false);  // until the first frame
  Time::Reset();
  scene_ = std::make_unique<Scene>(routines_);
}

Engine::~Engine() {
  // Objects go first: their OnDestroy and OnDisable hooks may still reach the modules.
  for (Transform* root : std::vector<Transform*>(scene_->roots())) scene_->Destroy(root->gameObject());
  scene_->FlushDestroyed();
  routines_.StopEverything();
  // The scene goes before the modules, which are then removed last added first.
  scene_.reset();
  while (!modules_.empty()) modules_.pop_back();
  currentEngine = previous_;
  CallbackGuard::SetActive(previousGuarded_);
}

Engine& Engine::Current() {
  assert(currentEngine && "no engine is running");
  return *currentEngine;
}

bool Engine::HasCurrent() { return currentEngine != nullptr; }

void Engine::Tick(float realDeltaSeconds) {
  assert(!inCallbacks_ && "a frame is not ticked from inside a frame");
  ++Time::frameCount;
  Time::unscaledDeltaTime = realDeltaSeconds;
  Time::realtimeSinceStartup += realDeltaSeconds;
  Time::unscaledTime = Time::realtimeSinceStartup;
  // Only game time is clamped and scaled: with a maximum of 0.1 and a timeScale of 2, a 0.5 s
  // frame adds 0.2 to time but 0.5 to unscaledTime.
  Time::deltaTime = std::min(realDeltaSeconds, Time::maximumDeltaTime) * Time::timeScale;
  Time::time += Time::deltaTime;

  CallbackGuard::SetActive(true);
  {
    inCallbacks_ = true;
    // Clears the flag even when RunCallbacks throws.
    const ScopeExit leaveCallbacks([this] { inCallbacks_ = false; });
    RunCallbacks();
  }
  // Must follow the block above: with inCallbacks_ still set, LoadSceneNow would only queue the
  // load again.
  EndOfFrame();
  for (auto& module : modules_) module->Render();
}

void Engine::RunCallbacks() {
  for (auto& module : modules_) module->BeginFrame();
  scene_->RunPendingStarts();
  RunFixedSteps();
  // A second pass, for starts left pending by the fixed steps, before Update runs.
  scene_->RunPendingStarts();
  scene_->RunUpdate();
  routines_.ResumeAfterUpdate();
  for (auto& module : modules_) module->AfterUpdate();
  scene_->RunLateUpdate();
  scene_->RunDelayedDestroys();
}

void Engine::Ticks(int frames, float realDeltaSeconds) {
  for (int i = 0; i < frames; ++i) Tick(realDeltaSeconds);
}

void Engine::RunFixedSteps() {
  // No cap on the steps per frame: deltaTime is already clamped by maximumDeltaTime, and
  // dropping steps would let physics fall behind game time under a large timeScale.
  fixedAccumulator_ += Time::deltaTime;
  // Each step overwrites deltaTime, so the frame's own value is kept and restored for Update.
  const float frameDelta = Time::deltaTime;
  const ScopeExit restoreDelta([frameDelta] { Time::deltaTime = frameDelta; });
  // fixedDeltaTime is read again before each step: a step may change it.
  while (Time::fixedDeltaTime > 0 && fixedAccumulator_ >= Time::fixedDeltaTime - 1e-7) {
    const float step = Time::fixedDeltaTime;
    // The remainder carries over: 0.05 accumulated with a step of 0.02 runs two steps and leaves
    // 0.01. The small tolerance in the condition lets a step run when rounding leaves the sum just
    // short.
    fixedAccumulator_ -= step;
    Time::fixedTime += step;
    Time::deltaTime = step;
    Time::inFixedTimeStep = true;
    const ScopeExit leaveStep([] { Time::inFixedTimeStep = false; });
    scene_->RunFixedUpdate();
    routines_.ResumeFixedStep();
    // Physics steps last, after the hooks and routines of the same step.
    for (auto& module : modules_) module->PhysicsStep(step);
  }
}

void Engine::EndOfFrame() {
  scene_->FlushDestroyed();
  if (!pendingScene_) return;
  const int index = *pendingScene_;
  // Cleared before loading, so that a request made during the load is not wiped afterwards.
  pendingScene_.reset();
  LoadSceneNow(index);
}

void Engine::LoadSceneNow(int index) {
  if (inCallbacks_) {
    RequestSceneLoad(index);
    return;
  }
  // Looked up before anything is torn down, so an unknown index leaves the current scene as it is.
  const SceneManager::Builder* builder = SceneManager::Find(index);
  if (!builder) {
    Log::Error("Scene " + std::to_string(index) + " cannot be loaded: no scene has that index");
    return;
  }
  for (auto& module : modules_) module->BeforeSceneLoad();
  scene_->DestroyAllExceptSurvivors();
  scene_->FlushDestroyed();
  // Set before the builder runs, so code it calls already sees the new index.
  activeScene_ = index;
  (*builder)(*scene_);
}

GameObject& CreateGameObject(std::string name, Transform* parent) {
  return Engine::Current().scene().CreateGameObject(std::move(name), parent);
}

void Destroy(GameObject* object) {
  if (object) Engine::Current().scene().Destroy(*object);
}

void Destroy(Component* component) {
  if (component) Engine::Current().scene().Destroy(*component);
}

void Destroy(GameObject* object, float delaySeconds) {
  if (object) Engine::Current().scene().Destroy(*object, delaySeconds);
}

void Destroy(Component* component, float delaySeconds) {
  if (component) Engine::Current().scene().Destroy(*component, delaySeconds);
}

void DontDestroyOnLoad(GameObject& object) {
  // Detached first, so that destroying a former parent on a scene load does not take the object
  // along.
  object.transform().SetParent(nullptr);
  object.dontDestroyOnLoad = true;
}

}  // namespace platform
