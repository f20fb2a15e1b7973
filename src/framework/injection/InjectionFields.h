#pragma once
// Injection by explicit registration: a class that receives shared objects lists its
// injectable fields once, and the injection pass offers every injection to each field.
//
//   void RegisterInjections(tovarn::InjectionFields& fields) override {
//     GameSystem::RegisterInjections(fields);
//     fields(levelsConfig);
//   }
//
// A field takes an injection whose actual class is the field's class, derives from it or
// implements it; offered in list order, the last accepted injection wins.
#include <vector>

#include "platform/Object.h"
#include "platform/Ref.h"

namespace tovarn {

class InjectionFields {
 public:
  explicit InjectionFields(const std::vector<platform::Object*>& injections) : injections_(injections) {}

  template <class T>
  void operator()(T*& field) const {
    for (platform::Object* injection : injections_)
      if (auto* match = dynamic_cast<T*>(injection)) field = match;
  }
  template <class T>
  void operator()(platform::Ref<T>& field) const {
    for (platform::Object* injection : injections_)
      if (auto* match = dynamic_cast<T*>(injection)) field = platform::Ref<T>(match);
  }

 private:
  const std::vector<platform::Object*>& injections_;
};

// What the injection pass can fill.
class IInjectable {
 public:
  virtual ~IInjectable() = default;
  virtual void RegisterInjections(InjectionFields& fields) = 0;
};

}  // namespace tovarn
