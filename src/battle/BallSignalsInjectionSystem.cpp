/*
 * Sets up ball health once, at fight start. OnInit settles one health per side, each going from
 * HealthFor through CheckedHealth, then walks the balls of the planes in game->allPlanes and hands
 * each health component the two hub signals and its side's value. The signals go into
 * game->BallSignals at the end, so OnInit has to run before another system uses those pointers.
 */
#include "battle/BallSignalsInjectionSystem.h"

#include <algorithm>
#include <string>

#include "battle/ContentErrorLog.h"
#include "framework/events/GameSignals.h"
#include "framework/records/GameConfig.h"
#include "framework/records/GameData.h"
#include "model/BallComponent.h"
#include "model/BallHealthComponent.h"
#include "model/BallViewComponent.h"
#include "model/PlaneComponent.h"
#include "model/PlayerStats.h"
#include "platform/GameObject.h"
#include "platform/Signals.h"
#include "platform/render/MeshRenderer.h"

namespace vendaloo {

namespace {

constexpr float kFallbackHealth = 1;

// Keep these branches in step with HealthFor, so that the error line names the field the value
// came from.
const char* HealthField(int planeIndex) {
  if (planeIndex == 0) return "properties.playerBallHP";
  if (planeIndex == 1) return "properties.botBallHP";
  return "properties.smallBotBallHP";
}

// A ball the shop never dressed keeps the white its view starts with; its base colour is its first
// material's, as the template gave it. A dressed ball keeps the colour of its skin.
void RecordBaseColour(BallComponent& ball) {
  auto* view = ball.GetComponent<BallViewComponent>();
  if (!view || !view->MeshRenderer() || view->Color() != platform::Color::White()) return;
  const auto materials = view->MeshRenderer()->sharedMaterials;
  view->SetMaterial(materials, "_Color");
}

}  // namespace

void BallSignalsInjectionSystem::RegisterInjections(tovarn::InjectionFields& fields) {
  GameSystem::RegisterInjections(fields);
  fields(stats);
}

float BallSignalsInjectionSystem::HealthFor(int planeIndex) const {
  tovarn::Properties& properties = config->Properties();
  // Only the player's health passes through stats; both bot values are used as configured.
  if (planeIndex == 0) return static_cast<float>(ModifiedInt(properties.PlayerBallHP(), stats, kBallHpStat));
  if (planeIndex == 1) return static_cast<float>(properties.BotBallHP());
  return static_cast<float>(properties.SmallBotBallHP());
}

float BallSignalsInjectionSystem::CheckedHealth(int planeIndex) const {
  const float hp = HealthFor(planeIndex);
  if (hp > 0) return hp;
  // The cast to int makes the line read "is 0" where a float would print as "0.000000".
  LogContentError("GameConfig", HealthField(planeIndex), "must be above 0, is " + std::to_string(static_cast<int>(hp)));
  return kFallbackHealth;
}

void BallSignalsInjectionSystem::OnInit() {
  auto& zeroHP = platform::SignalHub::Get<tovarn::BallReachedZeroHPSignal>();
  auto& damageReceived = platform::SignalHub::Get<tovarn::BallReceivedDamageSignal>();
  // Checked once each, so a broken value gives one line, not one per ball.
  const float health[] = {CheckedHealth(0), CheckedHealth(1), CheckedHealth(2)};
  for (const auto& plane : game->allPlanes) {
    if (!plane) continue;
    for (const auto& ball : plane->ballsComponents) {
      if (!ball) continue;
      RecordBaseColour(*ball);
      // A ball without health is reported and left out, but its base colour is already recorded
      // because that step comes first.
      if (!ball->health) {
        LogContentError(ball->gameObject().name, "BallHealthComponent", "missing; the ball cannot be damaged");
        continue;
      }
      // The clamp keeps the lookup inside the three entries: plane index 3 or 7 reads entry 2, as
      // HealthFor does from 2 on.
      ball->health->Init(&zeroHP, &damageReceived, health[std::clamp(ball->PlaneIndex(), 0, 2)]);
    }
  }
  game->BallSignals.BallReceivedDamageSignal = &damageReceived;
  game->BallSignals.BallReachedZeroHPSignal = &zeroHP;
}

}  // namespace vendaloo
