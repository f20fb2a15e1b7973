#pragma once
// The blueprint templates, one per theme, built from assets/blueprints/<Theme>.json:
// the character's seat and every part (seat, rotors, feet) with its body, collider, zones
// and look.
#include <memory>
#include <string>

#include "drawing/BluePrintsConfig.h"
#include "platform/Json.h"
#include "platform/Transform.h"
#include "scene/ContentChecker.h"

namespace vendaloo {

// Registers "BluePrint<Theme>" for every theme and returns the config that lists them.
// A theme whose file is missing or broken is an error: every id can be selected.
std::shared_ptr<BluePrintsConfig> RegisterBluePrintTemplates();

// The look of a part as a list of shapes ({"mesh", "position", "rotation", "scale", "color"}),
// as blueprint, enemy and detail files write it.
void AddShapes(const platform::json::Json& shapes, platform::Transform& parent);
void CheckShapes(const ContentNode& shapes);

// Registers every blueprint file with the start-up content check.
void RegisterBluePrintContent();
void CheckBluePrintContent(const ContentNode& root);

// The template of one blueprint from its JSON text (throws std::runtime_error on bad data).
const platform::Prefab& RegisterBluePrintTemplate(const std::string& prefabName, const std::string& jsonText);

}  // namespace vendaloo
