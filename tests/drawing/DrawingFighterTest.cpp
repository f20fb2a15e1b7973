/*
 * Follows the player's fighter from its creation to the fight. A skin event creates it or changes
 * its model, a blueprint signal replaces its zones and built-in guns, the start of the game joins
 * its parts to what they touch, and the change to the Game state releases their bodies. Tests
 * check both the fighter and the shared game data, since the flags for reached zones have to match
 * the current blueprint.
 */
#include <gtest/gtest.h>

#include "DrawingFighterFixture.h"
#include "framework/events/GameSignals.h"
#include "model/BluePrint.h"
#include "model/FootSpawningObjectComponent.h"
#include "model/PlaneComponent.h"
#include "model/PropellerComponent.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/SphereCollider.h"

namespace vendaloo {
namespace {

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class DrawingFighterTest : public testing::FighterTest {};

TEST_F(DrawingFighterTest, FirstSkinCreatesTheFighterWithItsBlueprintAndCharacter) {
  ApplySkin("ModelA");
  ASSERT_TRUE(game->playerPlane);
  EXPECT_EQ(Player().gameObject().name, "PlayerPlane");
  EXPECT_EQ(Player().transform().position(), glm::vec3(10, 0, 0));
  ASSERT_EQ(game->allPlanes.size(), 1u);
  EXPECT_EQ(game->allPlanes[0], game->playerPlane);
  ASSERT_TRUE(Player().BluePrint);
  EXPECT_EQ(Player().spawningObjectComponents.size(), 3u);
  EXPECT_EQ(Player().propellerComponents.size(), 1u);
  // One flag for each zone, all unset: three zones give three false values.
  EXPECT_EQ(game->objectsConnections, std::vector<bool>(3, false));
  ASSERT_TRUE(Player().characterComponent);
  EXPECT_EQ(Player().characterComponent->transform().position(), glm::vec3(10, 0.5f, 0));
  ASSERT_NE(Player().characterComponent->Animator(), nullptr);
}

// The plane and the character must survive a change of skin, so each is still found once after
// three skins. The earlier models must be gone, and Animator() must return the newest one rather
// than keep a pointer to a removed one.
TEST_F(DrawingFighterTest, LaterSkinsOnlySwapTheModel) {
  ApplySkin("ModelA");
  ApplySkin("ModelB");
  ApplySkin("ModelC");
  EXPECT_EQ(platform::FindObjectsOfType<PlaneComponent>().size(), 1u);
  EXPECT_EQ(platform::FindObjectsOfType<CharacterComponent>().size(), 1u);
  CharacterComponent& character = *Player().characterComponent;
  const auto animators = character.GetComponentsInChildren<platform::Animator>();
  ASSERT_EQ(animators.size(), 1u);
  EXPECT_EQ(animators[0]->gameObject().name, "ModelC");
  EXPECT_EQ(character.Animator(), animators[0]);
}

TEST_F(DrawingFighterTest, PickingAnotherBlueprintReplacesItAndStartsTheZonesAgain) {
  ApplySkin("ModelA");
  // Kept from before the swap: the reference turns false once its blueprint is destroyed, which is
  // what the check after the pick looks for.
  const platform::Ref<BluePrint> first = Player().BluePrint;
  // Pretends that the old zones were all reached, so the pick has something to reset.
  game->objectsConnections.assign(3, true);
  game->allDetailsWereConnected = true;

  PickBluePrint("Pirate");
  EXPECT_FALSE(first);
  ASSERT_TRUE(Player().BluePrint);
  EXPECT_EQ(Player().spawningObjectComponents.size(), 2u);
  EXPECT_EQ(game->objectsConnections, std::vector<bool>(2, false));
  // The finished flag belonged to the old zones; the new ones are not reached yet.
  EXPECT_FALSE(game->allDetailsWereConnected);
  // The spawn place (10, 0, 0) plus the new seat (1, 1): the character is moved along and not left
  // at its old seat.
  EXPECT_EQ(Player().characterComponent->transform().position(), glm::vec3(11, 1, 0));
}

TEST_F(DrawingFighterTest, BuiltInGunsOfABlueprintAreDetailsOfTheFighter) {
  ApplySkin("ModelA");
  // The starting blueprint brings no details, so the two found after the pick can only come from
  // the new one.
  EXPECT_TRUE(Player().itemsComponents.empty());
  PickBluePrint("War");
  ASSERT_EQ(Player().itemsComponents.size(), 2u);
  ASSERT_EQ(Player().shootingComponents.size(), 2u);
  for (const auto& shooting : Player().shootingComponents) EXPECT_EQ(shooting->direction, 1);
  // No zones means an empty list, not a list of unset flags.
  EXPECT_TRUE(game->objectsConnections.empty());
  // Back to a blueprint without guns: the old blueprint's details leave with it.
  PickBluePrint("Default");
  EXPECT_TRUE(Player().itemsComponents.empty());
  EXPECT_TRUE(Player().shootingComponents.empty());
}

// Sets a loose element beside the rotor and starts the game. The join must be recorded on both
// sides, because either of the two may later leave and has to find the other.
TEST_F(DrawingFighterTest, LaunchJoinsEachPartToTheElementsInItsJoiningBox) {
  ApplySkin("ModelA");
  SpawningObjectComponent& rotor = *Player().spawningObjectComponents[1];
  platform::GameObject& stray = platform::CreateGameObject("Element");
  stray.transform().SetPosition(rotor.ZoneCentre() + glm::vec3(0.2f, 0, 0));
  stray.AddComponent<platform::Rigidbody>().SetIsKinematic(true);
  // Two colliders on one body, both near the rotor's zone, so a join made for each collider would
  // produce two joints.
  stray.AddComponent<platform::SphereCollider>().SetRadius(0.1f);
  stray.AddComponent<platform::SphereCollider>().SetRadius(0.15f);
  auto& element = stray.AddComponent<SpawningObjectComponent>();

  events->StartGame();
  // The contact maps are keyed by references to the base element type, so the keys are made from
  // the components before the lookups.
  const platform::Ref<PlaneElementComponent> rotorRef(rotor);
  const platform::Ref<PlaneElementComponent> elementRef(element);
  ASSERT_TRUE(rotor.contactingElementsDictionary.contains(elementRef));
  ASSERT_TRUE(element.contactingElementsDictionary.contains(rotorRef));
  // The value stored for a neighbour sits on that neighbour's object: the rotor's entry leads to
  // "Element" and the element's entry to "Rotor".
  EXPECT_EQ(rotor.contactingElementsDictionary.at(elementRef)->gameObject().name, "Element");
  EXPECT_EQ(element.contactingElementsDictionary.at(rotorRef)->gameObject().name, "Rotor");
  // Two colliders of one element still make one recorded pair, so leaving removes every joint.
  EXPECT_EQ(stray.GetComponents<platform::FixedJoint>().size(), 1u);
  // Called on one side only, yet the joints must go from both objects.
  element.ClearContacts();
  EXPECT_TRUE(stray.GetComponents<platform::FixedJoint>().empty());
  EXPECT_TRUE(rotor.gameObject().GetComponents<platform::FixedJoint>().empty());
}

TEST_F(DrawingFighterTest, EnteringTheFightMakesThePartsDynamicButFeetKeepTheirBodies) {
  ApplySkin("ModelA");
  // Another state comes first to show that a state change by itself does not release the parts;
  // only entering Game does.
  tovarn::Bootstrap::OnStateChangedEvent.Invoke(tovarn::EGamestate::Result);
  for (const auto& part : Player().spawningObjectComponents) EXPECT_TRUE(part->Rb()->isKinematic());
  tovarn::Bootstrap::OnStateChangedEvent.Invoke(tovarn::EGamestate::Game);
  const auto& parts = Player().spawningObjectComponents;
  EXPECT_FALSE(parts[0]->Rb()->isKinematic());
  EXPECT_FALSE(parts[1]->Rb()->isKinematic());
  // Makes sure that part 2 really is a foot, so the kinematic check after it tests the exception
  // and not some part that was missed.
  ASSERT_TRUE(dynamic_cast<FootSpawningObjectComponent*>(parts[2].Get()));
  EXPECT_TRUE(parts[2]->Rb()->isKinematic());
}

}  // namespace
}  // namespace vendaloo
