#include "scene/Layers.h"

#include <utility>

#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"

namespace vendaloo {

namespace {

struct NamedLayer {
  int layer;
  const char* name;
};

constexpr NamedLayer kLayers[] = {
    {kPlayerBallLayer, kPlayerBallLayerName},
    {kEnemyBallLayer, kEnemyBallLayerName},
    {kDrawingPlaneLayer, kDrawingPlaneLayerName},
    {kSpawningObjectsLayer, kSpawningObjectsLayerName},
    {kGroundLayer, kGroundLayerName},
    {kEnemyPartsLayer, kEnemyPartsLayerName},
    {kDetailsLayer, kDetailsLayerName},
    {kOnlyGroundLayer, kOnlyGroundLayerName},
    {kHitBoxLayer, kHitBoxLayerName},
    {kBulletLayer, kBulletLayerName},
};

// Among the game's layers a pair meets only when listed below. Layers outside the table (the
// default one) meet every layer but these, which meet nothing unlisted at all.
constexpr int kAloofLayers[] = {kDrawingPlaneLayer, kDetailsLayer, kOnlyGroundLayer};

// Every pair of game layers that meets. Balls of one side never meet each other (a
// stroke's balls overlap); the player's balls pass through its own parts, joined at the launch,
// and the enemy's parts ignore the enemy's balls for the same reason. The drawing plane only
// catches the touch ray, so it meets nothing.
constexpr std::pair<int, int> kMeeting[] = {
    {kPlayerBallLayer, kEnemyBallLayer},
    {kPlayerBallLayer, kEnemyPartsLayer},
    {kEnemyBallLayer, kSpawningObjectsLayer},
    {kSpawningObjectsLayer, kEnemyPartsLayer},
    {kGroundLayer, kPlayerBallLayer},
    {kGroundLayer, kEnemyBallLayer},
    {kGroundLayer, kSpawningObjectsLayer},
    {kGroundLayer, kEnemyPartsLayer},
    {kGroundLayer, kDetailsLayer},
    {kGroundLayer, kOnlyGroundLayer},
    {kGroundLayer, kHitBoxLayer},
    {kHitBoxLayer, kPlayerBallLayer},
    {kHitBoxLayer, kEnemyBallLayer},
    {kHitBoxLayer, kBulletLayer},
    {kBulletLayer, kPlayerBallLayer},
    {kBulletLayer, kEnemyBallLayer},
    {kEnemyPartsLayer, kEnemyPartsLayer},
};

}  // namespace

void SetUpLayers() {
  for (const NamedLayer& named : kLayers) platform::LayerMask::SetLayerName(named.layer, named.name);
  for (const NamedLayer& a : kLayers)
    for (const NamedLayer& b : kLayers) platform::Physics::IgnoreLayerCollision(a.layer, b.layer);
  for (int aloof : kAloofLayers)
    for (int layer = 0; layer < platform::LayerTable::kCount; ++layer)
      platform::Physics::IgnoreLayerCollision(aloof, layer);
  for (const auto& [a, b] : kMeeting) platform::Physics::IgnoreLayerCollision(a, b, false);
}

}  // namespace vendaloo
