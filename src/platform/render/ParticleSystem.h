#pragma once
// ParticleSystem: small CPU particles drawn as camera-facing soft discs (or the material's
// texture). While playing it emits `rateOverTime` a second and its bursts, for `duration`
// seconds, again and again when `loop`. Particles move with their speed and gravity and fade
// towards `endColor` over their lifetime. Game time drives it; a paused system stands still.
#include <cstdint>
#include <glm/glm.hpp>
#include <random>
#include <vector>

#include "platform/render/Renderer.h"

namespace platform {

enum class ParticleShape { Point, Sphere, Cone };
enum class ParticleSpace { Local, World };

struct ParticleBurst {
  float time = 0;  // seconds into each cycle
  int count = 10;
};

class ParticleSystem : public Renderer {
 public:
  float duration = 5;
  bool loop = true;
  bool playOnAwake = true;  // starts afresh on the first frame each time the object becomes active
  float startLifetime = 5;
  float startSpeed = 5;
  float startSize = 1;
  Color startColor = Color::White();
  Color endColor = Color::White().WithAlpha(0);  // multiplied in over each particle's life
  float endSize = 1;                             // size factor at the end of life
  float gravityModifier = 0;                     // times (0, -9.81, 0)
  int maxParticles = 1000;
  float rateOverTime = 10;
  std::vector<ParticleBurst> bursts;
  ParticleShape shape = ParticleShape::Cone;
  float shapeAngle = 25;  // cone half angle, degrees, around the object's forward axis
  float shapeRadius = 1;  // where particles start: sphere radius, cone base radius
  ParticleSpace simulationSpace = ParticleSpace::Local;

  void Play(bool withChildren = true);
  // Stops emitting; live particles finish unless `clear`.
  void Stop(bool withChildren = true, bool clear = false);
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);
  void Emit(int count);
  void Simulate(float seconds);  // advances by hand (also when paused or stopped)

  bool isPlaying() const { return state_ == State::Playing; }
  bool isPaused() const { return state_ == State::Paused; }
  bool isStopped() const { return state_ == State::Stopped; }
  bool isEmitting() const { return state_ == State::Playing && (loop || time_ < duration); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  float time() const { return time_; }  // seconds into the current cycle

  void OnEnable() override;
  void Advance(float deltaTime) override;
  void AddToFrame(FrameBuilder& builder) const override;

 private:
  enum class State { Stopped, Playing, Paused };
  struct Particle {
    glm::vec3 position;  // in simulationSpace
    glm::vec3 velocity;
    float age = 0;
    float lifetime = 1;
  };
  template <class Action>
  void ForEachSystem(bool withChildren, Action action);
  void StartIfAwakePending();
  void EmitDuring(float from, float to);
  void Step(float seconds);
  float Random01();

  State state_ = State::Stopped;
  bool awakePending_ = false;
  float time_ = 0;
  float emissionDebt_ = 0;  // the part of a particle the rate has owed so far
  std::vector<Particle> particles_;
  std::minstd_rand random_{0x5eed};  // its own stream: effects never disturb the game's Random
};

}  // namespace platform
