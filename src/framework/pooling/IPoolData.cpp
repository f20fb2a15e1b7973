#include "framework/pooling/IPoolData.h"

#include <stdexcept>

#include "platform/Engine.h"

namespace tovarn {

const platform::Prefab& Pool::Template() const {
  if (!prefab) throw std::logic_error("Pool asset \"" + name + "\" has no template (field prefab)");
  return *prefab;
}

void Pool::GetComponents() {
  cachedComponents.clear();
  if (!prefab) return;
  // A template is a recipe: build it once under an inactive holder, so that none of its
  // components wakes up, to see what it is made of.
  platform::GameObject& holder = platform::CreateGameObject("PoolTemplateProbe");
  holder.SetActive(false);
  platform::GameObject& probe = platform::Instantiate(*prefab, &holder.transform());
  for (const auto& component : probe.components()) cachedComponents.emplace_back(typeid(*component));
  platform::Destroy(&holder);
}

}  // namespace tovarn
