#pragma once
// ItemDragHandlerComponent: the draggable part of a detail slot (its icon, its name and the two
// rings under the finger). Pressed, it lifts out of the menu so it can be drawn over everything;
// dragged, it raises the drag events; released, it goes back to its slot. The slot's lock image
// lies over it as a sibling, so a locked slot takes the press away from the handler.
#include "framework/records/GameData.h"
#include "model/ItemComponent.h"
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Text.h"

namespace vendaloo {

class ItemDragHandlerComponent : public platform::Component,
                                 public platform::IPointerDownHandler,
                                 public platform::IDragHandler,
                                 public platform::IPointerUpHandler,
                                 public platform::IEndDragHandler {
 public:
  // The slot's colours while dragging.
  static constexpr platform::Color kInvisible{0, 0, 0, 0};
  static constexpr platform::Color kHalf{0.5f, 0.5f, 0.5f, 0.5f};
  static constexpr platform::Color kGreen{0, 1, 0, 1};
  static constexpr platform::Color kWhite{1, 1, 1, 1};

  // Scene data.
  platform::Ref<platform::Image> image;  // the icon
  platform::Ref<platform::Image> _lockImage;
  platform::Ref<platform::Text> text;
  platform::Ref<platform::Image> circelToDrag;
  platform::Ref<platform::Image> smallCircelToDrag;

  platform::Ref<platform::Transform> lastParent;

  void Init(tovarn::GameData& gameData) { game = &gameData; }
  IAddingMenuItem* Item() const { return item_.Get(); }
  void Item(ItemComponent& item) { item_ = item; }
  platform::Image* LockImage() const { return _lockImage.Get(); }

  void OnPointerDown(platform::PointerEventData& eventData) override;
  void OnDrag(platform::PointerEventData& eventData) override;
  void OnPointerUp(platform::PointerEventData& eventData) override;
  void OnEndDrag(platform::PointerEventData& eventData) override;

  // The look over a ball (green ring) and elsewhere (grey rings).
  void ShowOverBall();
  void ShowOffBall();

 private:
  void SetRings(const platform::Color& ring, const platform::Color& smallRing);
  void ShowLabels(bool shown);

  platform::Ref<ItemComponent> item_;
  tovarn::GameData* game = nullptr;
};

}  // namespace vendaloo
