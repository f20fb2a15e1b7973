#pragma once
// InjectionsInstaller: once per scene start, before the first state is activated, fills the
// injectable fields of every registered system and of the listed components with the
// shared objects.
#include <memory>
#include <vector>

#include "framework/injection/InjectionFields.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Ref.h"
#include "platform/Resources.h"

namespace tovarn {

class InjectionsInstaller : public platform::Component {
 public:
  // Scene data.
  std::vector<std::shared_ptr<platform::Asset>> additionalInjections;
  std::vector<platform::Ref<platform::Component>> additionalInjectionsMono;
  std::vector<platform::Ref<platform::Component>> injectees;

  int StartPriority() const override { return 100; }
  void Start() override;

  // The injection pass.
  void Process();
  // Offers every injection, in order, to every injectable field of each target.
  static void Inject(const std::vector<IInjectable*>& targets, const std::vector<platform::Object*>& injections);

 private:
  std::vector<platform::Object*> Injections() const;
  std::vector<platform::Object*> MonoInjections() const;
};

}  // namespace tovarn
