#include "framework/pooling/IPoolData.h"

#include "platform/Engine.h"

namespace tovarn {

void Pool::GetComponents() {
  cachedComponents.clear();
  if (!prefab) return;
  // A template is a recipe; build it once to see what it is made of.
  platform::GameObject& probe = platform::Instantiate(*prefab);
  for (const auto& component : probe.components()) cachedComponents.emplace_back(typeid(*component));
  platform::Destroy(&probe);
}

}  // namespace tovarn
