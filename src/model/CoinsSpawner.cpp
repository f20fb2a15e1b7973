/*
 * Flies a burst of coins from a start point to a target in canvas space. The static entry points
 * check their inputs and start a routine, which drives one spawner through spawning, scattering,
 * flight and hiding, with waits between. The tweens run on their own, so the waits, not the
 * tweens, set the pace. SpawnCoins must come first, because the later steps work on the coins and
 * the container it leaves behind.
 */
#include "model/CoinsSpawner.h"

#include <algorithm>
#include <memory>

#include "framework/records/GameData.h"
#include "framework/states/RoutineHost.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Routine.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace vendaloo {

namespace {

constexpr float kDelayDeviation = 0.3f;
constexpr float kScaleDeviation = 0.6f;
constexpr float kSpeedDeviation = 0.4f;
constexpr float kExpandSeconds = 1.0f;
constexpr float kMaxRadius = 250.0f;  // canvas units
constexpr float kMinRadius = 100.0f;
constexpr int kScatterMs = 1000;
constexpr float kShrinkSeconds = 1.5f;
constexpr float kFlightSeconds = 1.0f;
constexpr int kFlightMs = 2000;

platform::Routine Burst(const platform::Prefab* coinPrefab, platform::Ref<platform::Transform> parent,
                        glm::vec3 destW) {
  // Owned by the routine, so the spawner lives across the waits and goes when the burst ends,
  // about three seconds after the start.
  auto spawner =
      std::make_unique<CoinsSpawner>(coinPrefab, parent.Get(), kDelayDeviation, kScaleDeviation, kSpeedDeviation);
  spawner->SpawnCoins(CoinsSpawner::kBurstCoins, parent->position());
  spawner->Expand(kExpandSeconds, kMaxRadius, kMinRadius);
  co_await platform::WaitMilliseconds(kScatterMs);
  spawner->ParentShrink(kShrinkSeconds);
  spawner->MoveCoinsToPos(kFlightSeconds, destW);
  // The slowest coin starts 0.3 s late and flies 1 s, and the shrink takes 1.5 s, so both are over
  // before the coins are hidden at 2 s.
  co_await platform::WaitMilliseconds(kFlightMs);
  spawner->MakeFree();
}

}  // namespace

// The deviations are clamped to 0..1 because they are subtracted from 1 to give scales and
// durations; a larger value would turn these negative.
CoinsSpawner::CoinsSpawner(const platform::Prefab* coinPrefab, platform::Transform* parent, float delayDeviation,
                           float scaleDeviation, float speedDeviation)
    : _coinPrefab(coinPrefab),
      staticParent(parent),
      _delayDeviation(std::clamp(delayDeviation, 0.0f, 1.0f)),
      _scaleDeviation(std::clamp(scaleDeviation, 0.0f, 1.0f)),
      _speedDeviation(std::clamp(speedDeviation, 0.0f, 1.0f)) {}

void CoinsSpawner::EezySpawnCoins(const platform::Prefab* coinPrefab, platform::Transform* parent, glm::vec3 destW) {
  if (!coinPrefab || !parent) {
    platform::Log::Error(!coinPrefab ? "No coin template for the flying coins; the burst is skipped"
                                     : "No start point for the flying coins; the burst is skipped");
    return;
  }
  tovarn::RoutineHost::Run(Burst(coinPrefab, platform::Ref<platform::Transform>(parent), destW));
}

void CoinsSpawner::SpawnToMoneyHolder(const tovarn::GameData& game, platform::Transform* from) {
  if (!game.MoneyHolder) {
    platform::Log::Error("No money counter to fly the coins to; the burst is skipped");
    return;
  }
  // The counter's position is read once here, so the coins do not follow it if it moves during the
  // burst.
  EezySpawnCoins(game.CoinPrefab, from, game.MoneyHolder->position());
}

void CoinsSpawner::SpawnCoins(int ammount, glm::vec3 posW) {
  // The old coins are children of this container and go with it, so their list is cleared too.
  // This runs before the checks below, so a failed call leaves no earlier burst on screen.
  if (dynamicParent) platform::Destroy(&dynamicParent->gameObject());
  dynamicParent.Reset();
  coinsTransforms.clear();
  if (!staticParent || !_coinPrefab) return;

  platform::GameObject& container = platform::CreateGameObject(kContainerName, staticParent.Get());
  platform::RectTransform& rect = platform::RectTransform::Of(container);
  if (auto* canvas = staticParent->gameObject().GetComponentInParent<platform::Canvas>()) {
    // Directly under the canvas and last, so the coins are drawn above everything else.
    rect.SetParent(&canvas->transform(), true);
    container.transform().SetAsLastSibling();
  } else {
    platform::Log::Warning("couldnt find canvas in parents, probably you are doing something wrong");
  }
  // Set in world space after the change of parent, so the burst starts at posW whichever parent
  // the container ended up with.
  container.transform().SetPosition(posW);
  dynamicParent = platform::Ref<platform::Transform>(container.transform());

  // Every coin gets the same scale: a deviation of 0.6 gives 0.4 of full size.
  const glm::vec3 scale(1.0f - _scaleDeviation);
  for (int i = 0; i < ammount; ++i) {
    platform::GameObject& coin = platform::Instantiate(*_coinPrefab, &container.transform());
    coin.transform().SetLocalPosition(glm::vec3(0));
    coin.transform().SetLocalScale(scale);
    coinsTransforms.emplace_back(coin.transform());
  }
}

void CoinsSpawner::Expand(float duration, float maxRad, float minRad) {
  for (const auto& coin : coinsTransforms) {
    if (!coin) continue;
    const glm::vec2 point = platform::Random::insideUnitCircle();
    const float radius = platform::Random::Range(minRad, maxRad);
    // The point lies inside the unit circle, so its length scales the radius: (0.5, 0) with radius
    // 200 ends at (100, 0) from the container's centre.
    platform::Tween::LocalMove(*coin, glm::vec3(point * radius, 0), duration * DurationFactor())
        .SetEase(platform::Ease::Linear)
        .SetDelay(Delay());
  }
}

void CoinsSpawner::ParentShrink(float duration) {
  // Scaling the container shrinks its coins with one tween and leaves their own local scale alone.
  if (dynamicParent) platform::Tween::Scale(*dynamicParent, 0.0f, duration);
}

void CoinsSpawner::MoveCoinsToPos(float duration, glm::vec3 posW) {
  for (const auto& coin : coinsTransforms) {
    if (!coin) continue;
    // The target is a world position, unlike the local offsets in Expand, since the destination is
    // not tied to the container.
    platform::Tween::Move(*coin, posW, duration * DurationFactor())
        .SetEase(platform::Ease::OutBounce)
        .SetDelay(Delay());
  }
}

void CoinsSpawner::MakeFree() {
  // Coins destroyed in the meantime are dropped; the others are hidden, not destroyed, and change
  // lists, so a second call finds nothing to do.
  for (const auto& coin : coinsTransforms) {
    if (!coin) continue;
    coin->gameObject().SetActive(false);
    freeCoins.push_back(coin);
  }
  coinsTransforms.clear();
}

// Forgets the hidden coins without destroying their objects.
void CoinsSpawner::ClearQueue() { freeCoins.clear(); }

// A speed deviation of 0.4 gives a factor from 0.6 to 1, so a coin may be faster than the given
// duration but not slower.
float CoinsSpawner::DurationFactor() const { return 1.0f - platform::Random::Range(0.0f, _speedDeviation); }

float CoinsSpawner::Delay() const { return platform::Random::Range(0.0f, _delayDeviation); }

}  // namespace vendaloo
