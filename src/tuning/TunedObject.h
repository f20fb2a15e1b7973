#pragma once
// TunedObject: what a tuning parameter writes to, a fighter of this scene load or the working
// copy of the configuration's Properties, and the members of each that a row may name.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Ref.h"

namespace tovarn {
class Properties;
}

namespace vendaloo {

class PlaneComponent;

enum class TunedKind { Properties, Plane };

struct TunedObject {
  platform::Ref<PlaneComponent> plane;
  tovarn::Properties* properties = nullptr;

  static TunedObject Of(PlaneComponent& plane);
  static TunedObject Of(tovarn::Properties& properties);

  bool IsSet() const { return plane || properties; }
  // The working copy of Properties lasts the whole run; a fighter goes with its scene.
  bool OutlivesScene() const { return properties != nullptr; }
};

// A named member of one kind of object, read and written as a number.
struct TunedMember {
  std::string name;
  std::function<double(const TunedObject&)> get;
  std::function<void(TunedObject&, double)> set;
};

// Looks `name` up as the member resolution does: a field first, then a property.
const TunedMember* FindTunedMember(TunedKind kind, const std::string& name);
// Every name a row of that kind may use, for the content check's message.
std::vector<std::string> TunedMemberNames(TunedKind kind);

}  // namespace vendaloo
