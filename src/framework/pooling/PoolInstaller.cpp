/*
 * Loads the pool assets under loadingPath and passes them to PoolingSystem in one call; with
 * usePooling off it does nothing.
 */
#include "framework/pooling/PoolInstaller.h"

#include "framework/pooling/PoolingSystem.h"
#include "platform/Log.h"
#include "platform/Resources.h"

namespace tovarn {

void PoolInstaller::Start() {
  if (!usePooling) return;
  std::vector<IPoolData*> pools;
  for (Pool* pool : platform::Resources::LoadAll<Pool>(loadingPath)) pools.push_back(pool);
  platform::Log::Warning(platform::Format("FOUND POOLS: {0}", {std::to_string(pools.size())}));
  PoolingSystem::Init(pools, baseCapacity);
}

}  // namespace tovarn
