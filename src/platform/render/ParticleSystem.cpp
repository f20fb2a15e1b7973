/*
 * Simulates particles on the CPU and hands them to the frame as quads. Each frame Advance settles
 * a pending start, then Step emits for the elapsed part of the cycle, moves the particles and
 * erases the expired ones; AddToFrame draws what is left and changes nothing. Play, Stop and Pause
 * switch the state that Advance and Step read, for this system alone or for those among its
 * children too.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "platform/GameObject.h"
#include "platform/render/FrameBuilder.h"

namespace platform {

namespace {
constexpr glm::vec3 kGravity(0, -9.81f, 0);
}

template <class Action>
void ParticleSystem::ForEachSystem(bool withChildren, Action action) {
  if (!withChildren) {
    action(*this);
    return;
  }
  for (ParticleSystem* system : gameObject().GetComponentsInChildren<ParticleSystem>(true)) action(*system);
}

void ParticleSystem::Play(bool withChildren) {
  ForEachSystem(withChildren, [](ParticleSystem& system) {
    // An explicit call before the first frame wins over playOnAwake: clearing the flag keeps
    // StartIfAwakePending from restarting the system.
    system.awakePending_ = false;
    // Only a stopped system begins its cycle anew; a paused one resumes at the same time_, with
    // the fraction it still owes.
    if (system.state_ == State::Stopped) {
      system.time_ = 0;
      system.emissionDebt_ = 0;
    }
    system.state_ = State::Playing;
  });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
  ForEachSystem(withChildren, [clear](ParticleSystem& system) {
    system.awakePending_ = false;
    system.state_ = State::Stopped;
    if (clear) system.particles_.clear();
  });
}

void ParticleSystem::Pause(bool withChildren) {
  ForEachSystem(withChildren, [](ParticleSystem& system) {
    system.awakePending_ = false;
    system.state_ = State::Paused;
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForEachSystem(withChildren, [](ParticleSystem& system) { system.particles_.clear(); });
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  // Decided at the first frame, so that settings made right after AddComponent count.
  awakePending_ = true;
}

void ParticleSystem::StartIfAwakePending() {
  if (!awakePending_) return;
  awakePending_ = false;
  if (!playOnAwake) return;
  particles_.clear();
  // Play rewinds only a stopped system, so without this one enabled again in mid-cycle would carry
  // on from its old time_.
  state_ = State::Stopped;
  Play(false);
}

float ParticleSystem::Random01() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(random_); }

void ParticleSystem::Emit(int count) {
  const float pi = glm::pi<float>();
  // Particles beyond maxParticles are dropped, not queued: EmitDuring has already taken them off
  // the debt.
  for (int i = 0; i < count && particleCount() < maxParticles; ++i) {
    // A random unit direction, then the shape's start point and heading in local space.
    const float z = Random01() * 2 - 1, phi = Random01() * 2 * pi, ring = std::sqrt(1 - z * z);
    const glm::vec3 anywhere(ring * std::cos(phi), ring * std::sin(phi), z);
    glm::vec3 start(0.0f), heading = anywhere;
    if (shape == ParticleShape::Sphere) {
      // Volume grows with the cube of the radius, so the cube root keeps starts from crowding at
      // the centre: a draw of 0.125 lands at half the radius.
      start = anywhere * shapeRadius * std::cbrt(Random01());
    } else if (shape == ParticleShape::Cone) {
      const float spread = glm::radians(shapeAngle) * std::sqrt(Random01()), turn = Random01() * 2 * pi;
      heading = {std::sin(spread) * std::cos(turn), std::sin(spread) * std::sin(turn), std::cos(spread)};
      const float r = shapeRadius * std::sqrt(Random01());
      // Start and heading share `turn`, so a particle leans away from the axis on the side where
      // it starts.
      start = {r * std::cos(turn), r * std::sin(turn), 0};
    }
    Particle particle;
    particle.position = start;
    particle.velocity = heading * startSpeed;
    // Kept above zero even for a zero setting, because AddToFrame divides by it.
    particle.lifetime = std::max(startLifetime, 1e-3f);
    if (simulationSpace == ParticleSpace::World) {
      particle.position = transform().TransformPoint(start);
      particle.velocity = transform().TransformDirection(heading) * startSpeed;
    }
    particles_.push_back(particle);
  }
}

void ParticleSystem::EmitDuring(float from, float to) {
  emissionDebt_ += rateOverTime * (to - from);
  // The tolerance keeps 50 a second times 0.02 s from rounding down to nothing.
  int count = static_cast<int>(emissionDebt_ + 1e-4f);
  // The fraction carries over: at 10 a second and steps of 0.016 s the debt is 0.96 after six
  // steps; the seventh makes it 1.12, emits one and keeps 0.12.
  emissionDebt_ -= static_cast<float>(count);
  // The window includes `from` but not `to`, so a burst on the border of two steps fires once, in
  // the later one.
  for (const ParticleBurst& burst : bursts)
    if (burst.time >= from && burst.time < to) count += burst.count;
  Emit(count);
}

void ParticleSystem::Step(float seconds) {
  if (seconds <= 0) return;
  if (state_ == State::Playing && duration > 0) {
    float end = time_ + seconds;
    // A step may cross the end of a cycle. With duration 5, time_ 4.9 and a 0.3 s step it emits
    // for 4.9 to 5, wraps, then emits for 0 to 0.2. The duration check above keeps this loop from
    // running forever.
    while (loop && end >= duration) {
      EmitDuring(time_, duration);
      time_ = 0;
      end -= duration;
    }
    if (time_ < duration) EmitDuring(time_, std::min(end, duration));
    time_ = std::min(end, duration);
  }
  // A local simulation feels gravity in world terms too.
  const glm::vec3 gravity = simulationSpace == ParticleSpace::World
                                ? kGravity * gravityModifier
                                : transform().InverseTransformDirection(kGravity) * gravityModifier;
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity += gravity * seconds;
    particle.position += particle.velocity * seconds;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  // A one-shot system counts as playing until its last particle is gone.
  if (state_ == State::Playing && !loop && time_ >= duration && particles_.empty()) state_ = State::Stopped;
}

void ParticleSystem::Simulate(float seconds) { Step(seconds); }

void ParticleSystem::Advance(float deltaTime) {
  StartIfAwakePending();
  if (state_ != State::Paused) Step(deltaTime);
}

void ParticleSystem::AddToFrame(FrameBuilder& builder) const {
  if (particles_.empty()) return;
  const std::shared_ptr<Material> shared = sharedMaterial();
  const Color tint = shared ? EffectiveColor(*shared) : Color::White();
  const bool round = !shared || !shared->mainTexture;
  const glm::vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  builder.BeginBatch(shared.get(), round, sortingOrder, transform().position());
  for (const Particle& particle : particles_) {
    const float life = particle.age / particle.lifetime;
    const glm::vec3 center =
        simulationSpace == ParticleSpace::World ? particle.position : transform().TransformPoint(particle.position);
    // Size and colours are read at draw time, so changing them alters live particles too; speed
    // and lifetime were fixed in Emit. With startSize 1 and endSize 0.5, `half` is 0.375 at
    // mid-life.
    const float half = startSize * glm::mix(1.0f, endSize, life) * 0.5f;
    const glm::vec3 right = builder.cameraRight() * half, up = builder.cameraUp() * half;
    const glm::vec3 corners[4] = {center - right - up, center + right - up, center + right + up, center - right + up};
    const glm::vec4 color = startColor.ToVec4() * glm::mix(glm::vec4(1.0f), endColor.ToVec4(), life) * tint.ToVec4();
    builder.AddQuad(corners, uvs, color);
  }
  builder.EndBatch();
}

}  // namespace platform
