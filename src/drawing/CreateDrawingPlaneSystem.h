#pragma once
// CreateDrawingPlaneSystem: puts the drawing plane into the world. Touches count only where
// their ray hits this plane, so its template carries a collider on a layer of the drawing
// system's layer mask.
#include "framework/states/GameSystem.h"
#include "platform/Prefab.h"

namespace vendaloo {

class CreateDrawingPlaneSystem : public tovarn::GameSystem, public tovarn::IIniting {
 public:
  // Scene value.
  const platform::Prefab* drawingPlanePrefab = nullptr;

  void OnInit() override;
  void CreateDrawingPlane();
};

}  // namespace vendaloo
