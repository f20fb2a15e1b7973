/*
 * Plays a scripted drag into the demo scene by ticking the engine directly, then checks the trail
 * the pen left.
 */
#include <gtest/gtest.h>

#include "app/DemoScene.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/input/Input.h"
#include "platform/render/TrailRenderer.h"

using namespace platform;

TEST(DemoSceneTest, HeadlessDragDrawsThePenTrail) {
  Engine engine;
  vendaloo::CommandLine options;
  PointerScript stroke;
  stroke.Press(1, {200, 500});
  // The last move, i = 20, reaches {800, 700} at frame 21; the release follows there at frame 22,
  // within the 25 ticks.
  for (int i = 1; i <= 20; ++i) stroke.Move(1 + i, {200 + i * 30.0f, 500 + i * 10.0f});
  stroke.Release(22, {800, 700});
  options.pointerScript = stroke;
  vendaloo::StartDemo(engine, options);
  engine.Ticks(25);
  GameObject* pen = engine.scene().Find("Pen");
  ASSERT_NE(pen, nullptr);
  TrailRenderer* trail = pen->GetComponent<TrailRenderer>();
  EXPECT_GT(trail->positionCount(), 15);
  EXPECT_FALSE(trail->emitting);
}
