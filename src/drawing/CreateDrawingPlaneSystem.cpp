/*
 * Instantiates the drawing plane at initialisation and publishes its transform on game, where the
 * drawing system compares it with what a touch ray hits.
 */
#include "drawing/CreateDrawingPlaneSystem.h"

#include <stdexcept>

#include "framework/records/GameData.h"

namespace vendaloo {

void CreateDrawingPlaneSystem::OnInit() { CreateDrawingPlane(); }

void CreateDrawingPlaneSystem::CreateDrawingPlane() {
  if (!drawingPlanePrefab) throw std::logic_error("CreateDrawingPlaneSystem has no drawing plane template");
  platform::GameObject& plane = platform::Instantiate(*drawingPlanePrefab);
  game->PlaneToDrawing = platform::Ref<platform::Transform>(plane.transform());
}

}  // namespace vendaloo
