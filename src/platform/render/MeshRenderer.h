#pragma once
// MeshRenderer: draws its object's MeshFilter mesh with its first material, lit by the sun.
#include "platform/render/Renderer.h"

namespace platform {

class MeshRenderer : public Renderer {
 public:
  void AddToFrame(FrameBuilder& builder) const override;
};

}  // namespace platform
