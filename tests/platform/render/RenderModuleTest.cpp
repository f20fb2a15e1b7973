/*
 * Checks what the render module prepares for a backend, without a display: the list that UI
 * painters fill each tick, and the camera frames that BuildFrame sorts into spheres, opaque meshes
 * and transparent meshes. The frame tests create objects in the fixture's engine, call BuildFrame
 * directly and read the lists, so they need no tick. The rest cover when a renderer gets its own
 * material and, at the end, how writing a PNG reports failure.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PngFile.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderModule.h"

using namespace platform;

namespace {

class RenderModuleTest : public ::testing::Test {
 protected:
  RenderModule& module() { return engine.Module<RenderModule>(); }
  Engine engine;
};

TEST_F(RenderModuleTest, PaintersFillAFreshListInTheOrderTheyWereAdded) {
  std::vector<std::string> order;
  const glm::vec2 corners[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  const glm::vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  module().AddUiPainter([&](UiDrawList& list) {
    order.push_back("back");
    // Holds on the second tick too, so last frame's quads must be gone before the first painter
    // runs.
    EXPECT_TRUE(list.vertices.empty());
    list.AddQuad(corners, uvs, Color::White());
  });
  module().AddUiPainter([&](UiDrawList& list) {
    order.push_back("front");
    EXPECT_EQ(list.vertices.size(), 4u);
  });
  engine.Ticks(2);
  EXPECT_EQ(order, (std::vector<std::string>{"back", "front", "back", "front"}));
  // One quad is two triangles, so 6 indices; two frames kept together would give 12.
  EXPECT_EQ(module().uiDrawList().indices.size(), 6u);
}

TEST_F(RenderModuleTest, HeadlessRendersNothingAndReadsNothingBack) {
  Texture screen;
  engine.Tick(0.02f);
  // The fixture's engine has default options, which give a backend that does not draw; a capture
  // must then report failure.
  EXPECT_FALSE(module().backend().draws());
  EXPECT_FALSE(module().CaptureScreen(screen));
}

TEST_F(RenderModuleTest, FrameHoldsWhatTheCameraSeesByLayer) {
  GameObject& eye = CreateGameObject("Camera");
  eye.transform().SetPosition({0, 0, -10});
  Camera& camera = eye.AddComponent<Camera>();
  CreatePrimitive(PrimitiveType::Sphere, "Seen");
  GameObject& hidden = CreatePrimitive(PrimitiveType::Cube, "Hidden");
  hidden.SetLayer(5);
  camera.cullingMask = ~(1 << 5);

  CameraFrame frame;
  module().BuildFrame(camera, frame);
  ASSERT_EQ(frame.spheres.size(), 1u);
  EXPECT_EQ(frame.spheres[0].mesh, PrimitiveMesh(PrimitiveType::Sphere).get());
  EXPECT_TRUE(frame.opaque.empty());

  hidden.SetLayer(0);
  // The same frame object is filled again, so BuildFrame must drop the old items: the sphere count
  // is still 1 after three builds.
  module().BuildFrame(camera, frame);
  EXPECT_EQ(frame.opaque.size(), 1u);
  hidden.SetActive(false);
  module().BuildFrame(camera, frame);
  EXPECT_TRUE(frame.opaque.empty());
  EXPECT_EQ(frame.spheres.size(), 1u);
}

TEST_F(RenderModuleTest, PropertyBlockColourWinsOverTheSharedMaterial) {
  GameObject& eye = CreateGameObject("Camera");
  Camera& camera = eye.AddComponent<Camera>();
  auto shared = std::make_shared<Material>(Shaders::kStandard, Color(0, 0, 1));
  MeshRenderer& first = *CreatePrimitive(PrimitiveType::Sphere).GetComponent<MeshRenderer>();
  MeshRenderer& second = *CreatePrimitive(PrimitiveType::Sphere).GetComponent<MeshRenderer>();
  first.SetSharedMaterial(shared);
  second.SetSharedMaterial(shared);
  MaterialPropertyBlock block;
  block.SetColor("_Color", Color(1, 0, 0));
  first.SetPropertyBlock(block);

  CameraFrame frame;
  module().BuildFrame(camera, frame);
  ASSERT_EQ(frame.spheres.size(), 2u);
  // Items come in creation order here, and each carries its own colour while both keep pointing to
  // one material.
  EXPECT_EQ(frame.spheres[0].color, Color(1, 0, 0));
  EXPECT_EQ(frame.spheres[1].color, Color(0, 0, 1));
  EXPECT_EQ(frame.spheres[0].material, frame.spheres[1].material);
  EXPECT_EQ(shared->color(), Color(0, 0, 1));
}

TEST_F(RenderModuleTest, MaterialAccessMakesOneCopyForThatRendererOnly) {
  auto shared = std::make_shared<Material>(Shaders::kStandard, Color(0, 1, 0));
  MeshRenderer& first = *CreatePrimitive(PrimitiveType::Sphere).GetComponent<MeshRenderer>();
  MeshRenderer& second = *CreatePrimitive(PrimitiveType::Sphere).GetComponent<MeshRenderer>();
  first.SetSharedMaterial(shared);
  second.SetSharedMaterial(shared);
  // The first call gives this renderer its own copy, so the colour change must reach neither the
  // shared material nor the other renderer. The reference is not used after SetSharedMaterial
  // below, which replaces that copy.
  Material& own = first.material();
  own.SetColor(Color(1, 1, 0));
  EXPECT_EQ(&first.material(), &own);  // asking again keeps the same copy
  EXPECT_EQ(second.sharedMaterial(), shared);
  EXPECT_EQ(shared->color(), Color(0, 1, 0));
  // Putting a shared material back and asking again makes a new copy of it.
  first.SetSharedMaterial(shared);
  EXPECT_NE(&first.material(), shared.get());
}

TEST_F(RenderModuleTest, TransparentDrawsSortBackToFront) {
  GameObject& eye = CreateGameObject("Camera");
  eye.transform().SetPosition({0, 0, -10});
  Camera& camera = eye.AddComponent<Camera>();
  auto glass = std::make_shared<Material>(Shaders::kStandard, Color(1, 1, 1, 0.5f));
  glass->transparent = true;
  // Neither this order nor its reverse is the expected one, so only real sorting by distance
  // passes: 11, 15 and 13 m from the camera.
  for (float z : {1.0f, 5.0f, 3.0f}) {
    GameObject& object = CreatePrimitive(PrimitiveType::Sphere);
    object.transform().SetPosition({0, 0, z});
    object.GetComponent<MeshRenderer>()->SetSharedMaterial(glass);
  }
  CameraFrame frame;
  module().BuildFrame(camera, frame);
  ASSERT_EQ(frame.transparent.size(), 3u);
  std::vector<float> depths;
  // The sorted items hold an index into transparentMeshes, whose own order is not checked; column
  // 3 of a model matrix is the position, so its z tells which ball it is.
  for (const TransparentItem& item : frame.transparent)
    depths.push_back(frame.transparentMeshes[item.index].model[3].z);
  EXPECT_EQ(depths, (std::vector<float>{5, 3, 1}));
}

// Which list a sphere-mesh renderer lands in: exact spheres only where one can match the mesh.
TEST_F(RenderModuleTest, OnlyOpaqueUntexturedEvenlyScaledSphereMeshesBecomeSpheres) {
  enum class Goes { Sphere, Opaque, Transparent };
  struct Case {
    const char* name;
    std::function<void(GameObject& ball, GameObject& parent)> setUp;
    Goes goes;
    float radius = 0;
  };
  const Case cases[] = {
      {"plain ball", [](GameObject&, GameObject&) {}, Goes::Sphere, 0.5f},
      {"scaled with its parent",
       [](GameObject& ball, GameObject& parent) {
         // Scales multiply down the hierarchy, starting from a radius of 0.5 at scale 1: 0.5 x 2 x
         // 0.3 = 0.3.
         parent.transform().SetLocalScale(glm::vec3(2));
         ball.transform().SetLocalScale(glm::vec3(0.3f));
       },
       Goes::Sphere, 0.3f},
      {"rotated",
       [](GameObject& ball, GameObject&) {
         ball.transform().Rotate({30, 60, 10});
       },
       Goes::Sphere, 0.5f},
      {"squashed",
       [](GameObject& ball, GameObject&) {
         ball.transform().SetLocalScale({1, 0.5f, 1});
       },
       Goes::Opaque},
      {"sheared by a squashed, turned parent",
       [](GameObject& ball, GameObject& parent) {
         // The parent's squash applies after the ball's turn: the ball's x and y axes both come
         // out about 0.79 long but no longer at right angles, so no sphere can match.
         parent.transform().SetLocalScale({1, 0.5f, 1});
         ball.transform().Rotate({0, 0, 45});
       },
       Goes::Opaque},
      {"textured",
       [](GameObject& ball, GameObject&) {
         // material() gives this ball its own copy, so the texture does not leak into the cases
         // after it.
         ball.GetComponent<MeshRenderer>()->material().mainTexture = std::make_shared<Texture>(2, 2);
       },
       Goes::Opaque},
      {"cube mesh",
       [](GameObject& ball, GameObject&) {
         ball.GetComponent<MeshFilter>()->sharedMesh = PrimitiveMesh(PrimitiveType::Cube);
       },
       Goes::Opaque},
      {"edited sphere mesh",
       [](GameObject& ball, GameObject&) {
         // A mesh of its own, because editing the shared primitive would change the other balls
         // too. MarkChanged comes after the edit, and from then on the mesh must no longer count
         // as an exact sphere.
         auto mesh = CreateSphereMesh();
         mesh->vertices[0].y += 0.2f;
         mesh->MarkChanged();
         ball.GetComponent<MeshFilter>()->sharedMesh = mesh;
       },
       Goes::Opaque},
      {"transparent material",
       [](GameObject& ball, GameObject&) { ball.GetComponent<MeshRenderer>()->material().transparent = true; },
       Goes::Transparent},
      {"see-through property block",
       [](GameObject& ball, GameObject&) {
         MaterialPropertyBlock block;
         // Alpha 0.5 in the block is enough, though the material itself is not marked transparent.
         block.SetColor("_Color", Color(1, 0, 0, 0.5f));
         ball.GetComponent<MeshRenderer>()->SetPropertyBlock(block);
       },
       Goes::Transparent},
  };
  GameObject& eye = CreateGameObject("Camera");
  eye.transform().SetPosition({0, 0, -10});
  Camera& camera = eye.AddComponent<Camera>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& parent = CreateGameObject("Fighter");
    GameObject& ball = CreatePrimitive(PrimitiveType::Sphere, "Ball", &parent.transform());
    c.setUp(ball, parent);
    CameraFrame frame;
    module().BuildFrame(camera, frame);
    EXPECT_EQ(frame.spheres.size(), c.goes == Goes::Sphere ? 1u : 0u);
    EXPECT_EQ(frame.opaque.size(), c.goes == Goes::Opaque ? 1u : 0u);
    EXPECT_EQ(frame.transparentMeshes.size(), c.goes == Goes::Transparent ? 1u : 0u);
    if (c.goes == Goes::Sphere && !frame.spheres.empty()) {
      EXPECT_NEAR(frame.spheres[0].radius, c.radius, 1e-5f);
    }
    // Hides this case's ball through its parent, so that the next frame holds one ball only.
    parent.SetActive(false);
  }
}

}  // namespace

namespace {

// A screenshot must reach the disk whole: a full disk is an error with its reason, not a
// truncated file behind a run that says it worked.
TEST(PngFileTest, AWriteThatCannotFinishIsAnErrorWithTheReason) {
  platform::Texture image;
  image.width = 64;
  image.height = 64;
  image.pixels.assign(64 * 64 * 4, 200);
  std::string error;
  // On Linux /dev/full opens normally but refuses writes with ENOSPC, so the error must be caught
  // while writing or closing, not on opening.
  EXPECT_FALSE(platform::WritePng(image, "/dev/full", error));
  EXPECT_EQ(error, "cannot write /dev/full: " + std::string(std::strerror(ENOSPC)));
  EXPECT_FALSE(platform::WritePng(image, "/nonexistent/shot.png", error));
  EXPECT_EQ(error.rfind("cannot write /nonexistent/shot.png: ", 0), 0u);

  // The process id keeps test runs at the same time from sharing a file.
  const std::string good = ::testing::TempDir() + "vendaloo-png-" + std::to_string(::getpid()) + ".png";
  ASSERT_TRUE(platform::WritePng(image, good, error)) << error;
  // A PNG signature alone is 8 bytes, so something must follow it.
  EXPECT_GT(std::filesystem::file_size(good), 8u);
  std::filesystem::remove(good);
}

}  // namespace
