/*
 * Turns the two detail files into prefabs and the sets that refer to them. RegisterDetailsContent
 * hooks up the checks, which hold the rules for the data; DetailTemplates then reads both files,
 * registers a prefab for each detail and looks up the names in the sets, which works only in that
 * order. Building reads required fields without explaining what is wrong with them, so a new field
 * or kind needs its rule in the checks as well. Blades and firing details share the body, look and
 * outline and differ in their attack parts and item component.
 */
#include "scene/DetailTemplates.h"

#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>

#include "model/AttackComponent.h"
#include "model/ChainsawItemComponent.h"
#include "model/GunItemComponent.h"
#include "model/MultiShootingComponent.h"
#include "model/ShootingComponent.h"
#include "model/ShredderComponent.h"
#include "platform/Engine.h"
#include "platform/Prefab.h"
#include "platform/Resources.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "scene/BluePrintTemplates.h"
#include "scene/DetailIcons.h"
#include "scene/FightStage.h"
#include "scene/Layers.h"
#include "scene/SceneBuilding.h"
#include "scene/SceneColors.h"

namespace vendaloo {

namespace {

using platform::GameObject;
using platform::json::Json;

constexpr const char* kDetailsFile = "details/Details.json";
constexpr const char* kSetsFile = "details/Sets.json";

// The failure message in CheckDetailsContent spells these limits out as text, so change both
// together.
constexpr float kMinLength = 0.6f, kMaxLength = 1.2f;
constexpr float kBodyThickness = 0.3f, kBodyDepth = 0.26f;
// The beam starts at its holder's local x 2.1; the holder is scaled so that point is the muzzle.
constexpr float kBeamStart = 2.1f;
constexpr float kToothSize = 0.06f;
// At most what the enemy's mount points take: two guns and one blade.
constexpr int kMaxBotGuns = 2, kMaxBotBlades = 1;

enum class Kind { Gun, Laser, Rockets, Chainsaw, Teeth, Shredder };

// The names accepted in the files, used by both the checks and the build. A new kind also needs a
// place in IsBlade if it is a blade, and in the list in the unknown kind message.
const std::map<std::string, Kind>& Kinds() {
  static const std::map<std::string, Kind> kinds = {{"gun", Kind::Gun},         {"laser", Kind::Laser},
                                                    {"rockets", Kind::Rockets}, {"chainsaw", Kind::Chainsaw},
                                                    {"teeth", Kind::Teeth},     {"shredder", Kind::Shredder}};
  return kinds;
}

// Decides which branch a detail takes, in the checks as well as in the build: a blade must have
// "blade" data, and everything else must have "muzzles".
bool IsBlade(Kind kind) { return kind == Kind::Chainsaw || kind == Kind::Teeth || kind == Kind::Shredder; }

glm::vec3 Vec3(const Json& value) {
  glm::vec3 result(0.0f);
  for (size_t i = 0; i < value.size() && i < 3; ++i) result[static_cast<int>(i)] = value[i].get<float>();
  return result;
}

// A file that cannot be read and one that is not valid JSON both give an empty result, as the
// parser is told not to throw.
std::optional<Json> ReadJson(const char* file) {
  const auto text = platform::Resources::ReadText(file);
  if (!text) return std::nullopt;
  Json parsed = Json::parse(*text, nullptr, false);
  if (parsed.is_discarded()) return std::nullopt;
  return parsed;
}

GameObject& Child(const std::string& name, platform::Transform& parent, glm::vec3 position = glm::vec3(0.0f)) {
  GameObject& child = platform::CreateGameObject(name, &parent);
  child.transform().SetLocalPosition(position);
  return child;
}

// Teeth spaced evenly round the blade: two straight runs joined by half circles.
void AddTeeth(platform::Transform& blade, glm::vec3 size, int count) {
  GameObject& chain = Child("TeethChain", blade);
  // For a blade of 0.6 by 0.2 the radius is 0.1, each straight run 0.4 and the whole path about
  // 1.43. A blade no longer than it is high has no straight runs and gets a plain circle.
  const float radius = size.y * 0.5f;
  const float straight = std::max(size.x - size.y, 0.0f);
  const float perimeter = 2 * straight + 2 * glm::pi<float>() * radius;
  const auto material = SharedLitMaterial(ParseHexColor("#F2F2EC"));
  for (int i = 0; i < count; ++i) {
    // Distance along the path, clockwise from the left end of the top run. Dividing by the count,
    // not by one less, keeps the last tooth from landing on the first, as the path is closed.
    float s = perimeter * static_cast<float>(i) / static_cast<float>(count);
    glm::vec2 p;
    float angle = 0;
    if (s < straight) {
      p = {-straight * 0.5f + s, radius};
    } else if ((s -= straight) < glm::pi<float>() * radius) {
      // Each failed test above has already taken its run off s, so s is now the distance into this
      // half circle; the order of the branches matters. On the 0.6 by 0.2 blade with 12 teeth,
      // tooth 4 has s = 0.476, which leaves 0.076, an angle of 0.76 and a position near (0.269,
      // 0.072).
      angle = s / radius;
      p = {straight * 0.5f + radius * std::sin(angle), radius * std::cos(angle)};
    } else if ((s -= glm::pi<float>() * radius) < straight) {
      angle = glm::pi<float>();
      p = {straight * 0.5f - s, -radius};
    } else {
      s -= straight;
      angle = glm::pi<float>() + s / radius;
      p = {-straight * 0.5f + radius * std::sin(angle), radius * std::cos(angle)};
    }
    GameObject& tooth = platform::CreatePrimitive(platform::PrimitiveType::Cube, "Tooth", &chain.transform());
    tooth.transform().SetLocalPosition({p.x, p.y, 0});
    // The 45 degrees stand the cube on its corner so that it points outward. The angle is
    // subtracted because the path runs clockwise while a positive turn about z runs the other way.
    tooth.transform().SetLocalEulerAngles({0, 0, 45 - glm::degrees(angle)});
    tooth.transform().SetLocalScale(glm::vec3(kToothSize));
    tooth.GetComponent<platform::MeshRenderer>()->SetSharedMaterial(material);
  }
}

void AddBlade(GameObject& root, const Json& entry, Kind kind) {
  const Json& bladeData = entry.at("blade");
  const glm::vec3 size = Vec3(bladeData.at("size"));
  GameObject& blade = Child("Blade", root.transform(), Vec3(bladeData.at("position")));
  // The blade's trigger stays off the "Details" layer, which meets no ball.
  auto& trigger = blade.AddComponent<platform::BoxCollider>();
  trigger.SetSize(size);
  trigger.SetIsTrigger(true);
  blade.AddComponent<AttackComponent>();
  // Only the teeth kind draws a chain; "teeth" is optional and 12 is used without it.
  if (kind == Kind::Teeth) AddTeeth(blade.transform(), size, entry.value("teeth", 12));
  if (kind == Kind::Shredder) root.AddComponent<ShredderComponent>();
}

// Every firing detail shoots plain bullets until lasers and missiles have their own; a detail with
// a "burst" fires that many shots a step apart, then waits.
void AddMuzzles(GameObject& root, const Json& entry, Kind kind, const platform::Prefab& bullet) {
  int index = 0;
  platform::Transform* firstMuzzle = nullptr;
  for (const Json& muzzle : entry.at("muzzles")) {
    const glm::vec3 at = Vec3(muzzle);
    // The first point has no suffix and the next ones get 2, 3 and so on, because index has
    // already been raised when it is turned into text.
    const std::string suffix = index++ == 0 ? "" : std::to_string(index);
    GameObject* point = nullptr;
    if (kind == Kind::Laser) {
      GameObject& holder = Child("BeamHolder" + suffix, root.transform(), {0, at.y, at.z});
      // A muzzle at x 1.05 gives a scale of 0.5, which brings the beam's start at 2.1 down to
      // 1.05. The holder keeps x 0 and takes only the muzzle's y and z.
      holder.transform().SetLocalScale(glm::vec3(at.x / kBeamStart));
      point = &Child("Muzzle" + suffix, root.transform(), at);
    } else if (kind == Kind::Rockets) {
      point = &Child("LaunchPoint" + suffix, root.transform(), at);
    } else {
      point = &Child("Muzzle" + suffix, root.transform(), at);
    }
    if (!firstMuzzle) firstMuzzle = &point->transform();
  }
  ShootingComponent* gun = nullptr;
  if (entry.contains("burst")) {
    auto& burst = root.AddComponent<MultiShootingComponent>();
    // The contains test above is needed: reading a missing key from a const Json with [] is not
    // allowed.
    burst.shotsCount = entry["burst"].value("shots", 2);
    burst.shotsTimeStep = entry["burst"].value("step", 0.12f);
    gun = &burst;
  } else {
    gun = &root.AddComponent<ShootingComponent>();
  }
  gun->bulletPrefab = &bullet;
  // Shots leave from the first muzzle in the file, so the order of the list matters.
  gun->shootingPoint = firstMuzzle;
  // An absent field keeps the component's own default, passed here as the fallback.
  gun->waitTime = entry.value("waitTime", gun->waitTime);
  gun->bulletSpeed = entry.value("bulletSpeed", gun->bulletSpeed);
}

template <class Item>
void AddItem(GameObject& root, const Json& entry, const std::shared_ptr<const platform::Sprite>& icon,
             GameObject& anchor, GameObject& outline) {
  AddConfigured<Item>(root, [&](Item& item) {
    item._Name = entry.at("name").get<std::string>();
    // A plain pointer that does not keep the picture alive; the shared pointer captured by the
    // builder in RegisterDetail does.
    item._Image = icon.get();
    item._Anchor = anchor.transform();
    item.outLineGO = outline;
    item.ballLayer = platform::LayerTable::Bit(kPlayerBallLayer);
  });
}

// Paints the icon once per registration, so the items built from the template share it. The
// builder captures the entry by value because the parsed file belongs to Build and is gone when
// that returns.
const platform::Prefab& RegisterDetail(const Json& entry) {
  const std::string name = entry.at("template").get<std::string>();
  const Kind kind = Kinds().at(entry.at("kind").get<std::string>());
  const float length = entry.at("length").get<float>();
  const std::shared_ptr<const platform::Sprite> icon = PaintDetailIcon(entry.at("shapes"), length);
  const platform::Prefab* bullet = &RegisterBulletTemplate();
  return platform::PrefabRegistry::Register(
      DetailPrefabName(name), [entry, kind, length, icon, bullet](GameObject& root) {
        root.SetLayer(kDetailsLayer);
        auto& body = root.AddComponent<platform::Rigidbody>();
        body.SetIsKinematic(true);
        body.SetUseGravity(false);
        auto& box = root.AddComponent<platform::BoxCollider>();
        box.SetSize({length, kBodyThickness, kBodyDepth});
        // The collider starts at the origin, the mounting end, and runs to x = length; centred on
        // the origin it would stick out behind the mount.
        box.SetCenter({length * 0.5f, 0, 0});
        GameObject& anchor = Child("Anchor", root.transform());
        GameObject& look = Child("Look", root.transform());
        AddShapes(entry.at("shapes"), look.transform());
        GameObject& outline = platform::CreatePrimitive(platform::PrimitiveType::Cube, "Outline", &root.transform());
        outline.transform().SetLocalPosition({length * 0.5f, 0, 0.02f});
        // Larger than the body by 0.06 in both directions, so 0.03 shows on every side: a detail
        // of length 1 gets an outline of 1.06 by 0.36.
        outline.transform().SetLocalScale({length + 0.06f, kBodyThickness + 0.06f, kBodyDepth});
        outline.GetComponent<platform::MeshRenderer>()->SetSharedMaterial(SharedLitMaterial(ParseHexColor("#1E2230")));
        if (IsBlade(kind)) {
          AddBlade(root, entry, kind);
          AddItem<ChainsawItemComponent>(root, entry, icon, anchor, outline);
        } else {
          AddMuzzles(root, entry, kind, *bullet);
          AddItem<GunItemComponent>(root, entry, icon, anchor, outline);
        }
      });
}

// Keeps the order and any repeats of the list. A name that is not registered throws, so the
// details must be registered first.
std::vector<const platform::Prefab*> Resolve(const Json& names) {
  std::vector<const platform::Prefab*> prefabs;
  for (const Json& name : names) {
    const platform::Prefab* prefab = platform::PrefabRegistry::Find(DetailPrefabName(name.get<std::string>()));
    if (!prefab) throw std::logic_error("unknown detail " + name.get<std::string>());
    prefabs.push_back(prefab);
  }
  return prefabs;
}

DetailSets Build() {
  const std::optional<Json> details = ReadJson(kDetailsFile);
  const std::optional<Json> sets = ReadJson(kSetsFile);
  if (!details || !sets) throw std::runtime_error("the detail files cannot be read");
  // All details are registered before any set is resolved, because Resolve finds them by their
  // registered names.
  for (const Json& entry : details->at("details")) RegisterDetail(entry);
  DetailSets result;
  for (const Json& level : sets->at("levels"))
    result.levels.push_back({Resolve(level.at("player")), Resolve(level.at("bot"))});
  for (const Json& boss : sets->at("bosses")) {
    ItemsBossPrefabsVariation variation;
    tovarn::FramerokExtensions::TryParse(boss.at("theme").get<std::string>(), variation.themeType);
    variation.bossItemPrefabs = Resolve(boss.at("items"));
    result.bosses.push_back(std::move(variation));
  }
  return result;
}

// The kinds of the details the file names, by template.
std::map<std::string, Kind> KindsByTemplate(const Json& details) {
  std::map<std::string, Kind> kinds;
  if (!details.is_object() || !details.contains("details") || !details["details"].is_array()) return kinds;
  for (const Json& entry : details["details"]) {
    if (!entry.is_object()) continue;
    const auto kind = Kinds().find(entry.value("kind", ""));
    if (kind != Kinds().end() && entry.contains("template") && entry["template"].is_string())
      kinds[entry["template"].get<std::string>()] = kind->second;
  }
  return kinds;
}

// A list of known details; for an enemy also within its mount points.
void CheckSet(const ContentNode& set, const std::map<std::string, Kind>& kinds, bool forEnemy) {
  int guns = 0, blades = 0;
  for (const ContentNode& item : set.Items()) {
    const auto found = kinds.find(item.String());
    // Fail must not return: the next statement reads the entry that was found.
    if (found == kinds.end()) item.Fail("unknown detail \"" + item.String() + "\"");
    (IsBlade(found->second) ? blades : guns) += 1;
  }
  // Counts items, not muzzles, so a detail with two muzzles is still one gun. A gun, a laser and a
  // chainsaw fit an enemy; a third firing detail or a second blade does not. The player's sets
  // skip this limit.
  if (forEnemy && (guns > kMaxBotGuns || blades > kMaxBotBlades))
    set.Fail("an enemy takes at most " + std::to_string(kMaxBotGuns) + " guns and " + std::to_string(kMaxBotBlades) +
             " blade");
}

}  // namespace

std::string DetailPrefabName(const std::string& templateName) { return "Detail" + templateName; }

void CheckDetailsContent(const ContentNode& root) {
  std::set<std::string> templates;
  const std::vector<ContentNode> entries = root.At("details").Items();
  if (entries.empty()) root.At("details").Fail("no details");
  for (const ContentNode& entry : entries) {
    const ContentNode templateNode = entry.At("template");
    // A repeated template would register a second prefab under the same name, leaving the sets
    // unable to tell the two apart.
    if (!templates.insert(templateNode.String()).second) templateNode.Fail("a second detail of this name");
    // The value is dropped; the call is there to have the field checked.
    entry.At("name").String();
    const ContentNode kindNode = entry.At("kind");
    const auto kind = Kinds().find(kindNode.String());
    if (kind == Kinds().end())
      kindNode.Fail("unknown kind \"" + kindNode.String() + "\" (gun, laser, rockets, chainsaw, teeth or shredder)");
    const ContentNode lengthNode = entry.At("length");
    if (lengthNode.Number() < kMinLength || lengthNode.Number() > kMaxLength)
      lengthNode.Fail("a detail is 0.6 to 1.2 units long");
    CheckShapes(entry.At("shapes"));
    if (IsBlade(kind->second)) {
      const ContentNode blade = entry.At("blade");
      blade.At("position").Vec3();
      blade.At("size").Vec3();
      if (auto teeth = entry.Find("teeth"); teeth && teeth->Integer() < 3) teeth->Fail("a chain needs 3 teeth or more");
    } else {
      const std::vector<ContentNode> muzzles = entry.At("muzzles").Items();
      if (muzzles.empty()) entry.At("muzzles").Fail("a gun needs a muzzle");
      for (const ContentNode& muzzle : muzzles) muzzle.Vec3();
      // Both fields are optional, so only a value that is present is tested; zero is refused.
      for (const char* field : {"waitTime", "bulletSpeed"})
        if (auto value = entry.Find(field); value && !(value->Number() > 0)) value->Fail("must be above 0");
      // Either burst field may be left out, as AddMuzzles falls back to 2 shots and a step of
      // 0.12. A step of 0 is accepted.
      if (auto burst = entry.Find("burst")) {
        if (auto shots = burst->Find("shots"); shots && shots->Integer() < 1)
          shots->Fail("a burst fires 1 shot or more");
        if (auto step = burst->Find("step"); step && step->Number() < 0) step->Fail("must be 0 or more");
      }
    }
  }
}

void CheckDetailSetsContent(const ContentNode& root, const Json& details) {
  const std::map<std::string, Kind> kinds = KindsByTemplate(details);
  const std::vector<ContentNode> levels = root.At("levels").Items();
  if (levels.empty()) root.At("levels").Fail("no detail sets");
  for (const ContentNode& level : levels) {
    const ContentNode player = level.At("player");
    // Only the player's list must have something in it; the lists for the bot and the bosses may
    // be empty.
    if (player.Items().empty()) player.Fail("the player's set is empty");
    CheckSet(player, kinds, false);
    CheckSet(level.At("bot"), kinds, true);
  }
  std::set<ThemeType> themes;
  for (const ContentNode& boss : root.At("bosses").Items()) {
    const ContentNode theme = boss.At("theme");
    ThemeType type{};
    if (!tovarn::FramerokExtensions::TryParse(theme.String(), type))
      theme.Fail("unknown theme \"" + theme.String() + "\"");
    themes.insert(type);
    CheckSet(boss.At("items"), kinds, true);
  }
  // Each theme the game knows needs a boss set, so adding a theme to kThemeTypeNames makes this
  // fail until Sets.json has one for it.
  for (const auto& [type, name] : kThemeTypeNames)
    if (!themes.contains(type)) root.At("bosses").Fail(std::string("no boss set for the theme ") + name);
}

void RegisterDetailsContent() {
  RegisterContentFile(kDetailsFile, CheckDetailsContent);
  // Reads Details.json again because a check is handed only its own file's root. If it cannot be
  // read, an empty object takes its place and every detail the sets name is reported as unknown.
  RegisterContentFile(kSetsFile, [](const ContentNode& root) {
    // Details.json is checked first; here it only lends its names.
    CheckDetailSetsContent(root, ReadJson(kDetailsFile).value_or(Json::object()));
  });
}

// Nothing is cached: each call reads both files, paints the icons and registers the prefabs anew.
// The returned sets hold pointers to the registered prefabs and do not own them.
DetailSets DetailTemplates() { return Build(); }

}  // namespace vendaloo
