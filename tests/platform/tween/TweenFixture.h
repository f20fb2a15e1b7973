/*
 * Gives a test an engine it can advance by a whole number of 0.02 s frames and an object to
 * animate, so elapsed time is simply frames times 0.02.
 */
#pragma once
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Time.h"

// A headless engine on the fixed 1/50 s frame, and an object to animate.
class TweenFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 50.0f;

  void Frames(int count) { engine.Ticks(count, kFrame); }
  platform::Transform& transform() { return object->transform(); }

  platform::Engine engine;
  // Initialised after `engine`, since members initialise in declaration order; keep it below.
  platform::GameObject* object = &platform::CreateGameObject("animated");
};

inline void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}
