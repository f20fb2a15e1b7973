// The GLES 3 backend drawing for real. These tests need a display: ctest runs them through
// GlBackendUnderXvfb, which starts this program again inside xvfb-run with only them selected.
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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
#include "platform/render/Primitives.h"
#include "platform/render/RenderModule.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Window.h"

using namespace platform;

namespace {

bool HasDisplay() {
  const char* display = std::getenv("DISPLAY");
  return display && *display;
}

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

// Runs the tests above in a virtual display. Skips only when no X server can be started.
TEST(GlBackendUnderXvfb, PassesInAVirtualDisplay) {
  if (HasDisplay()) GTEST_SKIP() << "a display is present: GlBackendTest runs directly";
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
  char self[PATH_MAX] = {};
  ASSERT_GT(readlink("/proc/self/exe", self, sizeof(self) - 1), 0);
  const std::filesystem::path log =
      std::filesystem::temp_directory_path() / ("vendaloo-gl-" + std::to_string(::getpid()) + ".log");
  const std::string command = "ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 1080x1920x24' '" +
                              std::string(self) + "' --gtest_filter='GlBackendTest.*' >'" + log.string() + "' 2>&1";
  const int status = std::system(command.c_str());
  std::ifstream file(log);
  const std::string output(std::istreambuf_iterator<char>(file), {});
  std::filesystem::remove(log);
  EXPECT_EQ(status, 0) << output;
  EXPECT_NE(output.find("[  PASSED  ] 7 tests"), std::string::npos) << output;
  EXPECT_EQ(output.find("SKIPPED"), std::string::npos) << output;
}

}  // namespace
