#pragma once
// Every physics layer of the game and the whole table of which layers meet, in one place.

namespace vendaloo {

inline constexpr int kPlayerBallLayer = 8;
inline constexpr int kEnemyBallLayer = 9;
inline constexpr int kDrawingPlaneLayer = 10;
inline constexpr int kSpawningObjectsLayer = 11;
inline constexpr int kGroundLayer = 12;
inline constexpr int kEnemyPartsLayer = 13;
inline constexpr int kDetailsLayer = 14;
inline constexpr int kOnlyGroundLayer = 15;
inline constexpr int kHitBoxLayer = 16;
inline constexpr int kBulletLayer = 17;

inline constexpr const char* kPlayerBallLayerName = "PlayerBall";
inline constexpr const char* kEnemyBallLayerName = "EnemyBall";
inline constexpr const char* kDrawingPlaneLayerName = "DrawingPlane";
inline constexpr const char* kSpawningObjectsLayerName = "SpawningObjects";
inline constexpr const char* kGroundLayerName = "Ground";
inline constexpr const char* kEnemyPartsLayerName = "EnemyParts";
inline constexpr const char* kDetailsLayerName = "Details";
inline constexpr const char* kOnlyGroundLayerName = "OnlyGround";
inline constexpr const char* kHitBoxLayerName = "HitBox";
inline constexpr const char* kBulletLayerName = "Bullet";

// Names the layers and sets which of them meet on the running engine's physics world.
void SetUpLayers();

}  // namespace vendaloo
