// The layer table: every pair the fight needs meets, and the pairs kept apart stay apart.
#include <gtest/gtest.h>

#include <string>

#include "platform/Engine.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "scene/Layers.h"

namespace vendaloo {
namespace {

struct Pair {
  const char* a;
  const char* b;
  bool meet;
};

TEST(LayersTest, EveryPairTheFightNeedsMeets) {
  platform::Engine engine;
  SetUpLayers();
  const Pair pairs[] = {
      // Ramming, and balls against the other side's parts.
      {"PlayerBall", "EnemyBall", true},
      {"PlayerBall", "EnemyParts", true},
      {"EnemyBall", "SpawningObjects", true},
      {"SpawningObjects", "EnemyParts", true},
      // Hit boxes: touched by balls, the ground and bullets.
      {"HitBox", "PlayerBall", true},
      {"HitBox", "EnemyBall", true},
      {"HitBox", "Ground", true},
      {"HitBox", "Bullet", true},
      // Bullets: balls and hit boxes only.
      {"Bullet", "PlayerBall", true},
      {"Bullet", "EnemyBall", true},
      {"Bullet", "Ground", false},
      {"Bullet", "Bullet", false},
      {"Bullet", "SpawningObjects", false},
      // The ground holds everything solid; the loser's scattered parts meet nothing else.
      {"Ground", "PlayerBall", true},
      {"Ground", "EnemyBall", true},
      {"Ground", "SpawningObjects", true},
      {"Ground", "EnemyParts", true},
      {"Ground", "Details", true},
      {"Ground", "OnlyGround", true},
      {"OnlyGround", "PlayerBall", false},
      {"OnlyGround", "EnemyBall", false},
      {"OnlyGround", "OnlyGround", false},
      {"OnlyGround", "HitBox", false},
      {"Details", "PlayerBall", false},
      // A fighter's own pieces pass through each other.
      {"PlayerBall", "PlayerBall", false},
      {"PlayerBall", "SpawningObjects", false},
      {"EnemyBall", "EnemyParts", false},
      {"DrawingPlane", "PlayerBall", false},
  };
  for (const Pair& pair : pairs) {
    const int a = platform::LayerMask::NameToLayer(pair.a);
    const int b = platform::LayerMask::NameToLayer(pair.b);
    ASSERT_GE(a, 0) << pair.a;
    ASSERT_GE(b, 0) << pair.b;
    EXPECT_EQ(!platform::Physics::GetIgnoreLayerCollision(a, b), pair.meet) << pair.a << " / " << pair.b;
    EXPECT_EQ(!platform::Physics::GetIgnoreLayerCollision(b, a), pair.meet) << pair.b << " / " << pair.a;
  }
}

}  // namespace
}  // namespace vendaloo
