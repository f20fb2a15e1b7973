// The GLES 3 backend drawing for real. These tests need a display: ctest runs them through
// GlBackendUnderXvfb, which starts this program again inside xvfb-run with only them selected.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/GlesRenderBackend.h"
#include "platform/render/Light.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PngFile.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderModule.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/TrailRenderer.h"
#include "platform/render/Window.h"
#include "support/Screenshot.h"

using namespace platform;

namespace {

using screenshots::HasDisplay;

struct Pixel {
  int r, g, b, a;
};

Pixel At(const Texture& texture, int x, int y) {
  const size_t i = (static_cast<size_t>(y) * texture.width + x) * 4;
  return {texture.pixels[i], texture.pixels[i + 1], texture.pixels[i + 2], texture.pixels[i + 3]};
}

void ExpectColor(const Pixel& pixel, int r, int g, int b, int tolerance = 3) {
  EXPECT_NEAR(pixel.r, r, tolerance);
  EXPECT_NEAR(pixel.g, g, tolerance);
  EXPECT_NEAR(pixel.b, b, tolerance);
}

class GlBackendTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!HasDisplay()) return;
    std::string error;
    WindowOptions options;
    options.width = 200;
    options.height = 300;
    options.vsync = false;
    window_ = Window::Open(options, error).release();
    openError_ = error;
  }
  static void TearDownTestSuite() {
    delete window_;
    window_ = nullptr;
  }

  void SetUp() override {
    if (!HasDisplay()) GTEST_SKIP() << "needs a display; GlBackendUnderXvfb runs it";
    // With a display the window must open: a failure here is a failure, not a skip.
    ASSERT_NE(window_, nullptr) << openError_;
    std::string error;
    auto backend = GlesRenderBackend::Create(error);
    ASSERT_NE(backend, nullptr) << error;
    engine_ = std::make_unique<Engine>(EngineOptions{.headless = false});
    module().UseBackend(std::move(backend));
  }
  void TearDown() override {
    if (engine_) module().UseBackend(nullptr);
    engine_.reset();
  }

  RenderModule& module() { return engine_->Module<RenderModule>(); }

  // A camera 5 m in front of the origin drawing into a fresh 64 x 64 render target.
  Camera& TargetCamera(std::shared_ptr<Texture>& target) {
    target = std::make_shared<Texture>(64, 64);
    target->isRenderTarget = true;
    GameObject& eye = CreateGameObject("Camera");
    eye.transform().SetPosition({0, 0, -5});
    Camera& camera = eye.AddComponent<Camera>();
    camera.clearFlags = CameraClearFlags::SolidColor;
    camera.backgroundColor = Color(0, 0, 1);
    camera.targetTexture = target;
    return camera;
  }

  GameObject& UnlitBall(const glm::vec3& position, float size, std::shared_ptr<Material> material) {
    GameObject& ball = CreatePrimitive(PrimitiveType::Sphere);
    ball.transform().SetPosition(position);
    ball.transform().SetLocalScale(glm::vec3(size));
    ball.GetComponent<MeshRenderer>()->SetSharedMaterial(std::move(material));
    return ball;
  }

  static inline Window* window_ = nullptr;
  static inline std::string openError_;
  std::unique_ptr<Engine> engine_;
};

TEST_F(GlBackendTest, RenderTargetReadsBackWhatItsCameraDrew) {
  std::shared_ptr<Texture> target;
  TargetCamera(target);
  UnlitBall({0, 0, 0}, 2, std::make_shared<Material>(Shaders::kUnlit, Color(1, 0, 0)));
  EXPECT_FALSE(module().ReadPixels(*target));  // nothing drawn yet
  engine_->Tick(0.02f);
  ASSERT_TRUE(module().ReadPixels(*target));
  ASSERT_EQ(target->pixels.size(), 64u * 64 * 4);
  ExpectColor(At(*target, 32, 32), 255, 0, 0);
  ExpectColor(At(*target, 1, 1), 0, 0, 255);
}

TEST_F(GlBackendTest, InstancesOfOneMaterialKeepTheirPropertyBlockColours) {
  std::shared_ptr<Texture> target;
  TargetCamera(target);
  auto shared = std::make_shared<Material>(Shaders::kUnlit, Color(0, 1, 0));
  UnlitBall({-1, 0, 0}, 1, shared);
  GameObject& right = UnlitBall({1, 0, 0}, 1, shared);
  MaterialPropertyBlock block;
  block.SetColor("_Color", Color(1, 1, 0));
  right.GetComponent<MeshRenderer>()->SetPropertyBlock(block);
  engine_->Tick(0.02f);
  ASSERT_TRUE(module().ReadPixels(*target));
  // 60 degrees of view at 5 m: 1 m off centre is about 9 pixels of 64.
  ExpectColor(At(*target, 32 - 9, 32), 0, 255, 0);
  ExpectColor(At(*target, 32 + 9, 32), 255, 255, 0);
}

TEST_F(GlBackendTest, LitBallIsBrighterOnTheSunnySide) {
  std::shared_ptr<Texture> target;
  TargetCamera(target);
  UnlitBall({0, 0, 0}, 3, std::make_shared<Material>(Shaders::kStandard, Color(0.8f, 0.8f, 0.8f)));
  GameObject& sun = CreateGameObject("Sun");
  sun.transform().LookAt({1, 0, 0});  // light travelling to the right: the left side is lit
  sun.AddComponent<Light>();
  engine_->Tick(0.02f);
  ASSERT_TRUE(module().ReadPixels(*target));
  const Pixel lit = At(*target, 32 - 12, 32), dark = At(*target, 32 + 12, 32);
  EXPECT_GT(lit.r, dark.r + 60);
}

TEST_F(GlBackendTest, FogTakesFarThingsToItsColour) {
  std::shared_ptr<Texture> target;
  TargetCamera(target);
  UnlitBall({0, 0, 45}, 20, std::make_shared<Material>(Shaders::kUnlit, Color(1, 0, 0)));
  RenderSettings::fog = true;
  RenderSettings::fogMode = FogMode::Linear;
  RenderSettings::fogStartDistance = 0;
  RenderSettings::fogEndDistance = 30;
  RenderSettings::fogColor = Color(0, 1, 0);
  engine_->Tick(0.02f);
  ASSERT_TRUE(module().ReadPixels(*target));
  ExpectColor(At(*target, 32, 32), 0, 255, 0);
  RenderSettings::fogEndDistance = 100;  // 40 % of the way: mostly red still
  engine_->Tick(0.02f);
  ASSERT_TRUE(module().ReadPixels(*target));
  const Pixel half = At(*target, 32, 32);
  EXPECT_GT(half.r, half.g);
  EXPECT_GT(half.g, 100);
}

TEST_F(GlBackendTest, UiListDrawsClippedQuadsAndAlphaMasks) {
  const int width = Screen::width, height = Screen::height;
  Texture mask(2, 1);
  mask.pixels = {255, 255, 255, 255, 255, 255, 255, 0};  // left texel solid, right one clear
  mask.filterLinear = false;
  module().AddUiPainter([&](UiDrawList& list) {
    const glm::vec2 whole[4] = {{0, 0}, {float(width), 0}, {float(width), float(height)}, {0, float(height)}};
    const glm::vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // Green over the whole screen, clipped to its left half.
    list.AddQuad(whole, uvs, Color(0, 1, 0), nullptr, false, {0, 0, width / 2.0f, float(height)});
    // The top quarter: red through the mask, so only its left half shows.
    const glm::vec2 top[4] = {
        {0, height * 0.75f}, {float(width), height * 0.75f}, {float(width), float(height)}, {0, float(height)}};
    list.AddQuad(top, uvs, Color(1, 0, 0), &mask, true);
  });
  engine_->Tick(0.02f);
  Texture screen;
  ASSERT_TRUE(module().CaptureScreen(screen));
  ASSERT_EQ(screen.width, width);
  ASSERT_EQ(screen.height, height);
  ExpectColor(At(screen, width / 4, height / 4), 0, 255, 0);
  ExpectColor(At(screen, width * 3 / 4, height / 4), 0, 0, 0);  // clipped away: the black start
  ExpectColor(At(screen, width / 4, height * 7 / 8), 255, 0, 0);
  ExpectColor(At(screen, width * 3 / 4, height * 7 / 8), 0, 0, 0);
}

TEST_F(GlBackendTest, RawImageOfARenderTargetShowsWhatItsCameraDrew) {
  std::shared_ptr<Texture> target;
  TargetCamera(target);
  UnlitBall({0, 0, 0}, 6, std::make_shared<Material>(Shaders::kUnlit, Color(1, 0.5f, 0)));
  const Texture* picture = target.get();
  module().AddUiPainter([&](UiDrawList& list) {
    const glm::vec2 corners[4] = {{0, 0}, {50, 0}, {50, 50}, {0, 50}};
    const glm::vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    list.AddQuad(corners, uvs, Color::White(), picture);
  });
  engine_->Tick(0.02f);
  Texture screen;
  ASSERT_TRUE(module().CaptureScreen(screen));
  ExpectColor(At(screen, 25, 25), 255, 128, 0, 4);
}

TEST_F(GlBackendTest, CopiesOfDeletedTexturesAndMeshesAreFreedAtOnce) {
  // A new picture every frame, as a camera-follow view makes them, must not pile up on the GPU.
  const GlesRenderBackend& backend = static_cast<const GlesRenderBackend&>(module().backend());
  std::unique_ptr<Texture> picture;
  module().AddUiPainter([&](UiDrawList& list) {
    picture = std::make_unique<Texture>(32, 32);  // the previous one is deleted here
    const glm::vec2 corners[4] = {{0, 0}, {32, 0}, {32, 32}, {0, 32}};
    const glm::vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    list.AddQuad(corners, uvs, Color::White(), picture.get());
  });
  std::shared_ptr<Texture> target;
  TargetCamera(target);
  GameObject& ball = CreatePrimitive(PrimitiveType::Cube);
  for (int frame = 0; frame < 20; ++frame) {
    auto mesh = CreateBoxMesh(glm::vec3(1.0f + frame * 0.01f));
    ball.GetComponent<MeshFilter>()->sharedMesh = mesh;
    engine_->Tick(0.02f);
  }
  EXPECT_LE(backend.cache().textureCount(), 2u);
  EXPECT_LE(backend.cache().meshCount(), 2u);
}

// Trails of one material, however many, draw in one call, each in its own colour and place.
TEST_F(GlBackendTest, TrailsOfOneMaterialDrawInOneCall) {
  std::shared_ptr<Texture> target;
  TargetCamera(target);
  const GlesRenderBackend& backend = static_cast<const GlesRenderBackend&>(module().backend());
  const auto material = std::make_shared<Material>(Shaders::kSprite);
  auto addTrail = [&](float y, const Color& color) {
    TrailRenderer& trail = CreateGameObject("Trail").AddComponent<TrailRenderer>();
    trail.SetSharedMaterial(material);
    trail.emitting = false;
    trail.time = 1000;
    trail.startWidth = trail.endWidth = 0.3f;
    trail.startColor = trail.endColor = color;
    trail.AddPosition({-3, y, 0});
    trail.AddPosition({3, y, 0});
  };
  addTrail(-1.5f, Color(1, 0, 0));
  engine_->Tick(0.02f);
  const int oneTrail = backend.drawCalls();
  for (int i = 0; i < 10; ++i) addTrail(-1.0f + i * 0.22f, Color(0, 1, 0));
  addTrail(1.5f, Color(1, 1, 0));
  engine_->Tick(0.02f);
  EXPECT_EQ(backend.drawCalls(), oneTrail);
  ASSERT_TRUE(module().ReadPixels(*target));
  // 60 degrees of view at 5 m: 1.5 m off centre is about 17 pixels of 64.
  ExpectColor(At(*target, 32, 32 - 17), 255, 0, 0);
  ExpectColor(At(*target, 32, 32), 0, 255, 0);
  ExpectColor(At(*target, 32, 32 + 17), 255, 255, 0);
}

// Where an impostor meets another ball or a mesh, what is nearer shows: the depth it writes is
// the sphere's, not its flat quad's. The green ball's quad lies in front of the red one's, and
// the box's face in front of the red ball's quad: flat depths would show green where red shows.
TEST_F(GlBackendTest, ImpostorsCutIntoBallsAndMeshesAtTheirTrueDepth) {
  std::shared_ptr<Texture> target;
  TargetCamera(target);
  target->width = target->height = 128;
  const auto red = std::make_shared<Material>(Shaders::kUnlit, Color(1, 0, 0));
  const auto green = std::make_shared<Material>(Shaders::kUnlit, Color(0, 1, 0));
  UnlitBall({-0.5f, 0, 0}, 2, red);
  GameObject& ball = UnlitBall({0.5f, 0, -0.3f}, 2, green);
  GameObject& box = CreatePrimitive(PrimitiveType::Cube);
  box.transform().SetPosition({1, 0, 0.6f});
  box.transform().SetLocalScale(glm::vec3(2));
  box.GetComponent<MeshRenderer>()->SetSharedMaterial(green);
  struct Case {
    GameObject* other;
    int redUpTo;  // pixels right of the centre row's middle, where green begins
  };
  // 60 degrees of view at about 4.5 m: 1 m is about 25 pixels of 128. The balls meet about
  // 0.2 m left of the middle; the box's face goes behind the red ball 0.4 m right of it.
  for (const Case& c : {Case{&ball, -6}, Case{&box, 10}}) {
    SCOPED_TRACE(c.other == &ball ? "ball" : "box");
    ball.SetActive(c.other == &ball);
    box.SetActive(c.other == &box);
    engine_->Tick(0.02f);
    ASSERT_TRUE(module().ReadPixels(*target));
    ExpectColor(At(*target, 64 - 14, 64), 255, 0, 0);
    ExpectColor(At(*target, 64 + c.redUpTo - 3, 64), 255, 0, 0);
    ExpectColor(At(*target, 64 + c.redUpTo + 3, 64), 0, 255, 0);
    ExpectColor(At(*target, 64 + 30, 64), 0, 255, 0);
  }
}

// A lit, shadowed ball drawn as an impostor and the same ball drawn as a mesh: inside the outline
// they differ by a few levels at most, and the shadows they cast on the ground match.
TEST_F(GlBackendTest, ImpostorBallLooksLikeTheMeshBall) {
  for (const bool orthographic : {false, true}) {
    SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
    auto shoot = [&](bool asMesh) {
      std::shared_ptr<Texture> target = std::make_shared<Texture>(160, 160);
      target->isRenderTarget = true;
      GameObject& eye = CreateGameObject("Camera");
      eye.transform().SetPosition({0, 1.2f, -4});
      eye.transform().LookAt({0, 0, 0});
      Camera& camera = eye.AddComponent<Camera>();
      camera.clearFlags = CameraClearFlags::SolidColor;
      camera.backgroundColor = Color(0, 0, 0);
      camera.targetTexture = target;
      camera.orthographic = orthographic;
      camera.orthographicSize = 2.2f;
      GameObject& sun = CreateGameObject("Sun");
      sun.transform().LookAt({0.5f, -0.8f, 0.4f});
      sun.AddComponent<Light>();
      GameObject& ground = CreatePrimitive(PrimitiveType::Plane);
      ground.transform().SetPosition({0, -1.1f, 0});
      auto material = std::make_shared<Material>(Shaders::kStandard, Color::FromBytes(232, 62, 62));
      material->SetFloat("_Glossiness", 0.6f);
      GameObject& ball = UnlitBall({0, 0, 0}, 2, material);
      if (asMesh) {
        auto mesh = CreateSphereMesh(32, 20);
        mesh->sphereRadius = 0;  // drawn by its triangles
        ball.GetComponent<MeshFilter>()->sharedMesh = mesh;
      }
      engine_->Tick(0.02f);
      EXPECT_TRUE(module().ReadPixels(*target));
      for (GameObject* object : {&eye, &sun, &ground, &ball}) object->SetActive(false);
      return target;
    };
    const std::shared_ptr<Texture> impostor = shoot(false), mesh = shoot(true);
    ASSERT_EQ(impostor->pixels.size(), mesh->pixels.size());

    // Pixels of the ball in both pictures, away from the outline by a pixel (the mesh's outline is
    // a polygon), and pixels of the ground in shade.
    auto isBall = [](const Pixel& p) { return p.r > p.g + 40; };  // red; the ground is white
    auto inShade = [](const Pixel& p) { return p.b > 100 && p.r < 200 && std::abs(p.r - p.g) < 30; };
    int inside = 0, worst = 0, shadeImpostor = 0, shadeMesh = 0;
    for (int y = 1; y < 159; ++y) {
      for (int x = 1; x < 159; ++x) {
        shadeImpostor += inShade(At(*impostor, x, y));
        shadeMesh += inShade(At(*mesh, x, y));
        bool ballAround = true;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx)
            ballAround = ballAround && isBall(At(*impostor, x + dx, y + dy)) && isBall(At(*mesh, x + dx, y + dy));
        if (!ballAround) continue;
        ++inside;
        const Pixel a = At(*impostor, x, y), b = At(*mesh, x, y);
        worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
      }
    }
    // The ball is 2 m across at about 4 m (or in 4.4 m of height): some 3000 pixels of the 160 x 160.
    EXPECT_GT(inside, 2500);
    EXPECT_LE(worst, 6);
    EXPECT_GT(shadeMesh, 300);
    EXPECT_NEAR(shadeImpostor, shadeMesh, shadeMesh * 0.05);
    if (HasFailure() || std::getenv("VENDALOO_KEEP_SHOTS")) {
      Texture both(320, 160);
      for (int y = 0; y < 160; ++y)
        for (int x = 0; x < 320; ++x)
          for (int c = 0; c < 4; ++c)
            both.pixels[(static_cast<size_t>(y) * 320 + x) * 4 + c] =
                (x < 160 ? *impostor : *mesh).pixels[(static_cast<size_t>(y) * 160 + x % 160) * 4 + c];
      std::string error;
      const auto path = std::filesystem::path(::testing::TempDir()) /
                        (std::string(orthographic ? "orthographic" : "perspective") + "-impostor-left-mesh-right.png");
      if (WritePng(both, path, error)) std::cout << "wrote " << path.string() << "\n";
    }
  }
}

// Runs the tests above in a virtual display. Skips only when no X server can be started.
TEST(GlBackendUnderXvfb, PassesInAVirtualDisplay) { screenshots::ExpectPassesInVirtualDisplay("GlBackendTest.*"); }

}  // namespace
