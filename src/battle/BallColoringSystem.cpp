/*
 * Recolours a ball's renderer on each damage signal, blending from the view's base colour rather
 * than the current tint, so repeated hits do not compound.
 */
#include "battle/BallColoringSystem.h"

#include <algorithm>
#include <string>

#include "framework/events/GameSignals.h"
#include "model/BallHealthComponent.h"
#include "model/BallViewComponent.h"
#include "model/ShadersColorConfig.h"
#include "platform/GameObject.h"
#include "platform/Signals.h"
#include "platform/render/MaterialPropertyBlock.h"
#include "platform/render/MeshRenderer.h"

namespace vendaloo {

void BallColoringSystem::OnInit() {
  platform::SignalHub::Get<tovarn::BallReceivedDamageSignal>().AddListener(
      *this, [this](BallHealthComponent* health, float amount, float left) {
        if (health) OnDamageReceived(*health, amount, left);
      });
}

void BallColoringSystem::OnDamageReceived(BallHealthComponent& health, float, float fractionLeft) {
  auto* view = health.GetComponent<BallViewComponent>();
  platform::MeshRenderer* renderer = view ? view->MeshRenderer() : nullptr;
  // A ball without a view or a renderer has nothing to tint.
  if (!renderer) return;
  static const std::string kDefaultProperty = "_Color";
  const std::string& property =
      shadersColorConfig ? shadersColorConfig->GetColorPropertyName(*renderer) : kDefaultProperty;
  // The fraction lost, so a scratch barely shows and a dying ball is nearly ember.
  const float lost = 1.0f - std::clamp(fractionLeft, 0.0f, 1.0f);
  // The renderer's present block is read first, so writing it back changes the colour and keeps
  // its other properties.
  platform::MaterialPropertyBlock block;
  renderer->GetPropertyBlock(block);
  // With a quarter of the health left, lost is 0.75 and the colour lies three quarters of the way
  // to zeroHPColor.
  block.SetColor(property, platform::Lerp(view->Color(), zeroHPColor, lost));
  renderer->SetPropertyBlock(block);
}

}  // namespace vendaloo
