#pragma once
// PlaneComponent: a fighter, the player's or an enemy's. Its root object holds its balls, its
// blueprint instance and (for the player) its character as direct children; details hang on
// the balls they were dropped on.
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace vendaloo {

class BallComponent;
class BluePrint;
class CharacterComponent;
class ItemComponent;
class PropellerComponent;
class ShootingComponent;
class SpawningObjectComponent;

class PlaneComponent : public platform::Component {
 public:
  platform::Ref<vendaloo::BluePrint> BluePrint;
  // For the player the ball pool creates the list.
  std::vector<platform::Ref<BallComponent>> ballsComponents;
  // Details, in order of attachment.
  std::vector<platform::Ref<ItemComponent>> itemsComponents;
  std::vector<platform::Ref<ShootingComponent>> shootingComponents;
  // Rotors; for the player replaced by the blueprint's list.
  std::vector<platform::Ref<PropellerComponent>> propellerComponents;
  platform::Ref<CharacterComponent> characterComponent;
  // Blueprint parts; for the player replaced by the blueprint's list.
  std::vector<platform::Ref<SpawningObjectComponent>> spawningObjectComponents;
  // 0 for the player, 1, 2, ... for the enemies.
  int planeIndex = 0;
  float speedOfBulletsMultiplier = 1;
  float bulletDamageMultiplier = 1;
  float ballDamageMultiplier = 1;
  float planeSpeedMultiplier = 1;
  float spawnBulletsSpeedMultiplier = 1;

  // Attaches a detail: a chainsaw's blade takes this fighter's index, a gun's shooting part
  // joins the shooting parts, facing forward.
  void Add(ItemComponent& item);
  // Empties the details and shooting parts; balls, rotors and spawning objects stay.
  void Clear();
  // Takes the ball out of the fighter and lets it fall.
  void RemoveBall(BallComponent& ball);
};

}  // namespace vendaloo
