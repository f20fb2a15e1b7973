/*
 * Forces an immediate layout of the object's own rectangle, once at start and again through a
 * delayed routine per enabling; without a RectTransform nothing happens.
 */
#include "framework/screens/LayouRebuilder.h"

#include "platform/GameObject.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace tovarn {

void LayouRebuilder::Start() { Rebuild(); }

void LayouRebuilder::OnEnable() { StartRoutine(RebuildLater()); }

platform::Routine LayouRebuilder::RebuildLater() {
  co_await platform::WaitSeconds(0.1f);
  Rebuild();
}

void LayouRebuilder::Rebuild() {
  if (auto* rect = GetComponent<platform::RectTransform>())
    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

}  // namespace tovarn
