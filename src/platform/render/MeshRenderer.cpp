/*
 * Submits the MeshFilter's mesh to the frame builder with its world matrix and material values;
 * without a filter, mesh or triangles nothing is added.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/GameObject.h"
#include "platform/render/FrameBuilder.h"
#include "platform/render/MeshFilter.h"

namespace platform {

void MeshRenderer::AddToFrame(FrameBuilder& builder) const {
  const MeshFilter* filter = GetComponent<MeshFilter>();
  if (!filter || !filter->sharedMesh || filter->sharedMesh->triangles.empty()) return;
  const std::shared_ptr<Material> shared = sharedMaterial();
  // The reference outlives the temporary pointer because DefaultMaterial holds its material in a
  // static.
  const Material& material = shared ? *shared : *DefaultMaterial();
  builder.AddMesh(*filter->sharedMesh, material, transform().localToWorldMatrix(), EffectiveColor(material),
                  EffectiveFloat(material, "_Glossiness"), sortingOrder, castShadows);
}

}  // namespace platform
