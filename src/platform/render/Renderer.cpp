/*
 * Manages a renderer's material slots and picks the colours and floats it draws with. The shared
 * slots and the weak instance list run in parallel, index by index. Reading the shared material
 * copies nothing, while asking for an editable one replaces the slots with private clones.
 */
#include "platform/render/Renderer.h"

#include "platform/Engine.h"
#include "platform/render/RenderModule.h"

namespace platform {

std::shared_ptr<Material> Renderer::sharedMaterial() const {
  return sharedMaterials.empty() ? nullptr : sharedMaterials.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  if (sharedMaterials.empty()) {
    sharedMaterials.push_back(std::move(material));
  } else {
    sharedMaterials.front() = std::move(material);
  }
}

Material& Renderer::material() { return *materials().front(); }

std::vector<std::shared_ptr<Material>>& Renderer::materials() {
  if (sharedMaterials.empty()) sharedMaterials.push_back(DefaultMaterial());
  instances_.resize(sharedMaterials.size());
  for (size_t i = 0; i < sharedMaterials.size(); ++i) {
    // A slot that still matches its weak reference already holds this renderer's clone, so earlier
    // edits survive repeated calls. The null test comes first because an expired reference also
    // locks to null and would pass an empty slot as done.
    if (sharedMaterials[i] && instances_[i].lock() == sharedMaterials[i]) continue;
    sharedMaterials[i] = (sharedMaterials[i] ? sharedMaterials[i] : DefaultMaterial())->Clone();
    instances_[i] = sharedMaterials[i];
  }
  return sharedMaterials;
}

Color Renderer::EffectiveColor(const Material& material, const std::string& property) const {
  return propertyBlock_.HasColor(property) ? propertyBlock_.GetColor(property) : material.GetColor(property);
}

float Renderer::EffectiveFloat(const Material& material, const std::string& property) const {
  return propertyBlock_.HasFloat(property) ? propertyBlock_.GetFloat(property) : material.GetFloat(property);
}

void Renderer::OnEnable() { Engine::Current().Module<RenderModule>().Register(*this); }

void Renderer::OnDisable() { Engine::Current().Module<RenderModule>().Unregister(*this); }

}  // namespace platform
