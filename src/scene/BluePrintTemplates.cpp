#include "scene/BluePrintTemplates.h"

#include <stdexcept>

#include "model/BluePrint.h"
#include "model/FootSpawningObjectComponent.h"
#include "model/PropellerComponent.h"
#include "model/SpawningObjectComponent.h"
#include "platform/Engine.h"
#include "platform/Json.h"
#include "platform/Resources.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "scene/ContentChecker.h"
#include "scene/Layers.h"
#include "scene/SceneColors.h"

namespace vendaloo {

namespace {

using platform::json::Json;

glm::vec3 Vec3(const Json& value, glm::vec3 fallback) {
  if (!value.is_array()) return fallback;
  glm::vec3 result = fallback;
  for (size_t i = 0; i < value.size() && i < 3; ++i) result[static_cast<int>(i)] = value[i].get<float>();
  return result;
}

glm::vec3 Field(const Json& object, const char* key, glm::vec3 fallback = glm::vec3(0.0f)) {
  auto found = object.find(key);
  return found == object.end() ? fallback : Vec3(*found, fallback);
}

platform::PrimitiveType MeshType(const std::string& name) {
  if (name == "Cube") return platform::PrimitiveType::Cube;
  if (name == "Sphere") return platform::PrimitiveType::Sphere;
  if (name == "Cylinder") return platform::PrimitiveType::Cylinder;
  if (name == "Capsule") return platform::PrimitiveType::Capsule;
  throw std::runtime_error("unknown mesh \"" + name + "\"");
}

SpawningObjectComponent& AddPartComponent(platform::GameObject& object, const Json& part, BluePrint& bluePrint) {
  const std::string kind = part.value("kind", "");
  if (kind == "rotor") {
    auto& rotor = object.AddComponent<PropellerComponent>();
    rotor.isHorisontal = part.value("horizontal", false);
    rotor.rotatingAxis = Field(part, "axis", {0, 1, 0});
    platform::GameObject& blades = platform::CreateGameObject("Blades", &object.transform());
    AddShapes(part.value("blades", Json::array()), blades.transform());
    rotor.rotatingPart = blades.transform();
    bluePrint.propellerComponents.emplace_back(rotor);
    return rotor;
  }
  if (kind == "foot") return object.AddComponent<FootSpawningObjectComponent>();
  if (kind == "seat") return object.AddComponent<SpawningObjectComponent>();
  throw std::runtime_error("unknown part kind \"" + kind + "\"");
}

void BuildPart(const Json& part, BluePrint& bluePrint) {
  platform::GameObject& object = platform::CreateGameObject(part.value("name", "Part"), &bluePrint.transform());
  object.SetLayer(kSpawningObjectsLayer);
  object.transform().SetLocalPosition(Field(part, "position"));

  auto& body = object.AddComponent<platform::Rigidbody>();
  body.SetIsKinematic(true);
  body.SetUseGravity(false);
  object.AddComponent<platform::BoxCollider>().SetSize(Field(part, "size", glm::vec3(0.5f)));
  AddShapes(part.value("shapes", Json::array()), object.transform());

  SpawningObjectComponent& component = AddPartComponent(object, part, bluePrint);
  platform::GameObject& zoneCentre = platform::CreateGameObject("ZoneCentre", &object.transform());
  component.pointToCheckConnections = zoneCentre.transform();
  component.zoneToCheckConnections = Field(part, "zone");
  component.ZoneToConnect = Field(part, "joinBox", glm::vec3(0.5f));
  bluePrint.spawningObjectsComponents.emplace_back(component);
}

std::string BluePrintFile(const char* theme) { return std::string("blueprints/") + theme + ".json"; }

}  // namespace

void AddShapes(const Json& shapes, platform::Transform& parent) {
  if (!shapes.is_array()) return;
  for (const Json& shape : shapes) {
    platform::GameObject& piece =
        platform::CreatePrimitive(MeshType(shape.value("mesh", "Cube")), shape.value("mesh", "Cube"), &parent);
    piece.transform().SetLocalPosition(Field(shape, "position"));
    piece.transform().SetLocalEulerAngles(Field(shape, "rotation"));
    piece.transform().SetLocalScale(Field(shape, "scale", glm::vec3(1.0f)));
    piece.GetComponent<platform::MeshRenderer>()->SetSharedMaterial(
        SharedLitMaterial(ParseHexColor(shape.value("color", "#FFFFFF"))));
  }
}

void CheckShapes(const ContentNode& shapes) {
  for (const ContentNode& shape : shapes.Items()) {
    if (auto mesh = shape.Find("mesh")) {
      try {
        MeshType(mesh->String());
      } catch (const std::runtime_error& error) {
        mesh->Fail(error.what());
      }
    }
    for (const char* key : {"position", "rotation", "scale"})
      if (auto value = shape.Find(key)) value->Vec3();
    if (auto color = shape.Find("color")) color->String();
  }
}

void CheckBluePrintContent(const ContentNode& root) {
  if (auto seat = root.Find("characterSeat")) seat->Vec3();
  const std::vector<ContentNode> parts = root.At("parts").Items();
  if (parts.empty()) root.At("parts").Fail("a blueprint needs at least one part");
  for (const ContentNode& part : parts) {
    const std::string kind = part.At("kind").String();
    if (kind != "rotor" && kind != "foot" && kind != "seat")
      part.At("kind").Fail("unknown part kind \"" + kind + "\" (rotor, foot or seat)");
    if (auto name = part.Find("name")) name->String();
    if (auto horizontal = part.Find("horizontal")) horizontal->Bool();
    for (const char* key : {"position", "size", "zone", "joinBox", "axis"})
      if (auto value = part.Find(key)) value->Vec3();
    for (const char* key : {"shapes", "blades"})
      if (auto shapes = part.Find(key)) CheckShapes(*shapes);
  }
}

void RegisterBluePrintContent() {
  for (const auto& [theme, name] : kThemeTypeNames) RegisterContentFile(BluePrintFile(name), CheckBluePrintContent);
}

const platform::Prefab& RegisterBluePrintTemplate(const std::string& prefabName, const std::string& jsonText) {
  const Json data = Json::parse(jsonText, nullptr, false);
  if (!data.is_object() || !data.contains("parts"))
    throw std::runtime_error("blueprint " + prefabName + " is not a blueprint record");
  return platform::PrefabRegistry::Register(prefabName, [data](platform::GameObject& root) {
    auto& bluePrint = root.AddComponent<BluePrint>();
    platform::GameObject& seat = platform::CreateGameObject("CharacterSpawnPlace", &root.transform());
    seat.transform().SetLocalPosition(Field(data, "characterSeat"));
    bluePrint.CharacterSpawnPlace = seat.transform();
    for (const Json& part : data["parts"]) BuildPart(part, bluePrint);
  });
}

std::shared_ptr<BluePrintsConfig> RegisterBluePrintTemplates() {
  auto config = std::make_shared<BluePrintsConfig>();
  config->name = "BluePrintsConfig";
  for (const auto& [theme, name] : kThemeTypeNames) {
    const std::string path = BluePrintFile(name);
    const auto text = platform::Resources::ReadText(path);
    if (!text) throw std::runtime_error("missing blueprint file assets/" + path);
    const platform::Prefab& prefab = RegisterBluePrintTemplate(std::string("BluePrint") + name, *text);
    config->bluePrintVariants.push_back({theme, &prefab});
  }
  return config;
}

}  // namespace vendaloo
