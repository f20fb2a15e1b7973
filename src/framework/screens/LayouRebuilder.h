#pragma once
// LayouRebuilder: lays out its rectangle at start and shortly after each enabling, so layout
// groups are right after their content changed.
#include "platform/Component.h"
#include "platform/Routine.h"

namespace tovarn {

class LayouRebuilder : public platform::Component {
 public:
  void Start() override;
  void OnEnable() override;

 private:
  void Rebuild();
  platform::Routine RebuildLater();
};

}  // namespace tovarn
