/*
 * Reads and checks the key's settings through one function, Read, so the start-up check and the
 * run apply the same rules. CheckKeyContent calls it for its failures alone and drops the result,
 * while KeySettingsAsset keeps the result for the rest of the run.
 */
#include "scene/KeySettings.h"

#include <algorithm>
#include <array>

#include "scene/ContentChecker.h"
#include "scene/ContentFields.h"
#include "scene/Layers.h"

namespace vendaloo {

namespace {

// Kept by hand beside Layers.h: a layer added there but not here is refused by Read as unknown.
constexpr std::array kLayerNames{
    kPlayerBallLayerName, kEnemyBallLayerName, kDrawingPlaneLayerName, kSpawningObjectsLayerName, kGroundLayerName,
    kEnemyPartsLayerName, kDetailsLayerName,   kOnlyGroundLayerName,   kHitBoxLayerName,          kBulletLayerName};

KeySettings Read(const ContentNode& root) {
  KeySettings settings;
  WarnUnknownKeys(root,
                  {"_keyPrefab", "pointToSpawn", "_checkBallRadius", "_playerBallLayer", "_timeForShowingCounter"});
  const ContentNode prefab = root.At("_keyPrefab");
  settings._keyPrefab = prefab.String();
  if (settings._keyPrefab != kKeyTemplateName)
    prefab.Fail("no key template is called \"" + settings._keyPrefab + "\" (the game has \"" + kKeyTemplateName +
                "\")");
  settings.pointToSpawn = root.At("pointToSpawn").Vec3();
  const ContentNode radius = root.At("_checkBallRadius");
  settings._checkBallRadius = radius.Number();
  if (settings._checkBallRadius <= 0) radius.Fail("must be above 0");
  const ContentNode layer = root.At("_playerBallLayer");
  settings._playerBallLayer = layer.String();
  if (std::find(kLayerNames.begin(), kLayerNames.end(), settings._playerBallLayer) == kLayerNames.end())
    layer.Fail("no layer is called \"" + settings._playerBallLayer + "\"");
  // Looked up with Find, so a file without it keeps the struct's default of 2. Zero is accepted
  // here, unlike for the radius, which must be above 0.
  if (auto seconds = root.Find("_timeForShowingCounter")) {
    settings._timeForShowingCounter = seconds->Number();
    if (settings._timeForShowingCounter < 0) seconds->Fail("must not be below 0");
  }
  return settings;
}

}  // namespace

const KeySettings& KeySettingsAsset() {
  static const KeySettings settings = [] {
    KeySettings read;
    // The root node is only at hand inside the callback, so the settings are carried out through
    // the captured local.
    ReadContentFile(kKeySettingsFile, [&](const ContentNode& root) { read = Read(root); });
    return read;
  }();
  return settings;
}

void RegisterKeyContent() { RegisterContentFile(kKeySettingsFile, CheckKeyContent); }

void CheckKeyContent(const ContentNode& root) { Read(root); }

}  // namespace vendaloo
