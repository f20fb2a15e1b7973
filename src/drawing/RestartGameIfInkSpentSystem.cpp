#include "drawing/RestartGameIfInkSpentSystem.h"

#include <algorithm>

#include "framework/events/EventManager.h"
#include "framework/events/GameSignals.h"
#include "framework/records/GameData.h"
#include "framework/screens/DrawingUIScreen.h"
#include "framework/states/Bootstrap.h"
#include "model/BallComponent.h"
#include "model/CheckConnectionUIComponent.h"
#include "model/ItemComponent.h"
#include "model/PlaneComponent.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Signals.h"
#include "platform/Time.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Slider.h"

namespace vendaloo {

void RestartGameIfInkSpentSystem::OnInit() {
  tovarn::EventManager* events = tovarn::EventManager::Instance();
  events->OnStartSpawningBalls.Add(*this, [this] { SetSpawningProcess(); });
  events->OnStopSpawningBalls.Add(*this, [this] { SetStopSpawningProcess(); });
  events->OnAllDetailsConnected.Add(*this, [this] { SetAllAsConncted(); });
  events->OnInkOver.Add(*this, [this] {
    inkOut_ = true;
    RestartIfAnyNotConnected();
  });
  armed_ = true;
  platform::SignalHub::Get<tovarn::SelectBluePrintSignal>().AddListener(
      *this, [this](const std::string&) { Rearm(); }, 2);
}

void RestartGameIfInkSpentSystem::Rearm() {
  armed_ = true;
  // With the ink already spent, the swapped blueprint's zones can never be reached.
  if (inkOut_) RestartIfAnyNotConnected();
}

bool RestartGameIfInkSpentSystem::AllZonesConnected() const {
  const auto& flags = game->objectsConnections;
  return std::all_of(flags.begin(), flags.end(), [](bool connected) { return connected; });
}

void RestartGameIfInkSpentSystem::SetAllAsConncted() { armed_ = false; }

void RestartGameIfInkSpentSystem::RestartIfAnyNotConnected() {
  if (judging_) return;
  judging_ = true;
  StartRoutine(GraduallyDestoryAndRestart());
}

platform::Routine RestartGameIfInkSpentSystem::GraduallyDestoryAndRestart() {
  // The ink can run out on the very stroke that reaches the last zone, and the points of the
  // same physics step are still tested after the ink-over event: the zones are judged once
  // that step is over, whatever order the ink listeners ran in.
  co_await platform::NextFrame();
  if (!armed_ || AllZonesConnected()) {
    judging_ = false;
    co_return;
  }
  for (const auto& marker : game->CheckConnectionUIs)
    if (marker && marker->animator && !marker->animator->GetBool("IsConnected")) marker->animator->Play("BlinkBounce");

  co_await platform::WaitSeconds(0.3f);
  platform::Animator* bar = screen->inkLeftBarAniamtor.Get();
  bar->gameObject().SetActive(true);
  if (bar->transform().childCount() > 0) bar->transform().GetChild(0)->gameObject().SetActive(true);
  bar->SetBool("IfShake", true);

  co_await platform::WaitWhile([this] { return isSpawning; });

  PlaneComponent& plane = *game->playerPlane;
  // Taken apart in this order; the first detail stays in place.
  std::vector<platform::Ref<platform::GameObject>> parts;
  for (size_t i = 1; i < plane.itemsComponents.size(); ++i)
    if (plane.itemsComponents[i]) parts.push_back(plane.itemsComponents[i]->gameObject());
  for (const auto& ball : plane.ballsComponents)
    if (ball) parts.push_back(ball->gameObject());
  const double total = static_cast<double>(plane.itemsComponents.size() + plane.ballsComponents.size());

  const double start = platform::Time::time;
  int destroyed = 0;
  for (const auto& part : parts) {
    if (!part) continue;  // gone with a part destroyed before it
    platform::Destroy(part.Get());
    ++destroyed;
    // Spread evenly over the whole time: as many parts go in one frame as are due.
    while ((platform::Time::time - start) / destroyed < destoryBeforerestartTime / total)
      co_await platform::NextFrame();
    screen->inkLeftSlider->SetValue(static_cast<float>(destroyed / total));
  }
  tovarn::Bootstrap::GameRestart(0);
}

}  // namespace vendaloo
