/*
 * Runs particle systems in fixed 0.02 s ticks and checks their state and particle count, so the
 * expected numbers follow from elapsed time, emission rate and lifetime. Each test starts from the
 * same short burst and changes just the settings it is about. The last one also builds a camera
 * frame to check the quads.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderModule.h"

using namespace platform;

namespace {

class ParticleSystemTest : public ::testing::Test {
 protected:
  // Twelve particles at time 0 that live 0.5 s in a 1 s cycle, with no steady emission. The fields
  // are set before the first tick, in time for playOnAwake to take effect.
  ParticleSystem& MakeBurst(bool playOnAwake = false) {
    GameObject& object = CreateGameObject("Burst");
    ParticleSystem& system = object.AddComponent<ParticleSystem>();
    system.playOnAwake = playOnAwake;
    system.loop = false;
    system.duration = 1;
    system.rateOverTime = 0;
    system.bursts = {{0, 12}};
    system.startLifetime = 0.5f;
    return system;
  }
  Engine engine;
};

TEST_F(ParticleSystemTest, BurstPlaysOnceAndTheSystemStopsWhenItsParticlesDie) {
  ParticleSystem& system = MakeBurst();
  engine.Tick(0.02f);
  EXPECT_TRUE(system.isStopped());
  EXPECT_EQ(system.particleCount(), 0);
  system.Play();
  engine.Tick(0.02f);
  EXPECT_TRUE(system.isPlaying());
  EXPECT_EQ(system.particleCount(), 12);
  engine.Ticks(30, 0.02f);  // past the lifetime: the burst is gone, the cycle still runs
  EXPECT_EQ(system.particleCount(), 0);
  EXPECT_TRUE(system.isPlaying());
  // 56 ticks in all make 1.12 s: the 1 s cycle is over and no particle is left, so the system
  // stops by itself.
  engine.Ticks(25, 0.02f);
  EXPECT_TRUE(system.isStopped());
}

TEST_F(ParticleSystemTest, LoopRepeatsTheBurstEachCycle) {
  ParticleSystem& system = MakeBurst();
  system.loop = true;
  // Outlives the run, so the first cycle's 12 are still counted with the second's; at 0.5 s they
  // would be gone.
  system.startLifetime = 5;
  system.Play();
  engine.Ticks(60, 0.02f);  // 1.2 s: the burst at 0 s and again at 1 s
  EXPECT_EQ(system.particleCount(), 24);
}

TEST_F(ParticleSystemTest, PauseFreezesStopEndsEmissionAndClearEmpties) {
  ParticleSystem& system = MakeBurst();
  system.rateOverTime = 50;
  // Long enough that no particle dies during the test, so each change in the count comes from
  // emission or Clear.
  system.startLifetime = 10;
  system.gravityModifier = 1;
  system.Play();
  engine.Ticks(10, 0.02f);
  const int count = system.particleCount();
  EXPECT_EQ(count, 12 + 10);  // the burst and 50 a second for 0.2 s
  system.Pause();
  engine.Ticks(10, 0.02f);
  EXPECT_TRUE(system.isPaused());
  EXPECT_EQ(system.particleCount(), count);
  system.Play();  // resumes where it was
  engine.Ticks(10, 0.02f);
  EXPECT_EQ(system.particleCount(), count + 10);
  system.Stop();
  engine.Ticks(10, 0.02f);
  EXPECT_EQ(system.particleCount(), count + 10);  // live particles go on, no new ones
  system.Clear();
  EXPECT_EQ(system.particleCount(), 0);
}

TEST_F(ParticleSystemTest, EmitWorksWhileStoppedAndRespectsTheMaximum) {
  ParticleSystem& system = MakeBurst();
  system.maxParticles = 5;
  // No Play or tick is needed: particles appear at once, and the 3 over the limit are dropped.
  system.Emit(8);
  EXPECT_EQ(system.particleCount(), 5);
}

TEST_F(ParticleSystemTest, PlayOnAwakeRestartsWhenTheObjectIsActivatedAgain) {
  ParticleSystem& system = MakeBurst(true);
  engine.Tick(0.02f);
  EXPECT_EQ(system.particleCount(), 12);
  system.gameObject().SetActive(false);
  system.gameObject().SetActive(true);
  engine.Tick(0.02f);
  // Only 0.02 s old when the object is switched off, the first 12 would still be within their
  // lifetime here; keeping them would make 24.
  EXPECT_EQ(system.particleCount(), 12);  // a fresh burst, not the old one plus a new one
}

TEST_F(ParticleSystemTest, PlayReachesChildSystemsUnlessAskedNotTo) {
  ParticleSystem& parent = MakeBurst();
  GameObject& child = CreateGameObject("Child", &parent.transform());
  ParticleSystem& inner = child.AddComponent<ParticleSystem>();
  inner.playOnAwake = false;
  parent.Play(false);
  EXPECT_TRUE(inner.isStopped());
  parent.Play();
  EXPECT_TRUE(inner.isPlaying());
  parent.Stop();
  EXPECT_TRUE(inner.isStopped());
}

TEST_F(ParticleSystemTest, GravityPullsWorldParticlesDownAndEachIsACameraFacingQuad) {
  ParticleSystem& system = MakeBurst();
  system.simulationSpace = ParticleSpace::World;
  system.shape = ParticleShape::Point;
  // With one start point and no speed, gravity alone moves the particles and all 12 stay together,
  // so the first quad stands for them all.
  system.startSpeed = 0;
  system.startLifetime = 5;
  system.gravityModifier = 1;
  system.startColor = Color(1, 0, 0, 1);
  system.Play();
  engine.Ticks(50, 0.02f);  // 1 s of free fall: y = -g t^2 / 2 to the step's accuracy

  GameObject& eye = CreateGameObject("Camera");
  eye.transform().SetPosition({0, 0, -10});
  Camera& camera = eye.AddComponent<Camera>();
  CameraFrame frame;
  engine.Module<RenderModule>().BuildFrame(camera, frame);
  ASSERT_EQ(frame.batches.size(), 1u);
  EXPECT_TRUE(frame.batches[0].round);
  ASSERT_EQ(frame.vertices.size(), 12u * 4);
  const glm::vec3 center = (frame.vertices[0].position + frame.vertices[2].position) * 0.5f;
  // With g about 9.8, 1 s of fall is 4.9 m; 0.2 leaves room for the error of summing 0.02 s steps,
  // about 0.1 m.
  EXPECT_NEAR(center.y, -4.9f, 0.2f);
  EXPECT_EQ(frame.vertices[0].position.z, frame.vertices[2].position.z);  // faces the camera
  EXPECT_FLOAT_EQ(frame.vertices[0].color.x, 1);
  EXPECT_LT(frame.vertices[0].color.w, 1);  // fading towards the end colour
}

}  // namespace
