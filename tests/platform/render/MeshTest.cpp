/*
 * Checks the built-in primitive meshes as plain data: their size, per-vertex arrays and winding,
 * then the normals recomputed for a hand-made triangle. The last test builds camera frames from
 * shapes at three scales, to see which of three linked meshes, from full to coarsest, is picked
 * for a given height on screen.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderModule.h"

using namespace platform;

namespace {

// Full width, height and depth expected at scale 1; a flat shape has 0 along its normal.
struct ShapeCase {
  PrimitiveType type;
  glm::vec3 size;
};

TEST(MeshTest, PrimitivesHaveTheirSizeUnitNormalsAndOutwardClockwiseFaces) {
  const ShapeCase cases[] = {{PrimitiveType::Sphere, {1, 1, 1}},   {PrimitiveType::Cube, {1, 1, 1}},
                             {PrimitiveType::Cylinder, {1, 2, 1}}, {PrimitiveType::Capsule, {1, 2, 1}},
                             {PrimitiveType::Quad, {1, 1, 0}},     {PrimitiveType::Plane, {10, 0, 10}}};
  for (const ShapeCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    const Mesh& mesh = *PrimitiveMesh(c.type);
    // Extents are half sizes: the cylinder's (0.5, 1, 0.5) doubles to (1, 2, 1).
    const glm::vec3 size = mesh.bounds().extents * 2.0f;
    EXPECT_NEAR(size.x, c.size.x, 1e-4f);
    EXPECT_NEAR(size.y, c.size.y, 1e-4f);
    EXPECT_NEAR(size.z, c.size.z, 1e-4f);
    // These stop the test on a mismatch because the winding loop below reads normals with vertex
    // indices.
    ASSERT_EQ(mesh.normals.size(), mesh.vertices.size());
    ASSERT_EQ(mesh.uv.size(), mesh.vertices.size());
    ASSERT_EQ(mesh.tangents.size(), mesh.vertices.size());
    for (const glm::vec3& normal : mesh.normals) EXPECT_NEAR(glm::length(normal), 1, 1e-4f);
    // Each face's winding normal agrees with the normals at its corners (outwards).
    int disagreeing = 0;
    for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
      const glm::vec3 a = mesh.vertices[mesh.triangles[i]], b = mesh.vertices[mesh.triangles[i + 1]],
                      c2 = mesh.vertices[mesh.triangles[i + 2]];
      // Clockwise corners give an outward normal in this order: (0,0,0), (0,1,0), (1,0,0) yields
      // (0, 0, -1), towards a viewer at -z.
      const glm::vec3 face = glm::cross(b - a, c2 - a);
      // A triangle with two corners at the pole has no area, so its cross product is about zero
      // and would be counted below as disagreeing.
      if (glm::length(face) < 1e-9f) continue;  // the pole rows of round shapes
      if (glm::dot(face, mesh.normals[mesh.triangles[i]]) <= 0) ++disagreeing;
    }
    EXPECT_EQ(disagreeing, 0);
  }
}

TEST(MeshTest, QuadFacesTheCameraAndPlaneFacesUp) {
  EXPECT_EQ(PrimitiveMesh(PrimitiveType::Quad)->normals[0], glm::vec3(0, 0, -1));
  EXPECT_EQ(PrimitiveMesh(PrimitiveType::Plane)->normals[0], glm::vec3(0, 1, 0));
}

TEST(MeshTest, RecalculatedNormalsOfAClockwiseTriangleFaceTheViewer) {
  Mesh mesh;
  mesh.vertices = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};  // clockwise seen from -z
  mesh.triangles = {0, 1, 2};
  mesh.RecalculateNormals();
  EXPECT_EQ(mesh.normals[1], glm::vec3(0, 0, -1));
  mesh.MarkChanged();
  EXPECT_EQ(mesh.version, 1u);
  // The bounds must follow the vertices: this is the middle between (0,0,0) and (1,1,0).
  EXPECT_EQ(mesh.bounds().center, glm::vec3(0.5f, 0.5f, 0));
}

// Small shapes draw coarser meshes: balls drawn as meshes, bullets, parts.
TEST(MeshTest, SmallShapesDrawCoarserLevels) {
  struct Case {
    PrimitiveType type;
    float large, middle, small;  // scales: hundreds of pixels tall, under 140, a few dozen
  };
  // Capsule and cylinder are 2 units tall and the sphere 1, so halved scales give all three the
  // same heights: 4, 0.5 and 0.1 m.
  const Case cases[] = {{PrimitiveType::Sphere, 4, 0.5f, 0.1f},
                        {PrimitiveType::Capsule, 2, 0.25f, 0.05f},
                        {PrimitiveType::Cylinder, 2, 0.25f, 0.05f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // A new engine for each shape keeps earlier shapes out of the frame, which must hold exactly
    // one item.
    Engine engine;
    GameObject& eye = CreateGameObject("Camera");
    eye.transform().SetPosition({0, 0, -10});
    Camera& camera = eye.AddComponent<Camera>();
    GameObject& shape = CreatePrimitive(c.type);
    // Textured, so that a ball is drawn as a mesh rather than as an exact sphere.
    shape.GetComponent<MeshRenderer>()->material().mainTexture = std::make_shared<Texture>(2, 2);
    const Mesh& full = *PrimitiveMesh(c.type);
    ASSERT_TRUE(full.coarser && full.coarser->coarser);

    CameraFrame frame;
    shape.transform().SetLocalScale(glm::vec3(c.large));
    engine.Module<RenderModule>().BuildFrame(camera, frame);
    ASSERT_EQ(frame.opaque.size(), 1u);
    EXPECT_EQ(frame.opaque[0].mesh, &full);
    shape.transform().SetLocalScale(glm::vec3(c.middle));
    engine.Module<RenderModule>().BuildFrame(camera, frame);
    EXPECT_EQ(frame.opaque[0].mesh, full.coarser.get());
    shape.transform().SetLocalScale(glm::vec3(c.small));  // on the 1920 high screen
    engine.Module<RenderModule>().BuildFrame(camera, frame);
    EXPECT_EQ(frame.opaque[0].mesh, full.coarser->coarser.get());
    EXPECT_LT(full.coarser->coarser->triangles.size(), full.coarser->triangles.size());
    EXPECT_LT(full.coarser->triangles.size(), full.triangles.size());
  }
}

}  // namespace
