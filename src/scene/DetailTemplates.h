#pragma once
// The seven details (Gun, Twin Gun, Laser, Rockets, Chainsaw, Teeth, Shredder) and the level sets
// that use them, built from assets/details/Details.json (names, kinds, looks) and
// assets/details/Sets.json (the player's and the enemy's details per level, the boss's per theme).
//
// Every detail: unit root scale, its anchor ("Anchor") at the root origin as the mounting end, the
// body along +x toward the enemy, a solid box on the "Details" layer and a kinematic body without
// gravity on the root, an outline ("Outline"), and by kind: muzzles, a beam holder, a launch
// point, or a blade ("Blade", the AttackComponent with its trigger) with teeth on a closed path.
#include <string>
#include <vector>

#include "details/ItemsPrefabsVariation.h"
#include "scene/ContentChecker.h"

namespace vendaloo {

struct DetailSets {
  std::vector<ItemsPrefabsVariation> levels;
  std::vector<ItemsBossPrefabsVariation> bosses;
};

// Registers both files with the start-up content check.
void RegisterDetailsContent();
void CheckDetailsContent(const ContentNode& root);
// `details` is the root of Details.json, for the names the sets may use.
void CheckDetailSetsContent(const ContentNode& root, const platform::json::Json& details);

// Registers "Detail<template>" for every detail and resolves the sets; every build calls it,
// as every template is registered again with each build.
DetailSets DetailTemplates();
std::string DetailPrefabName(const std::string& templateName);

}  // namespace vendaloo
