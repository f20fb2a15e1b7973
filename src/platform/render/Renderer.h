#pragma once
// Renderer: the base of everything that draws in the world. Enabled renderers on active objects
// are known to the render module; each frame it lets them advance (trails, particles) and then
// add themselves to every camera whose culling mask holds their object's layer.
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/render/Material.h"
#include "platform/render/MaterialPropertyBlock.h"

namespace platform {

class FrameBuilder;

class Renderer : public Component {
 public:
  std::vector<std::shared_ptr<Material>> sharedMaterials;
  int sortingOrder = 0;     // transparent things draw in ascending order, then back to front
  bool castShadows = true;  // opaque meshes only; a ground that shadows nothing can skip it

  // The first shared material (nullptr when there is none).
  std::shared_ptr<Material> sharedMaterial() const;
  void SetSharedMaterial(std::shared_ptr<Material> material);
  // This renderer's own copy of its first material, made on first use: editing it changes
  // this renderer only. Prefer a property block where many renderers differ.
  Material& material();
  std::vector<std::shared_ptr<Material>>& materials();

  void SetPropertyBlock(const MaterialPropertyBlock& block) { propertyBlock_ = block; }
  void GetPropertyBlock(MaterialPropertyBlock& block) const { block = propertyBlock_; }
  bool HasPropertyBlock() const { return !propertyBlock_.isEmpty(); }

  // The colour and float this renderer draws with: the property block's value, else the material's.
  Color EffectiveColor(const Material& material, const std::string& property = "_Color") const;
  float EffectiveFloat(const Material& material, const std::string& property) const;

  // Frame work, called by the render module.
  virtual void Advance(float) {}  // once a frame, before any camera draws, even headless
  virtual void AddToFrame(FrameBuilder& builder) const = 0;

  void OnEnable() override;
  void OnDisable() override;

 private:
  MaterialPropertyBlock propertyBlock_;
  std::vector<std::weak_ptr<Material>> instances_;  // the copies material() made, per slot
};

}  // namespace platform
