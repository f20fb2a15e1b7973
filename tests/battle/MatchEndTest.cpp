// Deciding the match: touches on the characters, the result, the slow motion, the crunch and
// the blow-up watch.
#include <gtest/gtest.h>

#include "FightFixture.h"
#include "battle/CameraMovingSystem.h"
#include "battle/CharactersCollisionsSystem.h"
#include "battle/PrepareMovingSystem.h"
#include "platform/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"

namespace vendaloo::testing {
namespace {

// Checks how a touch on a character ends the match and what happens to the loser afterwards. The
// constructor makes a player and two enemies, starts the preparing system and then the collision
// system, and records which characters report a touch. Tests call the contact methods by hand, so
// no physics contact is needed, and read the outcome from three places: the logged states, the win
// and isOver fields, and the touched list. What takes time, such as the slow motion and the
// crumbling, is seen only after running frames.
class MatchEndTest : public FightTest {
 protected:
  MatchEndTest() {
    MakeFighter("Player", {0, 0, 0}, false);
    MakeFighter("Enemy", {3, 0, 0}, true);
    MakeFighter("Second", {8, 0, 0}, true);
    AddSystem<PrepareMovingSystem>().OnInit();
    collisions = &AddSystem<CharactersCollisionsSystem>();
    collisions->OnInit();
    events->OnActivateCollisionWithCharacter.Add([this](int index) { touched.push_back(index); });
  }
  // 0 is the player, and n is the enemy made n-th, held at n - 1 in the list.
  CharacterComponent& Character(int index) {
    return index == 0 ? *game->playerPlane->characterComponent
                      : *game->enemiesPlanes[static_cast<size_t>(index - 1)]->characterComponent;
  }
  // Counts changes to Result rather than asking for the current state, so a match decided twice
  // shows up as 2.
  int Results() const { return static_cast<int>(std::count(states.begin(), states.end(), tovarn::EGamestate::Result)); }

  CharactersCollisionsSystem* collisions = nullptr;
  std::vector<int> touched;
};

TEST_F(MatchEndTest, WhoTouchesDecides) {
  struct Case {
    int character;
    int toucher;
    bool decides;
    bool win;
  };
  const Case cases[] = {
      {1, 0, true, true},    // the player's ball reaches the first enemy
      {0, 1, true, false},   // an enemy reaches the player
      {1, 1, false, false},  // its own parts never count
      {2, 0, false, false},  // a further enemy is hit but decides nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.character) + " by " + std::to_string(c.toucher));
    // The cases share one fight, and a decided case leaves it over and in the Result state, so
    // each starts from a clean Game state.
    states.clear();
    touched.clear();
    game->win = false;
    game->isOver = false;
    tovarn::Bootstrap::currentState = std::make_shared<tovarn::GameState>(
        tovarn::EGamestate::Game, false, std::vector<tovarn::EGamestate>{}, std::vector<tovarn::GameSystem*>{});
    Character(c.character).ActivateContact(c.toucher);
    EXPECT_EQ(Results(), c.decides ? 1 : 0);
    EXPECT_EQ(game->isOver, c.decides);
    // An undecided touch says nothing about the winner, so win is compared only after a decision.
    if (c.decides) {
      EXPECT_EQ(game->win, c.win);
    }
    // The touch is announced even when it decides nothing: the second enemy hit by the player
    // gives {2}. Only a touch by the character's own side stays silent.
    const std::vector<int> raised = c.character == c.toucher ? std::vector<int>{} : std::vector<int>{c.character};
    EXPECT_EQ(touched, raised);
  }
}

TEST_F(MatchEndTest, GroundCountsAgainstTheCharacterItTouches) {
  Character(0).ActivateContactWithGround();
  EXPECT_EQ(Results(), 1);
  EXPECT_FALSE(game->win);
}

TEST_F(MatchEndTest, FirstOfTwoTouchesInOneStepStands) {
  int damageListeners = 0;
  // Present so that there is something to remove: deciding the match must leave the damage signal
  // with no listeners. The generic parameters accept whatever the signal passes.
  game->BallSignals.BallReceivedDamageSignal->AddListener([&](auto&&...) { ++damageListeners; });
  Character(1).ActivateContact(0);
  // Taken alone, this touch would make the player lose. It comes second, so the win stands and no
  // second Result follows.
  Character(0).ActivateContact(1);
  EXPECT_EQ(Results(), 1);
  EXPECT_TRUE(game->win);
  EXPECT_TRUE(game->isOver);
  EXPECT_EQ(game->BallSignals.BallReceivedDamageSignal->listenerCount(), 0u);
}

TEST_F(MatchEndTest, HitEnemyTurnsRedByItsOwnBlockOnly) {
  platform::GameObject& model =
      platform::CreatePrimitive(platform::PrimitiveType::Capsule, "Body", &Character(2).transform());
  // The second enemy is used because a hit on it does not end the match, so the colour is seen
  // apart from the crumbling.
  auto* renderer = model.GetComponent<platform::MeshRenderer>();
  Character(2).SetBodyMeshRenderer(renderer);
  // A copy taken before the hit. The red must sit in the renderer's property block, since a change
  // to the shared materials could recolour other objects.
  const auto shared = renderer->sharedMaterials;
  Character(2).ActivateContact(0);
  platform::MaterialPropertyBlock block;
  renderer->GetPropertyBlock(block);
  EXPECT_EQ(block.GetColor("_Color"), platform::Color(1, 0, 0, 1));
  EXPECT_EQ(renderer->sharedMaterials, shared);
  EXPECT_EQ(Results(), 0);
}

TEST_F(MatchEndTest, LoserCrumblesJointlessOntoOnlyGroundAndTimeComesBack) {
  EXPECT_EQ(collisions->CrunchRounds(), 21);
  Character(1).ActivateContact(0);
  EXPECT_LT(platform::Time::timeScale, 0.05f);
  Frames(5);
  // The physics step shrinks along with the time scale: below 0.02 * 0.05 = 0.001 s.
  EXPECT_LT(platform::Time::fixedDeltaTime, 0.02f * 0.05f);
  // With the five frames above this makes 205 ticks, or 4.1 s, by which time both time settings
  // are back.
  Frames(200);
  EXPECT_FLOAT_EQ(platform::Time::timeScale, 1);
  EXPECT_FLOAT_EQ(platform::Time::fixedDeltaTime, 0.02f);
  PlaneComponent& loser = *game->enemiesPlanes[0];
  for (const auto& ball : loser.ballsComponents) {
    EXPECT_EQ(ball->gameObject().layer(), kOnlyGroundLayer);
    EXPECT_TRUE(ball->gameObject().GetComponents<platform::FixedJoint>().empty());
    EXPECT_FALSE(ball->Rb()->isKinematic());
    EXPECT_TRUE(ball->Rb()->useGravity());
  }
  EXPECT_EQ(Character(1).gameObject().layer(), kOnlyGroundLayer);
  // The winner's parts keep theirs.
  EXPECT_EQ(game->playerPlane->ballsComponents[0]->gameObject().layer(), kPlayerBallLayer);
}

TEST_F(MatchEndTest, WithoutTheLoserLayerTheLoserCrumblesOnItsOwnLayersAndTheErrorNamesIt) {
  // The system looks the layer up by name, so blanking the name makes the search fail while the
  // layer number stays valid.
  platform::Engine::Current().Module<platform::PhysicsWorld>().SetLayerName(kOnlyGroundLayer, "");
  platform::LogCapture log;
  Character(1).ActivateContact(0);
  Frames(200);
  EXPECT_TRUE(log.Contains("CharactersCollisionsSystem: no layer named \"OnlyGround\"; the loser's parts keep theirs",
                           platform::LogLevel::Error));
  EXPECT_TRUE(game->win);
  EXPECT_EQ(Results(), 1);
  // Only the change of layer is skipped; the joints are removed and the match is decided as usual.
  for (const auto& ball : game->enemiesPlanes[0]->ballsComponents) {
    EXPECT_EQ(ball->gameObject().layer(), kEnemyBallLayer);
    EXPECT_TRUE(ball->gameObject().GetComponents<platform::FixedJoint>().empty());
  }
  EXPECT_FLOAT_EQ(platform::Time::timeScale, 1);
}

TEST_F(MatchEndTest, CrunchDriftsOutwardAndNeverNaN) {
  // A ball exactly at the character has no outward direction.
  PlaneComponent& loser = *game->enemiesPlanes[0];
  BallComponent& centre = MakeBall("AtCharacter", Character(1).transform().position(), true, &loser.transform());
  // MakeBall does not list the ball, and the crunch has to find it among the loser's balls.
  loser.ballsComponents.emplace_back(centre);
  Character(1).ActivateContact(0);
  // Normalizing a zero offset divides by zero and gives NaN, which would spread through the
  // physics. Checking after each frame names the first bad one.
  for (int i = 0; i < 30; ++i) {
    Frames(1);
    const glm::vec3 v = centre.Rb()->velocity();
    ASSERT_FALSE(glm::any(glm::isnan(v))) << i;
  }
  // The outer balls moved away from the character.
  const glm::vec3 far = loser.ballsComponents[2]->Rb()->velocity();
  // This ball started at x = 1.8 and its character at x = 3, so outward means towards negative x.
  EXPECT_LT(far.x, 0.0f);
}

TEST_F(MatchEndTest, BlowUpTearsTheCharacterOutAndItsSideLoses) {
  auto& camera = AddSystem<CameraMovingSystem>();
  camera.OnInit();
  EXPECT_EQ(platform::Time::targetFrameRate, 50);
  // This step sees the character in its place; the jump of 4 units before the next step is what
  // counts as a blow-up.
  camera.OnFixedUpdate();
  Character(0).transform().SetPosition({0, 4, 0});
  camera.OnFixedUpdate();
  EXPECT_EQ(Results(), 1);
  EXPECT_FALSE(game->win);
  // The character is put back where it was before the jump, then left without a parent and free to
  // move.
  EXPECT_EQ(Character(0).transform().position(), glm::vec3(0));
  EXPECT_EQ(Character(0).transform().parent(), nullptr);
  EXPECT_FALSE(Character(0).Rb()->isKinematic());
  // A blow-up leaves isOver unset; a later one changes nothing.
  EXPECT_FALSE(game->isOver);
  // Counted, this jump would make the enemy lose and turn win to true, so the unchanged values
  // show that it was ignored.
  Character(1).transform().SetPosition({3, 10, 0});
  camera.OnFixedUpdate();
  EXPECT_EQ(Results(), 1);
  EXPECT_FALSE(game->win);
}

}  // namespace
}  // namespace vendaloo::testing
