#pragma once
// PoolInstaller: creates the pools of the pool assets found in a resources folder.
#include <string>

#include "platform/Component.h"

namespace tovarn {

class PoolInstaller : public platform::Component {
 public:
  // Scene data.
  bool usePooling = false;
  int baseCapacity = 0;
  std::string loadingPath = "Pooling";

  int StartPriority() const override { return 10; }
  void Start() override;
};

}  // namespace tovarn
