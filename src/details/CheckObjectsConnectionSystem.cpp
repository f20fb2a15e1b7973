/*
 * Builds a screen marker for each connection zone and redraws its state whenever a stroke point
 * arrives. OnInit builds the first set, and selecting a blueprint throws it away and builds
 * another for the fighter then in the game data. Markers are made in the order of the fighter's
 * zones, and CheckConnection relies on that order to pair them with the connection flags. OnUpdate
 * only moves the markers; it does not change their state.
 */
#include "details/CheckObjectsConnectionSystem.h"

#include <stdexcept>

#include "framework/events/EventManager.h"
#include "framework/events/GameSignals.h"
#include "framework/records/GameData.h"
#include "framework/screens/DrawingUIScreen.h"
#include "model/CheckConnectionUIComponent.h"
#include "model/PlaneComponent.h"
#include "model/SpawningObjectComponent.h"
#include "platform/Engine.h"
#include "platform/render/Camera.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

namespace vendaloo {

namespace {
constexpr float kBounceScale = 1.4f;
constexpr float kBounceHalfTime = 0.4f;
}  // namespace

void CheckObjectsConnectionSystem::OnInit() {
  SpawnConnectionUI("");
  tovarn::EventManager::Instance()->OnDrawLine.Add(*this, [this] { CheckConnection(); });
  platform::SignalHub::Get<tovarn::SelectBluePrintSignal>().AddListener(
      *this, [this](const std::string& id) { SpawnConnectionUI(id); }, 2);
}

// The id is not used: each call rebuilds from the current fighter. The old markers are destroyed
// and both lists cleared before the fighter is checked, so without a fighter no stale marker is
// left behind.
void CheckObjectsConnectionSystem::SpawnConnectionUI(const std::string&) {
  if (!connectingUIPrefab) throw std::logic_error("CheckObjectsConnectionSystem has no marker template");
  for (const auto& marker : game->CheckConnectionUIs)
    if (marker) platform::Destroy(&marker->gameObject());
  game->CheckConnectionUIs.clear();
  checkConnectionUIs.clear();
  if (!game->playerPlane) return;
  for (const auto& zone : game->playerPlane->spawningObjectComponents) {
    platform::GameObject& created = platform::Instantiate(*connectingUIPrefab, screen->CheckConnectionParent());
    auto* marker = created.GetComponent<CheckConnectionUIComponent>();
    if (!marker) throw std::logic_error("The marker template has no CheckConnectionUIComponent");
    // The zone must be set before the position is asked for, because ScreenPositionOf returns a
    // marker without a zone to where it already stands.
    marker->spawningObject = zone;
    created.transform().SetPosition(ScreenPositionOf(*marker));
    checkConnectionUIs.emplace_back(marker);
  }
  game->CheckConnectionUIs = checkConnectionUIs;
}

void CheckObjectsConnectionSystem::OnUpdate() {
  for (const auto& marker : checkConnectionUIs)
    if (marker) marker->transform().SetPosition(ScreenPositionOf(*marker));
}

glm::vec3 CheckObjectsConnectionSystem::ScreenPositionOf(const CheckConnectionUIComponent& marker) const {
  // Without a zone or a camera the marker's own position comes back, so setting it leaves the
  // marker in place.
  if (!marker.spawningObject || !mainCamera) return marker.transform().position();
  const glm::vec3 onScreen = mainCamera->WorldToScreenPoint(marker.spawningObject->ZoneCentre());
  return {onScreen.x, onScreen.y, 0.0f};
}

void CheckObjectsConnectionSystem::CheckConnection() {
  const auto& flags = game->objectsConnections;
  // Flag i belongs to marker i, and the shorter list sets the limit: three flags and two markers
  // update markers 0 and 1. A destroyed marker is skipped but keeps its index, so the later pairs
  // still match.
  for (size_t i = 0; i < flags.size() && i < checkConnectionUIs.size(); ++i) {
    const auto& marker = checkConnectionUIs[i];
    if (!marker) continue;
    if (flags[i]) {
      marker->Connected();
      ShowConnecting(*marker);
    } else {
      marker->Disconnected();
    }
  }
}

void CheckObjectsConnectionSystem::ShowConnecting(CheckConnectionUIComponent& marker) {
  if (!marker.spawningObject || marker.spawningObject->wasScaled) return;
  SpawningObjectComponent& part = *marker.spawningObject;
  // Set before the tween starts, because CheckConnection comes here again for every stroke point
  // while the zone stays connected. A second bounce begun midway would take the enlarged scale as
  // its resting one. A part at scale 0.5 grows to 0.7 and returns to 0.5.
  part.wasScaled = true;
  platform::Transform& target = part.transform();
  const glm::vec3 startScale = target.localScale();
  platform::Sequence::Create()
      .Append(platform::Tween::Scale(target, startScale * kBounceScale, kBounceHalfTime))
      .Append(platform::Tween::Scale(target, startScale, kBounceHalfTime));
}

}  // namespace vendaloo
