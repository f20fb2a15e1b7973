#pragma once
// BallViewComponent: the look of a ball, its materials and mesh. Color keeps the colour of
// the first material, the base that damage tints away from.
#include <memory>
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace platform {
class Material;
class Mesh;
class MeshFilter;
class MeshRenderer;
}  // namespace platform

namespace vendaloo {

class BallViewComponent : public platform::Component {
 public:
  platform::Ref<platform::MeshFilter> meshFilter;

  void Awake() override;

  const platform::Color& Color() const { return color_; }
  platform::MeshRenderer* MeshRenderer() const { return meshRenderer_.Get(); }

  void SetMaterial(const std::vector<std::shared_ptr<platform::Material>>& materials,
                   const std::string& colorPropertyName);
  void SetMesh(const std::shared_ptr<platform::Mesh>& mesh);

 private:
  platform::Color color_;
  platform::Ref<platform::MeshRenderer> meshRenderer_;
};

}  // namespace vendaloo
