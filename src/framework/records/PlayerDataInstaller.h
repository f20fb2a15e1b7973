#pragma once
// PlayerDataInstaller: loads the player record at scene start, hands it to injection and
// saves it whenever the game saves.
#include <memory>

#include "framework/records/PlayerData.h"
#include "platform/Component.h"

namespace tovarn {

// Negative stored key counts and skin progress become 0, each with a warning.
void RepairStoredRewards(PlayerData& player);

class PlayerDataInstaller : public platform::Component {
 public:
  // Scene data, not read.
  bool isTesting = false;

  int StartPriority() const override { return 10; }
  void Start() override;
  void Save();

  PlayerData* record() const { return record_.get(); }

 private:
  std::shared_ptr<PlayerData> record_;
};

}  // namespace tovarn
