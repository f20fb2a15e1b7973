#pragma once
// Engine: the frame loop. One Tick is one frame:
//   starts -> fixed steps (FixedUpdate, fixed-step routines, modules' physics step)
//   -> Update -> routines -> modules' after-update work (tweens) -> LateUpdate
//   -> end-of-frame destruction and scene load -> render.
#include <memory>
#include <optional>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/Clock.h"
#include "platform/RoutineScheduler.h"
#include "platform/Scene.h"

namespace platform {

// A piece of the engine that joins the frame loop (input, physics, tweens, rendering).
class EngineModule {
 public:
  virtual ~EngineModule() = default;
  virtual void BeginFrame() {}
  virtual void PhysicsStep(float) {}
  virtual void AfterUpdate() {}
  virtual void Render() {}
  virtual void BeforeSceneLoad() {}
};

struct EngineOptions {
  bool headless = true;
};

class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static bool HasCurrent();

  Scene& scene() { return *scene_; }
  RoutineScheduler& routines() { return routines_; }
  bool headless() const { return options_.headless; }
  bool inCallbacks() const { return inCallbacks_; }  // a frame's hooks are running

  void Tick(float realDeltaSeconds);
  void Ticks(int frames, float realDeltaSeconds = 1.0f / 50.0f);

  // Modules are created on first use and live as long as the engine.
  template <class M>
  M& Module() {
    if (M* existing = FindModule<M>()) return *existing;
    auto module = std::make_unique<M>();
    M& result = *module;
    moduleIndex_[typeid(M)] = module.get();
    modules_.push_back(std::move(module));
    return result;
  }
  template <class M>
  M* FindModule() const {
    auto found = moduleIndex_.find(typeid(M));
    return found == moduleIndex_.end() ? nullptr : static_cast<M*>(found->second);
  }

  void RequestSceneLoad(int index) { pendingScene_ = index; }
  int activeSceneIndex() const { return activeScene_; }
  // Loads at once outside a frame; called from a frame's callbacks it waits for the end of the frame.
  void LoadSceneNow(int index);

 private:
  void RunCallbacks();  // the frame's phases from the modules' begin to the delayed destroys
  void RunFixedSteps();
  void EndOfFrame();

  EngineOptions options_;
  RoutineScheduler routines_;
  std::unique_ptr<Scene> scene_;
  std::vector<std::unique_ptr<EngineModule>> modules_;
  std::unordered_map<std::type_index, EngineModule*> moduleIndex_;
  double fixedAccumulator_ = 0;
  std::optional<int> pendingScene_;
  int activeScene_ = -1;
  bool inCallbacks_ = false;  // objects must not be freed while this is set
  Engine* previous_ = nullptr;
  bool previousGuarded_ = false;
};

// Scene-wide helpers on the current engine.
GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);
void Destroy(GameObject* object);
void Destroy(Component* component);
void Destroy(GameObject* object, float delaySeconds);  // game time
void Destroy(Component* component, float delaySeconds);
void DontDestroyOnLoad(GameObject& object);
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  return Engine::Current().scene().FindObjectsOfType<T>(includeInactive);
}
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  return Engine::Current().scene().FindObjectOfType<T>(includeInactive);
}

}  // namespace platform
