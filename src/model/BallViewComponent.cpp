/*
 * Finds the renderer and mesh filter in Awake, then hands them shared materials and meshes;
 * setters called earlier cannot reach them.
 */
#include "model/BallViewComponent.h"

#include "platform/GameObject.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

namespace vendaloo {

void BallViewComponent::Awake() {
  meshRenderer_ = GetComponent<platform::MeshRenderer>();
  meshFilter = GetComponent<platform::MeshFilter>();
}

void BallViewComponent::SetMaterial(const std::vector<std::shared_ptr<platform::Material>>& materials,
                                    const std::string& colorPropertyName) {
  // Without a first material there is no base colour to read, so both the old colour and the old
  // materials stay.
  if (materials.empty() || !materials[0]) return;
  color_ = materials[0]->GetColor(colorPropertyName);
  if (meshRenderer_) meshRenderer_->sharedMaterials = materials;
}

void BallViewComponent::SetMesh(const std::shared_ptr<platform::Mesh>& mesh) {
  if (meshFilter) meshFilter->sharedMesh = mesh;
}

}  // namespace vendaloo
