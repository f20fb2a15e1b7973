/*
 * Maps the member names a tuning row may use to getters and setters working on doubles, with one
 * table per TunedKind. Templates turn a member pointer into that pair of functions, and
 * FindTunedMember searches the table of the wanted kind. The functions take the TunedObject as an
 * argument and store none, so one entry serves every object of its kind.
 */
#include "tuning/TunedObject.h"

#include <array>

#include "framework/records/GameConfig.h"
#include "model/PlaneComponent.h"
#include "model/Stat.h"

namespace vendaloo {

namespace {

using tovarn::Properties;

// Reading through a member pointer of the object the row names; a gone fighter reads 0 and
// takes nothing.
template <auto Field>
TunedMember PropertiesField(std::string name) {
  return {std::move(name),
          [](const TunedObject& o) { return o.properties ? static_cast<double>(o.properties->*Field) : 0.0; },
          [](TunedObject& o, double v) {
            if (!o.properties) return;
            using T = std::remove_reference_t<decltype(o.properties->*Field)>;
            // Chosen at compile time from the field's type: integer fields go through
            // TruncateToInt, others through a plain cast.
            if constexpr (std::is_integral_v<T>) {
              o.properties->*Field = TruncateToInt(v);
            } else {
              o.properties->*Field = static_cast<T>(v);
            }
          }};
}

template <auto Field>
TunedMember PlaneField(std::string name) {
  // Writes are narrowed to float, so a value may read back slightly changed: 1.1 returns as about
  // 1.10000002.
  return {std::move(name),
          [](const TunedObject& o) { return o.plane ? static_cast<double>(o.plane.Get()->*Field) : 0.0; },
          [](TunedObject& o, double v) {
            if (o.plane) o.plane.Get()->*Field = static_cast<float>(v);
          }};
}

// Fields come first in each table: a name is looked up as a field before a property.
const std::vector<TunedMember>& PropertiesMembers() {
  // Built once, on the first call, and not changed afterwards, which keeps the pointers from
  // FindTunedMember valid for the rest of the run.
  static const std::vector<TunedMember> members = [] {
    std::vector<TunedMember> list{
        PropertiesField<&Properties::playerBallHP>("playerBallHP"),
        PropertiesField<&Properties::inkBallsCount>("inkBallsCount"),
        PropertiesField<&Properties::botBallHP>("botBallHP"),
        PropertiesField<&Properties::smallBotBallHP>("smallBotBallHP"),
        PropertiesField<&Properties::commonHorisontalSpeed>("commonHorisontalSpeed"),
        PropertiesField<&Properties::commonVerticalSpeed>("commonVerticalSpeed"),
    };
    // The properties read and write the same values as the fields behind them.
    const std::array<std::pair<const char*, const char*>, 6> properties{
        {{"PlayerBallHP", "playerBallHP"},
         {"InkBallsCount", "inkBallsCount"},
         {"BotBallHP", "botBallHP"},
         {"SmallBotBallHP", "smallBotBallHP"},
         {"CommonHorisontalSpeed", "commonHorisontalSpeed"},
         {"CommonVerticalSpeed", "commonVerticalSpeed"}}};
    // Counted before the loop appends, so the search covers the six fields and not the aliases
    // being added.
    const size_t fields = list.size();
    // PlayerBallHP, for example, copies the functions of playerBallHP and lands at index 6, right
    // after the fields. The new entry is complete before push_back can reallocate the list, so
    // reading list[i] in the same statement is valid.
    for (const auto& [property, field] : properties)
      for (size_t i = 0; i < fields; ++i)
        if (list[i].name == field) list.push_back({property, list[i].get, list[i].set});
    return list;
  }();
  return members;
}

const std::vector<TunedMember>& PlaneMembers() {
  static const std::vector<TunedMember> members{
      PlaneField<&PlaneComponent::speedOfBulletsMultiplier>("speedOfBulletsMultiplier"),
      PlaneField<&PlaneComponent::bulletDamageMultiplier>("bulletDamageMultiplier"),
      PlaneField<&PlaneComponent::ballDamageMultiplier>("ballDamageMultiplier"),
      PlaneField<&PlaneComponent::planeSpeedMultiplier>("planeSpeedMultiplier"),
      PlaneField<&PlaneComponent::spawnBulletsSpeedMultiplier>("spawnBulletsSpeedMultiplier"),
  };
  return members;
}

const std::vector<TunedMember>& MembersOf(TunedKind kind) {
  // Any kind but Properties gets the plane table, so a new TunedKind needs its own branch here.
  return kind == TunedKind::Properties ? PropertiesMembers() : PlaneMembers();
}

}  // namespace

// Leaves properties null, which is how OutlivesScene tells a fighter from the configuration.
TunedObject TunedObject::Of(PlaneComponent& plane) { return {platform::Ref<PlaneComponent>(&plane), nullptr}; }

TunedObject TunedObject::Of(tovarn::Properties& properties) { return {{}, &properties}; }

// The match is exact and case-sensitive. The result points into the static table, so the caller
// does not own it; an unknown name gives null.
const TunedMember* FindTunedMember(TunedKind kind, const std::string& name) {
  for (const TunedMember& member : MembersOf(kind))
    if (member.name == name) return &member;
  return nullptr;
}

std::vector<std::string> TunedMemberNames(TunedKind kind) {
  std::vector<std::string> names;
  for (const TunedMember& member : MembersOf(kind)) names.push_back(member.name);
  return names;
}

}  // namespace vendaloo
