#pragma once
// The enemy fighters, read once a run from assets/enemies/*.json in file-name order. A file is one
// ready-made fighter: balls as strokes (spaced as the drawing spaces them) or as positions (the
// enemy editor's output), their colours, a pilot facing the player, rotors and feet as blueprint
// part records, unrotated gun and chainsaw mount points, optional multipliers; "boss" names the
// theme a boss belongs to.
#include <memory>
#include <string>

#include "levels/EnemyConfig.h"
#include "scene/ContentChecker.h"

namespace vendaloo {

// Registers every enemy's template and returns the config listing them, with every build; the
// files are read (after the start-up check has passed them) on the first call. Building an
// enemy takes the pilot's "Character" template.
std::shared_ptr<EnemyConfig> RegisterEnemies();
// One enemy file as the template "Enemy<name>", added to config.
void RegisterEnemy(const ContentNode& root, EnemyConfig& config);

// The start-up check of every enemy file, and of one enemy's content.
void RegisterEnemyContent();
void CheckEnemyContent(const ContentNode& root);

}  // namespace vendaloo
