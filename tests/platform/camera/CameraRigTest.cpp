/*
 * Covers how cameras are placed: framing several targets, following one target, and blending
 * between virtual cameras. Tests create targets and cameras as game objects, set offsets and
 * smoothing, and let the engine tick or call SnapToTargets before reading the transform. Positions
 * are compared with hand-computed points, and framing is checked by projecting targets back into
 * the view. In the last test animator triggers choose the virtual camera, and the brain moves the
 * object that carries the render camera.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "platform/Transform.h"
#include "platform/animation/Animator.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/MultiTargetCamera.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/render/Camera.h"

using namespace platform;

namespace {

// Compares component by component so that a failure names the axis that is off.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// True when the point lies inside the camera's view (looking along its forward axis).
bool InView(const Transform& camera, float verticalFov, const glm::vec3& point) {
  // Undoing the camera's position and then its rotation gives the point in camera space, where z
  // is the distance ahead. Points at or behind the camera are rejected, since the test below would
  // have no meaning for them.
  const glm::vec3 local = glm::inverse(camera.rotation()) * (point - camera.position());
  if (local.z <= 0) return false;
  const float halfV = std::tan(glm::radians(verticalFov) / 2);
  // The tangent is the half height of the view at distance 1, and scaling it by the aspect ratio
  // gives the half width. Multiplying before dividing keeps the arithmetic in floating point even
  // for integer screen sizes.
  const float halfH = halfV * Screen::width / Screen::height;
  // The view widens linearly with distance, so both limits are scaled by z. The small slack admits
  // points lying exactly on the edge.
  return std::abs(local.y) <= local.z * halfV + 1e-4f && std::abs(local.x) <= local.z * halfH + 1e-4f;
}

class CameraRigTest : public ::testing::Test {
 protected:
  // Returns the transform rather than the object, so a test can hand it to a camera and move it
  // later.
  Transform& Target(const char* name, glm::vec3 position) {
    Transform& t = CreateGameObject(name).transform();
    t.SetPosition(position);
    return t;
  }
  Engine engine;
};

TEST_F(CameraRigTest, MultiTargetCameraCentresOnTheTargetsWithItsOffset) {
  auto& camera = CreateGameObject("camera").AddComponent<MultiTargetCamera>();
  camera.offset = {0, 1, -10};
  // Without smoothing the camera reaches its goal in the single tick below.
  camera.smoothTime = 0;
  camera.SetTargets({&Target("a", {-1, 0, 0}), &Target("b", {1, 2, 0})});
  engine.Tick(0.02f);
  // The targets' centre is (0, 1, 0), and adding the offset (0, 1, -10) gives (0, 2, -10).
  ExpectNear(camera.transform().position(), {0, 2, -10}, 1e-4f);
}

TEST_F(CameraRigTest, MultiTargetCameraBacksOffUntilEveryTargetFits) {
  auto& camera = CreateGameObject("camera").AddComponent<MultiTargetCamera>();
  camera.offset = {0, 0, -5};
  camera.padding = 0.5f;
  camera.fieldOfView = 50;
  Transform& left = Target("left", {-20, 0, 0});
  Transform& right = Target("right", {20, 3, 0});
  camera.SetTargets({&left, &right});
  // Places the camera immediately, so no tick is needed before the checks.
  camera.SnapToTargets();
  // The offset alone would leave the camera at z = -5, too close for targets 40 units apart, so it
  // must have moved further back.
  EXPECT_LT(camera.transform().position().z, -5);
  EXPECT_TRUE(InView(camera.transform(), camera.fieldOfView, left.position()));
  EXPECT_TRUE(InView(camera.transform(), camera.fieldOfView, right.position()));
  // Just fitting: a little further out and a target would leave the view.
  EXPECT_FALSE(InView(camera.transform(), camera.fieldOfView, right.position() + glm::vec3(1.5f, 0, 0)));
}

TEST_F(CameraRigTest, MultiTargetCameraFitsTheViewOfItsRenderCamera) {
  GameObject& object = CreateGameObject("camera");
  auto& view = object.AddComponent<Camera>();
  // The two fields of view differ widely, 35 against 90, so using the wrong one would bring the
  // camera too close and push the targets out of view.
  view.fieldOfView = 35;
  auto& rig = object.AddComponent<MultiTargetCamera>();
  rig.offset = {0, 0, -3};
  rig.padding = 0.2f;
  rig.fieldOfView = 90;  // ignored: the Camera decides
  Transform& low = Target("low", {-2, -9, 0});
  Transform& high = Target("high", {3, 8, 0});
  rig.SetTargets({&low, &high});
  rig.SnapToTargets();
  for (Transform* target : {&low, &high}) {
    // Viewport coordinates run from 0 to 1 across the screen, and a positive z means the point is
    // in front of the camera.
    const glm::vec3 v = view.WorldToViewportPoint(target->position());
    EXPECT_GT(v.y, 0);
    EXPECT_LT(v.y, 1);
    EXPECT_GT(v.x, 0);
    EXPECT_LT(v.x, 1);
    EXPECT_GT(v.z, 0);
  }
  // Tall targets on a portrait screen: the height decides, with the padding as the margin.
  EXPECT_NEAR(view.WorldToViewportPoint(high.position() + glm::vec3(0, 0.2f, 0)).y, 1, 1e-3);
}

TEST_F(CameraRigTest, MultiTargetCameraSmoothsAndForgetsDestroyedTargets) {
  auto& camera = CreateGameObject("camera").AddComponent<MultiTargetCamera>();
  camera.offset = {0, 0, -10};
  camera.smoothTime = 0.3f;
  Transform& a = Target("a", {0, 0, 0});
  Transform& b = Target("b", {10, 0, 0});
  camera.AddTarget(a);
  camera.AddTarget(b);
  camera.AddTarget(b);  // once is enough
  EXPECT_EQ(camera.targets().size(), 2u);
  engine.Tick(0.02f);
  // The centre of the targets is at x = 5, so a smoothed first step must lie strictly between 0
  // and 5.
  const float firstStep = camera.transform().position().x;
  EXPECT_GT(firstStep, 0);
  EXPECT_LT(firstStep, 5);
  // Only the object is destroyed and RemoveTarget is not called, so the camera has to drop the
  // dead target by itself. The centre then returns to the remaining target at x = 0.
  Destroy(&b.gameObject());
  engine.Ticks(200);
  EXPECT_EQ(camera.targets().size(), 1u);
  ExpectNear(camera.transform().position(), {0, 0, -10}, 1e-3f);
  camera.ClearTargets();
  // Moves a transform the camera no longer tracks, which must have no effect on it.
  a.SetPosition({50, 0, 0});
  engine.Ticks(10);
  ExpectNear(camera.transform().position(), {0, 0, -10}, 1e-3f);  // nothing to frame: it stays
}

// The fight's two-fighter view: a virtual camera following the player with a multi-target
// framing on it. The framing alone places it, so both fighters stay in view; without targets
// the follow takes over again.
TEST_F(CameraRigTest, AMultiTargetFramingOnAFollowingVirtualCameraPlacesItAlone) {
  GameObject& object = CreateGameObject("Both");
  auto& both = object.AddComponent<VirtualCamera>();
  both.followOffset = {0, 1.5f, -12};
  both.followSmoothTime = 0.25f;
  auto& framing = object.AddComponent<MultiTargetCamera>();
  // Both components use the same offset, so the framing's goal differs from the follow's by the
  // recentring and the extra distance needed to fit the enemy.
  framing.offset = {0, 1.5f, -12};
  framing.padding = 2.5f;
  framing.smoothTime = 0.35f;
  Transform& player = Target("player", {0, 0, 0});
  Transform& enemy = Target("enemy", {14, 0.5f, 0});
  both.SetFollow(&player);
  framing.SetTargets({&player, &enemy});
  // This is 3 s, more than eight times the longer smoothing time of 0.35 s, so the camera has
  // settled by then.
  engine.Ticks(150, 0.02f);
  glm::vec3 goal;
  // The goal is written only through the reference, so the call must report success before the
  // goal is used.
  ASSERT_TRUE(framing.DesiredPosition(goal));
  ExpectNear(object.transform().position(), goal, 0.05f);
  EXPECT_TRUE(InView(object.transform(), framing.fieldOfView, enemy.position()));
  framing.ClearTargets();
  engine.Ticks(150, 0.02f);
  // With the player at the origin the follow goal is simply its offset, (0, 1.5, -12).
  ExpectNear(object.transform().position(), player.position() + both.followOffset, 0.05f);
}

TEST_F(CameraRigTest, VirtualCamerasBlendByNamedTriggers) {
  Transform& player = Target("player", {2, 1, 0});
  auto& both = CreateGameObject("both").AddComponent<VirtualCamera>();
  auto& close = CreateGameObject("player view").AddComponent<VirtualCamera>();
  both.followOffset = {0, 2, -20};
  both.fieldOfView = 60;
  close.followOffset = {0, 1, -6};
  close.fieldOfView = 40;
  both.SetFollow(&player);
  close.SetFollow(&player);

  GameObject& rig = CreateGameObject("main camera");
  rig.AddComponent<Camera>();
  auto& brain = rig.AddComponent<CameraBrain>();
  brain.blendTime = 0.5f;
  auto& animator = rig.AddComponent<Animator>();
  // Binding ties a name to a virtual camera, so that setting the trigger of that name enters the
  // state and makes the camera active.
  brain.BindState(animator, "Both", both);
  brain.BindState(animator, "Player", close);

  animator.SetTrigger("Both");
  engine.Tick(0.02f);
  EXPECT_EQ(brain.activeCamera(), &both);
  // The first camera is taken over at once: after a single tick the rig is already at player plus
  // offset, (2, 1, 0) + (0, 2, -20), although the blend time is 0.5 s.
  ExpectNear(rig.transform().position(), {2, 3, -20}, 1e-4f);

  animator.SetTrigger("Player");
  EXPECT_TRUE(animator.IsInState("Player"));
  engine.Ticks(12);  // about half of the blend
  const glm::vec3 midway = rig.transform().position();
  // Strict bounds on both sides show that position and field of view are between the two cameras,
  // without fixing the shape of the blend.
  EXPECT_GT(midway.z, -20);
  EXPECT_LT(midway.z, -6);
  EXPECT_GT(brain.fieldOfView(), 40);
  EXPECT_LT(brain.fieldOfView(), 60);

  // Together with the 12 ticks before, this outlasts the blend.
  engine.Ticks(20);
  EXPECT_FALSE(brain.isBlending());
  ASSERT_NE(rig.GetComponent<Camera>(), nullptr);
  // The blended field of view must also reach the render camera on the same object, not just the
  // brain.
  EXPECT_EQ(rig.GetComponent<Camera>()->fieldOfView, 40);
  ExpectNear(rig.transform().position(), {2, 2, -6}, 1e-4f);
  EXPECT_EQ(brain.fieldOfView(), 40);

  player.SetPosition({5, 1, 0});  // the view follows its target
  engine.Tick(0.02f);
  // With the blend over, the rig tracks the player without lag: (5, 1, 0) + (0, 1, -6) gives (5,
  // 2, -6).
  ExpectNear(rig.transform().position(), {5, 2, -6}, 1e-4f);

  close.SetFollow(nullptr);  // a torn-out target: the camera stays where it was
  player.SetPosition({9, 9, 0});
  engine.Tick(0.02f);
  ExpectNear(rig.transform().position(), {5, 2, -6}, 1e-4f);
}

}  // namespace
