#pragma once
// Ref<T>: a reference to a scene object that turns false once the target is destroyed.
// Holding the lifetime block keeps identity stable: two refs are equal only if they
// were taken from the same object, even after its memory is reused.
#include <cassert>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>

#include "platform/Object.h"

namespace platform {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target), life_(target ? target->lifetime() : nullptr) {}
  Ref(T& target) : target_(&target), life_(target.lifetime()) {}

  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : target_(other.target_), life_(other.life_) {}

  explicit operator bool() const { return life_ && life_->alive; }
  T* Get() const { return *this ? target_ : nullptr; }
  T* operator->() const {
    assert(*this && "Ref used after its target was destroyed");
    return target_;
  }
  T& operator*() const { return *operator->(); }

  // Identity, valid even when the target is gone.
  const void* Key() const { return life_.get(); }
  bool operator==(const Ref& other) const { return life_ == other.life_; }
  bool operator==(const T* other) const { return Get() == other && (other != nullptr || !*this); }
  void Reset() { *this = Ref(); }

  template <class U>
  Ref<U> As() const {
    Ref<U> result;
    if (auto* cast = dynamic_cast<U*>(Get())) result = Ref<U>(cast);
    return result;
  }

 private:
  template <class U>
  friend class Ref;
  T* target_ = nullptr;
  std::shared_ptr<Lifetime> life_;
};

}  // namespace platform

template <class T>
struct std::hash<platform::Ref<T>> {
  size_t operator()(const platform::Ref<T>& ref) const { return std::hash<const void*>()(ref.Key()); }
};
