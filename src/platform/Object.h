#pragma once
// Base of everything the scene owns: an instance id and a lifetime that Ref<T> observes.
#include <memory>

namespace platform {

struct Lifetime {
  bool alive = true;
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  int GetInstanceID() const { return instanceId_; }
  bool IsAlive() const { return lifetime_->alive; }
  const std::shared_ptr<Lifetime>& lifetime() const { return lifetime_; }

 protected:
  void MarkDestroyed() { lifetime_->alive = false; }

 private:
  int instanceId_;
  std::shared_ptr<Lifetime> lifetime_;
};

}  // namespace platform
