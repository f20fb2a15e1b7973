/*
 * Checks the camera's conversions between screen pixels and world points, and how the main camera
 * is chosen. The fixture places a tagged camera ten units behind the z = 0 plane on a headless
 * engine, whose screen is 1080 by 1920. Tests then change the projection, rotation or render
 * target and compare the results with hand-computed points.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"

using namespace platform;

namespace {

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CameraTest : public ::testing::Test {
 protected:
  // The engine member is already constructed when this body runs, so objects can be created here.
  CameraTest() {
    GameObject& object = CreateGameObject("Main Camera");
    object.tag = "MainCamera";
    object.transform().SetPosition({0, 0, -10});
    camera = &object.AddComponent<Camera>();
  }
  Engine engine;
  Camera* camera = nullptr;
};

TEST_F(CameraTest, HeadlessScreenKeepsTheReferenceSize) {
  EXPECT_EQ(camera->pixelWidth(), 1080);
  EXPECT_EQ(camera->pixelHeight(), 1920);
  EXPECT_EQ(Camera::main(), camera);
}

TEST_F(CameraTest, CentreRayLooksForwardAndScreenAxesFollowTheWorld) {
  const Ray centre = camera->ScreenPointToRay(glm::vec2(540, 960));
  ExpectNear(centre.direction, {0, 0, 1});
  // Left-handed: a point to the right of the camera is right on screen, a point above is up.
  const glm::vec3 right = camera->WorldToScreenPoint({1, 0, 0});
  const glm::vec3 up = camera->WorldToScreenPoint({0, 1, 0});
  EXPECT_GT(right.x, 540);
  EXPECT_NEAR(right.y, 960, 1e-2);
  EXPECT_GT(up.y, 960);
  // The z of a screen point is the distance in front of the camera, from z = -10 to 0.
  EXPECT_NEAR(right.z, 10, 1e-4);
}

TEST_F(CameraTest, ScreenAndWorldConversionsRoundTrip) {
  struct Case {
    bool orthographic;
    glm::vec3 world;
  };
  for (const Case& c : {Case{false, {1.5f, -2, 3}}, Case{false, {-4, 6, 0}}, Case{true, {2, 3, 1}}}) {
    camera->orthographic = c.orthographic;
    const glm::vec3 screen = camera->WorldToScreenPoint(c.world);
    // The depth kept in screen.z is what makes the way back unique.
    ExpectNear(camera->ScreenToWorldPoint(screen), c.world);
    // The ray through that pixel passes through the point.
    const Ray ray = camera->ScreenPointToRay(screen);
    // Projects the point onto the ray, which gives a distance along it because the direction has
    // unit length.
    const float along = glm::dot(c.world - ray.origin, ray.direction);
    ExpectNear(ray.GetPoint(along), c.world);
  }
}

TEST_F(CameraTest, RayThroughACornerHitsTheFightPlaneAtTheEdgeOfTheView) {
  camera->fieldOfView = 90;
  const Ray ray = camera->ScreenPointToRay(glm::vec2(0, 1920));
  // Solves origin.z + t * direction.z = 0 for the z = 0 plane. The expected x is -5.625.
  const float distance = -ray.origin.z / ray.direction.z;
  const glm::vec3 hit = ray.GetPoint(distance);
  // tan(45 deg) * 10 m = 10 m up, and the aspect 9:16 of that to the left.
  ExpectNear(hit, {-10.0f * 1080 / 1920, 10, 0});
}

TEST_F(CameraTest, RotatedCameraTurnsItsRays) {
  // A quarter turn about y carries the forward axis from +z to +x.
  camera->transform().SetEulerAngles({0, 90, 0});
  ExpectNear(camera->ScreenPointToRay(glm::vec2(540, 960)).direction, {1, 0, 0});
}

TEST_F(CameraTest, RenderTargetSetsThePixelSize) {
  camera->targetTexture = std::make_shared<Texture>(256, 128);
  camera->targetTexture->isRenderTarget = true;
  // The target's size replaces the screen's, so the centre moves to (128, 64).
  EXPECT_EQ(camera->pixelWidth(), 256);
  EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
  const glm::vec3 centre = camera->WorldToScreenPoint({0, 0, 0});
  EXPECT_NEAR(centre.x, 128, 1e-3);
  EXPECT_NEAR(centre.y, 64, 1e-3);
}

TEST_F(CameraTest, MainPrefersTheTaggedCameraAndForgetsDisabledOnes) {
  GameObject& other = CreateGameObject("Other");
  Camera& second = other.AddComponent<Camera>();
  // The second camera has no tag, so it is chosen only once the tagged one is disabled.
  EXPECT_EQ(Camera::main(), camera);
  camera->SetEnabled(false);
  EXPECT_EQ(Camera::main(), &second);
  Destroy(&other);
  // No tick runs after Destroy, so the camera must be forgotten at once.
  EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
