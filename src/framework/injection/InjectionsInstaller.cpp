/*
 * Gathers the shared objects and the objects to fill, then lets each target register its fields
 * against the gathered list. Start only subscribes; the pass itself runs when Bootstrap raises its
 * pre-start event. Listed components are filled before the registered systems.
 */
#include "framework/injection/InjectionsInstaller.h"

#include "framework/states/Bootstrap.h"

namespace tovarn {

namespace {

std::vector<IInjectable*> Targets(const std::vector<platform::Ref<platform::Component>>& components) {
  std::vector<IInjectable*> targets;
  for (const auto& component : components)
    if (auto* target = dynamic_cast<IInjectable*>(component.Get())) targets.push_back(target);
  return targets;
}

std::vector<IInjectable*> RegisteredSystems() {
  std::vector<IInjectable*> targets;
  for (const auto& [systemClass, system] : Bootstrap::systems)
    if (system) targets.push_back(system.Get());
  return targets;
}

}  // namespace

void InjectionsInstaller::Start() {
  Bootstrap::OnGamePreStartEvent.Add(*this, [this] { Process(); });
}

std::vector<platform::Object*> InjectionsInstaller::Injections() const {
  std::vector<platform::Object*> injections;
  // Assets follow the Bootstrap items, so where both fit a field the asset wins.
  for (const auto& item : Bootstrap::itemsToInject) injections.push_back(item.get());
  for (const auto& asset : additionalInjections) injections.push_back(asset.get());
  return injections;
}

std::vector<platform::Object*> InjectionsInstaller::MonoInjections() const {
  std::vector<platform::Object*> injections;
  for (const auto& component : additionalInjectionsMono)
    if (component) injections.push_back(component.Get());
  return injections;
}

void InjectionsInstaller::Process() {
  // Component injections are offered in a second round, so they replace an item or asset that
  // already matched the same field.
  const std::vector<IInjectable*> listed = Targets(injectees);
  Inject(listed, Injections());
  Inject(listed, MonoInjections());
  if (Bootstrap::systems.empty()) return;
  const std::vector<IInjectable*> systems = RegisteredSystems();
  Inject(systems, Injections());
  Inject(systems, MonoInjections());
}

void InjectionsInstaller::Inject(const std::vector<IInjectable*>& targets,
                                 const std::vector<platform::Object*>& injections) {
  if (injections.empty()) return;
  // InjectionFields only refers to the caller's list, so a target must not keep it after
  // RegisterInjections returns.
  InjectionFields fields(injections);
  for (IInjectable* target : targets) target->RegisterInjections(fields);
}

}  // namespace tovarn
