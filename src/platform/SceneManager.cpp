/*
 * Maps scene indexes to builder functions and passes load requests and active-index queries to the
 * current engine.
 */
#include "platform/SceneManager.h"

#include <map>

#include "platform/Engine.h"

namespace platform {

namespace {
// The function-local static is built on the first call, so registrations made during static
// initialisation find it ready.
std::map<int, SceneManager::Builder>& Builders() {
  static std::map<int, SceneManager::Builder> builders;
  return builders;
}
}  // namespace

void SceneManager::RegisterScene(int index, Builder builder) { Builders()[index] = std::move(builder); }

const SceneManager::Builder* SceneManager::Find(int index) {
  auto found = Builders().find(index);
  return found == Builders().end() ? nullptr : &found->second;
}

void SceneManager::LoadScene(int index) { Engine::Current().RequestSceneLoad(index); }

int SceneManager::GetActiveSceneIndex() { return Engine::Current().activeSceneIndex(); }

}  // namespace platform
