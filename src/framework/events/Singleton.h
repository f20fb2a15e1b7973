#pragma once
// Scene-wide single instances.
#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace tovarn {

// The first live component of its class registers itself; later ones stay ordinary objects.
// An instance destroyed by a scene load counts as none.
template <class T>
class Singleton : public platform::Component {
 public:
  static T* Instance() { return instance.Get(); }
  void Awake() override {
    if (!instance) instance = platform::Ref<T>(static_cast<T*>(this));
  }

 private:
  static inline platform::Ref<T> instance;
};

// The first one survives scene loads; any later one destroys its object at once.
template <class T>
class DontDestroySingleton : public platform::Component {
 public:
  static T* Instance() { return instance.Get(); }
  void Awake() override {
    if (instance) {
      platform::Destroy(&gameObject());
      return;
    }
    instance = platform::Ref<T>(static_cast<T*>(this));
    platform::DontDestroyOnLoad(gameObject());
  }

 private:
  static inline platform::Ref<T> instance;
};

// A plain object made on first request and kept for the whole run.
template <class T>
class MySingleton {
 public:
  static T& GetInstance() {
    static T instance;
    return instance;
  }
};

}  // namespace tovarn
