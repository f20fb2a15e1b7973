/*
 * Turns blueprint JSON into prefabs in two stages. ReadBluePrint parses and validates a file into
 * a plain record, and RegisterBluePrint hands the registry a builder that creates the objects from
 * that record. The content checks run only the first stage and drop its result, so they apply the
 * same rules as loading does. Files and prefabs are both named from the theme table.
 */
#include "scene/BluePrintTemplates.h"

#include <stdexcept>
#include <vector>

#include "model/BluePrint.h"
#include "model/PropellerComponent.h"
#include "model/SpawningObjectComponent.h"
#include "platform/Engine.h"
#include "scene/ContentFields.h"
#include "scene/Layers.h"
#include "scene/PartRecords.h"

namespace vendaloo {

namespace {

struct BluePrintRecord {
  glm::vec3 characterSeat{0.0f};
  std::vector<PartRecord> parts;
};

BluePrintRecord ReadBluePrint(const ContentNode& data) {
  // The theme and title keys are accepted but not read; a new key must be added to this list as
  // well, or it is reported as unknown.
  WarnUnknownKeys(data, {"theme", "title", "characterSeat", "parts"});
  BluePrintRecord record;
  // The seat is optional and falls back to the record's default, the blueprint's origin.
  record.characterSeat = Vec3Or(data, "characterSeat", record.characterSeat);
  const ContentNode parts = data.At("parts");
  for (const ContentNode& part : parts.Items()) record.parts.push_back(ReadPart(part));
  // Reported on the parts node, so that the error points to that entry of the file.
  if (record.parts.empty()) parts.Fail("a blueprint needs at least one part");
  return record;
}

const platform::Prefab& RegisterBluePrint(const std::string& prefabName, BluePrintRecord record) {
  // The record is captured by value because the builder outlives this call and may run more than
  // once.
  return platform::PrefabRegistry::Register(prefabName, [record](platform::GameObject& root) {
    auto& bluePrint = root.AddComponent<BluePrint>();
    platform::GameObject& seat = platform::CreateGameObject("CharacterSpawnPlace", &root.transform());
    seat.transform().SetLocalPosition(record.characterSeat);
    bluePrint.CharacterSpawnPlace = seat.transform();
    // The player's parts stay put while the fighter is drawn; the launch frees them.
    for (const PartRecord& part : record.parts) {
      SpawningObjectComponent& component =
          BuildPart(part, root.transform(), {.layer = kSpawningObjectsLayer, .kinematic = true});
      // A rotor goes into both lists: here as a propeller and below, like the other parts, as a
      // spawning object.
      if (auto* rotor = dynamic_cast<PropellerComponent*>(&component))
        bluePrint.propellerComponents.emplace_back(*rotor);
      bluePrint.spawningObjectsComponents.emplace_back(component);
    }
  });
}

std::string BluePrintFile(const char* theme) { return std::string("blueprints/") + theme + ".json"; }

}  // namespace

void CheckBluePrintContent(const ContentNode& root) { ReadBluePrint(root); }

void RegisterBluePrintContent() {
  for (const auto& [theme, name] : kThemeTypeNames) {
    const std::string file = BluePrintFile(name);
    // The file name is copied into the check, since the loop's string is gone by the time a later
    // check runs.
    RegisterContentFile(file, [file](const ContentNode& root) {
      // A named local, so it stays alive until the read below is over.
      ContentWarnings warnings(file);
      ReadBluePrint(root);
    });
  }
}

void AddShapes(const platform::json::Json& shapes, platform::Transform& parent) {
  BuildShapes(ReadShapes(ContentNode(shapes, "")), parent);
}

void CheckShapes(const ContentNode& shapes) { ReadShapes(shapes); }

const platform::Prefab& RegisterBluePrintTemplate(const std::string& prefabName, const std::string& jsonText) {
  // Parsing runs with exceptions off; broken text comes back as a discarded value, which the next
  // line turns into this function's own error.
  const platform::json::Json data = platform::json::Json::parse(jsonText, nullptr, false);
  if (data.is_discarded()) throw std::runtime_error("blueprint " + prefabName + " is not JSON");
  try {
    return RegisterBluePrint(prefabName, ReadBluePrint(ContentNode(data, "")));
  } catch (const ContentError& error) {
    // Rethrown as std::runtime_error, the type the header promises, with the prefab's name and the
    // failing entry in the message.
    throw std::runtime_error("blueprint " + prefabName + ": " + error.entry() + ": " + error.what());
  }
}

std::shared_ptr<BluePrintsConfig> RegisterBluePrintTemplates() {
  auto config = std::make_shared<BluePrintsConfig>();
  config->name = "BluePrintsConfig";
  for (const auto& [theme, name] : kThemeTypeNames) {
    BluePrintRecord record;
    // The lambda fills the local record by reference, so the read has to be finished before the
    // record is moved into the registration below.
    ReadContentFile(BluePrintFile(name), [&](const ContentNode& root) { record = ReadBluePrint(root); });
    const platform::Prefab& prefab = RegisterBluePrint(std::string("BluePrint") + name, std::move(record));
    // The config keeps the prefab's address, not a copy, so it relies on the registry leaving the
    // prefab in place.
    config->bluePrintVariants.push_back({theme, &prefab});
  }
  return config;
}

}  // namespace vendaloo
