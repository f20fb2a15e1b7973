#pragma once
// PlaceholderAdScreen: the window build's ads. On a canvas above every other it draws a
// clearly labelled stand-in for each ad (see AdPlaceholder), a banner strip at the bottom and
// the cross-promotion square where the game asks for it. The canvas survives scene loads.
#include <optional>

#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/services/AdScreen.h"

namespace platform {

class Canvas;

class PlaceholderAdScreen : public AdScreen {
 public:
  static constexpr int kSortingOrder = 30000;

  void Show(AdKind kind, std::function<void(bool)> onEnd) override;
  void SetBanner(bool visible) override;
  void SetCrossPromoSquare(std::optional<UiRect> screenPixels) override;

 private:
  Canvas& Overlay();

  Ref<Canvas> canvas_;
  Ref<GameObject> banner_;
  Ref<GameObject> square_;
};

}  // namespace platform
