// What a damaged ball shows and does: its tint, the phone's buzz, and the wait before it rams again.
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "battle/BallAttackCooldownSystem.h"
#include "battle/BallCollisionImpactSystem.h"
#include "battle/BallColoringSystem.h"
#include "battle/BallSignalsInjectionSystem.h"
#include "battle/PrepareMovingSystem.h"
#include "model/BallViewComponent.h"
#include "model/HapticManager.h"
#include "model/ShadersColorConfig.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/services/HapticsService.h"
#include "platform/services/Services.h"

namespace vendaloo::testing {
namespace {

// Checks the three reactions to a hit, each made by its own system: the tint, the vibration and
// the pause between rams. Most tests start from a wired player ball, add the system under test,
// set its fields and call OnInit, after which damage reaches it through the shared signals. Some
// tint checks call OnDamageReceived directly instead, to choose the remaining share freely. The
// ram test also needs its system in the updating list, because its pause runs on frame updates.
const platform::Color kEmber{0.35f, 0.06f, 0.04f, 1};

class BallReactionsTest : public BattleTest {
 protected:
  // The ball belongs to the player only while the current game record has no player yet, which is
  // why tests that loop replace game before calling this again.
  BallComponent& WiredBall() {
    BallComponent& ball = Ball(Fighter("Player"), {});
    AddSystem<PrepareMovingSystem>().OnInit();
    AddSystem<BallSignalsInjectionSystem>().OnInit();
    return ball;
  }
  // Reads the renderer's property block, not its material. A property that was never set fails the
  // test here rather than passing as some default colour.
  static platform::Color Tint(BallComponent& ball, const std::string& property) {
    platform::MaterialPropertyBlock block;
    ball.GetComponent<platform::MeshRenderer>()->GetPropertyBlock(block);
    EXPECT_TRUE(block.HasColor(property)) << property;
    return block.GetColor(property);
  }
  // Alpha is not compared.
  static void ExpectColour(const platform::Color& actual, const platform::Color& expected, const std::string& what) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-4f) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-4f) << what;
  }
};

// The tint follows the health lost: a scratch barely shows, a dying ball is nearly ember.
TEST_F(BallReactionsTest, TheTintBlendsTowardsTheEmberByTheHealthLost) {
  BallComponent& ball = WiredBall();
  const platform::Color skin = BallTemplateMaterial()->color();
  EXPECT_EQ(ball.GetComponent<BallViewComponent>()->Color(), skin) << "an undressed ball knows its colour";
  auto& coloring = AddSystem<BallColoringSystem>();
  coloring.zeroHPColor = kEmber;
  coloring.OnInit();

  struct Case {
    int damage;
    float lost;
  };
  // The damage adds up on a ball of 100: 10, then 50, then 80, then 130. The last hit goes past
  // zero, where the remaining share is -0.3, and the tint still stops at the full ember.
  for (const Case& c : {Case{10, 0.1f}, Case{40, 0.5f}, Case{30, 0.8f}, Case{50, 1.0f}}) {
    ball.AddDamage(c.damage);
    ExpectColour(Tint(ball, "_Color"), platform::Lerp(skin, kEmber, c.lost), "lost " + std::to_string(c.lost));
  }
  // The ball's own health is at 0 by now, so a return to the skin colour shows that the tint
  // follows the share passed in, not the component.
  coloring.OnDamageReceived(*ball.health, 0, 1);
  ExpectColour(Tint(ball, "_Color"), skin, "full health");
}

TEST_F(BallReactionsTest, ADressedBallKeepsTheColourOfItsSkin) {
  BallComponent& ball = Ball(Fighter("Player"), {});
  auto skin = std::make_shared<platform::Material>("Standard");
  const platform::Color tint{0.2f, 0.5f, 0.9f, 1};
  skin->SetColor("_Tint", tint);  // a skin whose shader keeps its colour elsewhere
  ball.GetComponent<BallViewComponent>()->SetMaterial({skin}, "_Tint");
  AddSystem<PrepareMovingSystem>().OnInit();
  AddSystem<BallSignalsInjectionSystem>().OnInit();
  EXPECT_EQ(ball.GetComponent<BallViewComponent>()->Color(), tint);
}

TEST_F(BallReactionsTest, TheTintGoesToTheColourPropertyOfTheBallsShader) {
  struct Case {
    const char* name;
    std::vector<ShadersColorConfig::ShaderColorProperty> listed;
    const char* property;
  };
  // A shader found in the list gets its tint under the listed property; one that is absent falls
  // back to _Color.
  for (const Case& c : {Case{"listed shader", {{"Standard", "_BaseColor"}}, "_BaseColor"},
                        Case{"shader not listed", {{"Unlit", "_Tint"}}, "_Color"}}) {
    game = std::make_shared<tovarn::GameData>();
    BallComponent& ball = WiredBall();
    ShadersColorConfig shaders;
    shaders.shaderColorProperties = c.listed;
    auto& coloring = AddSystem<BallColoringSystem>();
    coloring.zeroHPColor = kEmber;
    coloring.shadersColorConfig = &shaders;
    coloring.OnDamageReceived(*ball.health, 100, 0);
    ExpectColour(Tint(ball, c.property), kEmber, c.name);
  }
}

TEST_F(BallReactionsTest, DamageBuzzesThePhoneWithItsChanceThroughTheRateLimit) {
  auto& haptics = platform::Services::Install(std::make_unique<platform::ScriptedHaptics>());
  auto& manager = platform::CreateGameObject("HapticManager").AddComponent<HapticManager>();
  Frames(1);
  // Chances of 0 and 1 leave nothing to luck, so the expected list is exact.
  for (float chance : {0.0f, 1.0f}) {
    game = std::make_shared<tovarn::GameData>();
    // The signals outlive the game record. Without this, the impact system of the previous pass
    // would still answer the hits of this one.
    platform::SignalHub::ClearAll();
    haptics.played.clear();
    BallComponent& ball = WiredBall();
    auto& impact = AddSystem<BallCollisionImpactSystem>();
    impact.hapticManager = manager;
    impact.chanceToVibrate = chance;
    impact.OnInit();
    ball.AddDamage(10);
    ball.AddDamage(10);  // within the rate limit
    // 0.4 s is 20 frames, enough for the limit to run out. Of three hits the first and the third
    // are felt, hence two entries.
    Seconds(0.4f);
    ball.AddDamage(10);
    const std::vector<std::string> expected =
        chance > 0 ? std::vector<std::string>{"Selection", "Selection"} : std::vector<std::string>{};
    EXPECT_EQ(haptics.played, expected) << chance;
  }
  platform::Services::Reset();
}

TEST_F(BallReactionsTest, ARamWaitsOutTheCooldownAndThenANewContact) {
  Fighter("Player");
  BallComponent& target = Ball(*game->playerPlane, {});
  PlaneComponent& enemy = Fighter("Enemy", {0.3f, 0, 0});
  BallComponent& rammer = Ball(enemy, {});
  AddSystem<PrepareMovingSystem>().OnInit();
  AddSystem<BallSignalsInjectionSystem>().OnInit();
  auto& cooldown = AddSystem<BallAttackCooldownSystem>();
  cooldown.OnInit();
  // Frames gives OnUpdate only to systems in this list; the cooldown would not advance without it.
  updating.push_back(&cooldown);
  // Physics would report these contacts; the test makes them by hand.
  platform::Collision contact;
  contact.gameObject = target.gameObject();
  contact.collider = target.GetComponent<platform::Collider>();
  // Reports one contact as the health it cost the target, so 0 means the ram was refused.
  auto hit = [&] {
    const float before = target.health->CurrentHP();
    rammer.OnCollisionEnter(contact);
    return before - target.health->CurrentHP();
  };

  EXPECT_EQ(hit(), 0) << "the template starts with its attack spent";
  rammer.OnCollisionExit(contact);
  Seconds(0.32f);
  ASSERT_TRUE(rammer.canBallAttack);
  EXPECT_EQ(hit(), 10);
  EXPECT_FALSE(rammer.canBallAttack);
  // 14 frames make 0.28 s, just short of the 0.3 s pause; the two frames below bring it to 0.32 s.
  Seconds(0.28f);
  EXPECT_FALSE(rammer.canBallAttack) << "not yet 0.3 s";
  Seconds(0.04f);
  EXPECT_TRUE(rammer.canBallAttack);
  EXPECT_EQ(hit(), 0) << "the same contact goes on";
  rammer.OnCollisionExit(contact);
  // No wait is needed here: the refused hit during the old contact did not spend the attack.
  EXPECT_EQ(hit(), 10) << "a new contact";
}

}  // namespace
}  // namespace vendaloo::testing
