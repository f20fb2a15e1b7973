/*
 * Checks how a ball gets its look: the config maps a material's shader to the name of its colour
 * property, and the view uses such a name to read its base colour while passing materials and mesh
 * to the object's renderer and filter.
 */
#include <gtest/gtest.h>

#include <memory>

#include "model/BallViewComponent.h"
#include "model/ShadersColorConfig.h"
#include "platform/Engine.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"

using namespace platform;
using namespace vendaloo;

TEST(StructureBallView, ColourPropertyComesFromTheShaderOrDefaults) {
  ShadersColorConfig config;
  config.shaderColorProperties = {{"Toon", "_BaseColor"}, {"Glass", "_Tint"}};
  EXPECT_EQ(config.GetColorPropertyName(Material("Toon")), "_BaseColor");
  EXPECT_EQ(config.GetColorPropertyName(Material("Glass")), "_Tint");
  EXPECT_EQ(config.GetColorPropertyName(Material(Shaders::kStandard)), "_Color");
  // Pairs added later are found too.
  config.shaderColorProperties.push_back({Shaders::kStandard, "_MainColor"});
  // The same lookup fell back to "_Color" a moment ago, so the pairs must be read afresh rather
  // than cached at the first call.
  EXPECT_EQ(config.GetColorPropertyName(Material(Shaders::kStandard)), "_MainColor");
}

TEST(StructureBallView, MaterialSetsTheBaseColourAndTheRendererMaterials) {
  Engine engine;
  GameObject& ball = CreatePrimitive(PrimitiveType::Sphere, "Ball");
  auto& view = ball.AddComponent<BallViewComponent>();
  auto toon = std::make_shared<Material>("Toon");
  toon->SetColor("_BaseColor", Color(0.2f, 0.4f, 0.6f));
  auto rim = std::make_shared<Material>("Rim");

  view.SetMaterial({toon, rim}, "_BaseColor");
  EXPECT_EQ(view.Color(), Color(0.2f, 0.4f, 0.6f));
  ASSERT_NE(view.MeshRenderer(), nullptr);
  // Shared pointers compare by address, so the renderer must hold these same material instances,
  // in this order, and not copies.
  EXPECT_EQ(view.MeshRenderer()->sharedMaterials, (std::vector<std::shared_ptr<Material>>{toon, rim}));

  auto cube = PrimitiveMesh(PrimitiveType::Cube);
  view.SetMesh(cube);
  EXPECT_EQ(ball.GetComponent<MeshFilter>()->sharedMesh, cube);
}
