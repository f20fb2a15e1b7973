#pragma once
// MeshFilter: the mesh its object's MeshRenderer draws.
#include <memory>

#include "platform/Component.h"
#include "platform/render/Mesh.h"

namespace platform {

class MeshFilter : public Component {
 public:
  std::shared_ptr<Mesh> sharedMesh;
};

}  // namespace platform
