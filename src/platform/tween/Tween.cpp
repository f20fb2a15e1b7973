/*
 * Builds tweeners from a getter, a setter, an end value and a duration, and hands them to the
 * module that plays them. Transform tweens go through OnTransform, which links the target first;
 * tweens on plain getters and setters go straight to Start and have no target until the caller
 * sets one. Start shares the core between the module and the returned handle. The kill and query
 * calls pass the target's lifetime pointer to the module as a key.
 */
#include "platform/tween/Tween.h"

#include "platform/Transform.h"
#include "platform/tween/TweenModule.h"

namespace platform {

namespace {

// The target is set before the tween is started, so killing by target finds it from the moment it
// is in the module.
Tween OnTransform(Transform& target, std::shared_ptr<TweenCore> core) {
  core->SetTarget(target);
  return Tween::Start(std::move(core));
}

// One axis of a vector property; the other axes stay free for other tweens and code.
template <class Get, class Set>
Tween AxisTween(Transform& target, int axis, float to, float duration, Get get, Set set) {
  // The closures outlive this call, so they hold their own Ref rather than the reference
  // parameter. TweenCore::Goto tests the linked target before it goes on to read or write a value.
  Ref<Transform> ref(target);
  auto core = std::make_shared<ValueTweener<float>>([ref, axis, get] { return get(*ref)[axis]; },
                                                    [ref, axis, get, set](const float& value) {
                                                      // The whole vector is read again on every write, so
                                                      // changes made to the other two axes since the last
                                                      // frame survive. A MoveX and a MoveY can therefore
                                                      // run on one transform together.
                                                      glm::vec3 v = get(*ref);
                                                      v[axis] = value;
                                                      set(*ref, v);
                                                    },
                                                    to, duration);
  return OnTransform(target, std::move(core));
}

glm::vec3 WorldPosition(Transform& t) { return t.position(); }
void SetWorldPosition(Transform& t, const glm::vec3& v) { t.SetPosition(v); }
glm::vec3 LocalPosition(Transform& t) { return t.localPosition(); }
void SetLocalPosition(Transform& t, const glm::vec3& v) { t.SetLocalPosition(v); }

}  // namespace

// The module holds its own pointer, so the tween plays on even if the returned handle is dropped.
// Add stamps the current frame and the module skips the tween during that frame, which leaves time
// to chain settings or add it to a sequence before it first moves.
Tween Tween::Start(std::shared_ptr<TweenCore> core) {
  TweenModule::Current().Add(core);
  return Tween(std::move(core));
}

Tween Tween::Move(Transform& target, glm::vec3 to, float duration) {
  Ref<Transform> ref(target);
  return OnTransform(
      target, std::make_shared<ValueTweener<glm::vec3>>(
                  [ref] { return ref->position(); }, [ref](const glm::vec3& v) { ref->SetPosition(v); }, to, duration));
}

// The axis is an index into the vector: 0 is x, 1 is y and 2 is z.
Tween Tween::MoveX(Transform& target, float to, float duration) {
  return AxisTween(target, 0, to, duration, WorldPosition, SetWorldPosition);
}
Tween Tween::MoveY(Transform& target, float to, float duration) {
  return AxisTween(target, 1, to, duration, WorldPosition, SetWorldPosition);
}
Tween Tween::MoveZ(Transform& target, float to, float duration) {
  return AxisTween(target, 2, to, duration, WorldPosition, SetWorldPosition);
}

Tween Tween::LocalMove(Transform& target, glm::vec3 to, float duration) {
  Ref<Transform> ref(target);
  return OnTransform(target, std::make_shared<ValueTweener<glm::vec3>>(
                                 [ref] { return ref->localPosition(); },
                                 [ref](const glm::vec3& v) { ref->SetLocalPosition(v); }, to, duration));
}

Tween Tween::LocalMoveX(Transform& target, float to, float duration) {
  return AxisTween(target, 0, to, duration, LocalPosition, SetLocalPosition);
}
Tween Tween::LocalMoveY(Transform& target, float to, float duration) {
  return AxisTween(target, 1, to, duration, LocalPosition, SetLocalPosition);
}
Tween Tween::LocalMoveZ(Transform& target, float to, float duration) {
  return AxisTween(target, 2, to, duration, LocalPosition, SetLocalPosition);
}

// The mode decides the path. FastBeyond360 blends Euler angles, so going from 0 to 360 degrees on
// y makes a full turn; otherwise the shorter arc between the two orientations is taken, and the
// same call shows no movement because both ends are the same orientation.
Tween Tween::Rotate(Transform& target, glm::vec3 toEulerDegrees, float duration, RotateMode mode) {
  Ref<Transform> ref(target);
  return OnTransform(target, std::make_shared<RotationTweener>([ref] { return ref->rotation(); },
                                                               [ref](const glm::quat& q) { ref->SetRotation(q); },
                                                               toEulerDegrees, duration, mode));
}

Tween Tween::LocalRotate(Transform& target, glm::vec3 toEulerDegrees, float duration, RotateMode mode) {
  Ref<Transform> ref(target);
  return OnTransform(target, std::make_shared<RotationTweener>([ref] { return ref->localRotation(); },
                                                               [ref](const glm::quat& q) { ref->SetLocalRotation(q); },
                                                               toEulerDegrees, duration, mode));
}

Tween Tween::Scale(Transform& target, glm::vec3 to, float duration) {
  Ref<Transform> ref(target);
  return OnTransform(target, std::make_shared<ValueTweener<glm::vec3>>(
                                 [ref] { return ref->localScale(); },
                                 [ref](const glm::vec3& v) { ref->SetLocalScale(v); }, to, duration));
}

// One number fills all three axes, so 1.3 becomes (1.3, 1.3, 1.3).
Tween Tween::Scale(Transform& target, float to, float duration) { return Scale(target, glm::vec3(to), duration); }

// There is no end scale: the swing fades to zero, so the transform finishes at the scale it
// started from. The punch is the offset that the swing multiplies, axis by axis.
Tween Tween::PunchScale(Transform& target, glm::vec3 punch, float duration, int vibrato, float elasticity) {
  Ref<Transform> ref(target);
  return OnTransform(target, std::make_shared<PunchTweener>([ref] { return ref->localScale(); },
                                                            [ref](const glm::vec3& v) { ref->SetLocalScale(v); }, punch,
                                                            duration, vibrato, elasticity));
}

// The duration covers the whole trip, not one hop: 3 jumps in 1.5 seconds take 0.5 seconds each
// under a linear ease.
Tween Tween::Jump(Transform& target, glm::vec3 to, float power, int jumps, float duration) {
  Ref<Transform> ref(target);
  return OnTransform(target, std::make_shared<JumpTweener>([ref] { return ref->position(); },
                                                           [ref](const glm::vec3& v) { ref->SetPosition(v); }, to,
                                                           power, jumps, duration));
}

// No target is linked here. Until SetTarget is called, KillTweensOf cannot find the tween, a scene
// load kills it, and nothing stops it when the objects behind get and set go away.
Tween Tween::To(std::function<float()> get, std::function<void(float)> set, float to, float duration) {
  return Start(std::make_shared<ValueTweener<float>>(
      std::move(get), [set = std::move(set)](const float& v) { set(v); }, to, duration));
}

Tween Tween::ToVector(std::function<glm::vec3()> get, std::function<void(const glm::vec3&)> set, glm::vec3 to,
                      float duration) {
  return Start(std::make_shared<ValueTweener<glm::vec3>>(std::move(get), std::move(set), to, duration));
}

Tween Tween::ToColor(std::function<Color()> get, std::function<void(const Color&)> set, Color to, float duration) {
  return Start(std::make_shared<ValueTweener<Color>>(std::move(get), std::move(set), to, duration));
}

// The getter returns a stored constant, so the start value is the same whatever happens during the
// delay.
Tween Tween::Value(float from, float to, float duration, std::function<void(float)> onValue) {
  return Start(std::make_shared<ValueTweener<float>>(
      [from] { return from; }, [onValue = std::move(onValue)](const float& v) { onValue(v); }, to, duration));
}

// The key is the address of the target's lifetime record, the same pointer that SetTarget stores,
// so tweens match by object identity.
int Tween::KillTweensOf(const Object& target, bool complete) {
  return TweenModule::Current().KillTarget(target.lifetime().get(), complete);
}

int Tween::KillAll(bool complete) { return TweenModule::Current().KillAll(complete); }

bool Tween::IsTweening(const Object& target) { return TweenModule::Current().IsTweening(target.lifetime().get()); }

int Tween::ActiveCount() { return TweenModule::Current().activeCount(); }

}  // namespace platform
