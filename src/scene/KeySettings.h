#pragma once
// The fight's key, read from assets/rewards/Keys.json: its template, where it hangs, how near a
// ball must come and how long the counter stays in.
#include <glm/glm.hpp>
#include <string>

#include "scene/ContentChecker.h"

namespace vendaloo {

struct KeySettings {
  std::string _keyPrefab = "Key";
  glm::vec3 pointToSpawn{4, 0, 0};
  float _checkBallRadius = 1;
  std::string _playerBallLayer = "PlayerBall";
  float _timeForShowingCounter = 2;
};

inline constexpr const char* kKeySettingsFile = "rewards/Keys.json";
inline constexpr const char* kKeyTemplateName = "Key";

// As the file gives them (read once per run, after the start-up check).
const KeySettings& KeySettingsAsset();
// The start-up check: the key's template and spawn point are given, the radius is above 0 and
// the layer is one of the game's.
void RegisterKeyContent();
void CheckKeyContent(const ContentNode& root);

}  // namespace vendaloo
